/*
 * Builds the user-interface preference page in three columns. The first holds the style and
 * language choices. The second holds the colour pickers, the default font and the thousands
 * format. The third holds a sample panel with the number and calculator options. The controls
 * write to several stores: style, language and font to GeneralDM->Preferences, colours to the
 * default UI control's colour settings, number format to the default formatter's float section,
 * and calculator options to the calculator. Changes that alter how the program looks end in
 * Announce. UpdateChanges reads every store back into the controls. The page has no Conservative
 * button.
 */
#include "Module.Preferences.UI.h"

#include "General.DM.h"
#include "General.Style.h"
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.ComboBoxes.h"
#include "QOR.VCL.Edits.Numeric.h"
#include "QOR.VCL.SpinEdits.h"
#include "QOR.VCL.UICtrls.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace revizu {

namespace {

// SampleExtraPoints enlarges the sample caption. FontSizeDigits sizes the font size edit for three
// digits, such as 100. ScientificDecimals is the decimal count of the Min Value edit.
constexpr int SampleExtraPoints = 2;
constexpr int FontSizeDigits = 3;
constexpr int ScientificDecimals = 17;
// The read-only sample shows a number with eight integer digits and four decimals.
constexpr long double SampleValue = 12345678.1234L;

// Both helpers reach the shared default formatter and UI control on each call, so the page holds
// no copies of their settings.
qor::TQORFloatSection* FloatSettings() {
    return GeneralDM->DefFormatter().FloatSettings();
}
qor::TQORColorSettings* ColorSettings() {
    return GeneralDM->DefUICtrl().ColorSettings();
}

QCheckBox* NewCheckBox(const char* Name, const QString& Caption, QWidget* Parent) {
    auto* Box = new QCheckBox(Caption, Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    return Box;
}

// Float edits take the shared formatter and UI control, so they show numbers and colours as the
// page sets them.
qor::TQORFloatEdit* NewFloatEdit(const char* Name, QWidget* Parent) {
    auto* Edit = new qor::TQORFloatEdit(Parent);
    Edit->setObjectName(QString::fromLatin1(Name));
    Edit->SetFormatter(&GeneralDM->DefFormatter());
    Edit->SetUICtrl(&GeneralDM->DefUICtrl());
    return Edit;
}

} // namespace

TPrefUIForm::TPrefUIForm(QWidget* Parent)
    : TPrefPage(Parent, QStringLiteral("  Customize User Interface."), QStringLiteral("PrefUI24"), false) {
    auto* Body = new QWidget(this);
    auto* Columns = new QHBoxLayout(Body);
    Columns->setContentsMargins(0, 0, 0, 0);
    Columns->setSpacing(12);
    // Stretch 0 with top alignment keeps columns of different heights at their natural size, lined
    // up at the top.
    Columns->addWidget(BuildLeftColumn(Body), 0, Qt::AlignTop);
    Columns->addWidget(BuildMiddleColumn(Body), 0, Qt::AlignTop);
    Columns->addWidget(BuildSample(Body), 0, Qt::AlignTop);
    PlaceBody(Body);

    // Every control must exist first: UpdateLanguage writes into the pickers, and UpdateChanges
    // writes into all the controls.
    UpdatePreferences();
    UpdateChanges();
}

QWidget* TPrefUIForm::BuildLeftColumn(QWidget* Parent) {
    auto* Column = new QWidget(Parent);
    // The item index is Preferences.WindowStyle, which StyleRGChange writes and UpdateChanges
    // reads.
    StyleRG = new TRadioGroup(QStringLiteral("Choose Display Style"), WindowStyleCaptions(), Column);
    StyleRG->setObjectName(QStringLiteral("StyleRG"));
    // Index 0 is International and index 1 is US, matching the test Language == 1 in
    // ShowColorPickerTexts.
    LanguageRG =
        new TRadioGroup(QStringLiteral("Choose Language to Display"),
                        {QStringLiteral("English (International)"), QStringLiteral("English (US)")}, Column);
    LanguageRG->setObjectName(QStringLiteral("LanguageRG"));
    auto* Layout = new QVBoxLayout(Column);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(12);
    Layout->addWidget(StyleRG);
    Layout->addWidget(LanguageRG);
    connect(StyleRG, &TRadioGroup::ItemChanged, this, &TPrefUIForm::StyleRGChange);
    connect(LanguageRG, &TRadioGroup::ItemChanged, this, &TPrefUIForm::LanguageRGChange);
    return Column;
}

QWidget* TPrefUIForm::BuildMiddleColumn(QWidget* Parent) {
    auto* Column = new QWidget(Parent);
    ROCCB = NewColorPicker(Column, "ROCCB", "PickROColourBtn");
    FocusCCB = NewColorPicker(Column, "FocusCCB", "PickFocusColourBtn");
    HotCCB = NewColorPicker(Column, "HotCCB", "PickHotColourBtn");
    // Only the read-only colour calls Announce. Focus and hot colours reach the edits through the
    // UI settings alone.
    connect(ROCCB.Combo, &qor::TQORColorComboBox::OnChange, this, [this] {
        ColorSettings()->SetReadOnlyColor(ROCCB.Combo->Selected());
        Announce();
    });
    // The edits repaint on the UI settings' own notice.
    connect(FocusCCB.Combo, &qor::TQORColorComboBox::OnChange, this,
            [this] { ColorSettings()->SetFocusColor(FocusCCB.Combo->Selected()); });
    connect(HotCCB.Combo, &qor::TQORColorComboBox::OnChange, this,
            [this] { ColorSettings()->SetHotColor(HotCCB.Combo->Selected()); });

    DefaultFontLbl = new QLabel(QStringLiteral("Default Font"), Column);
    DefaultFCB = new QFontComboBox(Column);
    DefaultFCB->setObjectName(QStringLiteral("DefaultFCB"));
    DefaultFontLbl->setBuddy(DefaultFCB);
    DefSizeSE = new qor::TQORSpinEdit(Column);
    DefSizeSE->setObjectName(QStringLiteral("DefSizeSE"));
    DefSizeSE->setAccessibleName(QStringLiteral("Default Font Size"));
    DefSizeSE->SetMinValue(0);
    DefSizeSE->SetMaxValue(100);
    // The family goes into Preferences.Font, and Announce lets every page take it.
    connect(DefaultFCB, &QFontComboBox::currentFontChanged, this, [this](const QFont& Font) {
        GeneralDM->Preferences.Font = Font.family().toStdString();
        Announce();
    });
    // A size is written only when the edit is left or clicked, and DefSizeSEChange then skips it
    // when it is unchanged.
    connect(DefSizeSE, &qor::TQORSpinEdit::OnExit, this, &TPrefUIForm::DefSizeSEChange);
    connect(DefSizeSE, &qor::TQORSpinEdit::OnClick, this, &TPrefUIForm::DefSizeSEChange);

    // Index 0 is no separators, 1 is standard and 2 is lakh. ThousandsRGChange and UpdateThousands
    // both use this order.
    ThousandsRG = new TRadioGroup(QStringLiteral("Thousands Separators"),
                                  {QStringLiteral("Do not Show"), QStringLiteral("Show Standard"),
                                   QStringLiteral("Show using Lakh Format")},
                                  Column);
    ThousandsRG->setObjectName(QStringLiteral("ThousandsRG"));
    connect(ThousandsRG, &TRadioGroup::ItemChanged, this, &TPrefUIForm::ThousandsRGChange);

    auto* Layout = new QGridLayout(Column);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setHorizontalSpacing(2);
    Layout->setVerticalSpacing(6);
    // These rows span both grid columns, while the font box and the size edit share row 4 side by
    // side.
    Layout->addWidget(ROCCB.Row, 0, 0, 1, 2);
    Layout->addWidget(FocusCCB.Row, 1, 0, 1, 2);
    Layout->addWidget(HotCCB.Row, 2, 0, 1, 2);
    Layout->addWidget(DefaultFontLbl, 3, 0, 1, 2);
    Layout->addWidget(DefaultFCB, 4, 0);
    Layout->addWidget(DefSizeSE, 4, 1);
    // A fixed 6-pixel gap separates the font row from the thousands group.
    Layout->addItem(new QSpacerItem(0, 6), 5, 0);
    Layout->addWidget(ThousandsRG, 6, 0, 1, 2);
    return Column;
}

QWidget* TPrefUIForm::BuildSample(QWidget* Parent) {
    auto* Column = new QWidget(Parent);
    SampleBevel = new QFrame(Column);
    SampleBevel->setObjectName(QStringLiteral("SampleBevel"));
    SampleBevel->setFrameShape(QFrame::StyledPanel);
    SampleLbl = new QLabel(QStringLiteral("Sample Controls"), SampleBevel);
    SampleLbl->setObjectName(QStringLiteral("SampleLbl"));
    SampleLbl->setAlignment(Qt::AlignCenter);
    // This edit uses the shared UI control, so it shows the focus and hot colours chosen above.
    NormalEdit = new qor::TQOREdit(SampleBevel);
    NormalEdit->setObjectName(QStringLiteral("NormalEdit"));
    NormalEdit->SetUICtrl(&GeneralDM->DefUICtrl());
    NormalEdit->SetText(QStringLiteral("Normal"));
    ReadOnlyEdit = NewFloatEdit("ReadOnlyEdit", SampleBevel);
    ReadOnlyEdit->SetAsFloat(SampleValue);
    // Read-only, so it shows the read-only colour and the current number format.
    ReadOnlyEdit->SetReadOnly(true);
    auto* SampleForm = new QFormLayout;
    SampleForm->setSpacing(6);
    SampleForm->addRow(QStringLiteral("Normal Edit:"), NormalEdit);
    SampleForm->addRow(QStringLiteral("Read Only Edit:"), ReadOnlyEdit);
    auto* BevelLayout = new QVBoxLayout(SampleBevel);
    BevelLayout->setContentsMargins(12, 6, 12, 12);
    BevelLayout->setSpacing(6);
    BevelLayout->addWidget(SampleLbl);
    BevelLayout->addLayout(SampleForm);

    TrimTrailingCB = NewCheckBox("TrimTrailingCB", QStringLiteral("Trim Trailing Zeroes"), Column);
    PrefixFnCB = NewCheckBox("PrefixFnCB", QStringLiteral("Prefix Operation for Functions?"), Column);
    PrecedenceCB = NewCheckBox("PrecedenceCB", QStringLiteral("Normal Precedence for Operators?"), Column);
    LeadingZeroesCB =
        NewCheckBox("LeadingZeroesCB", QStringLiteral("Show Leading Zeroes on Secondary Units?"), Column);
    // Each box writes straight into its store and sends no PreferencesChanged.
    connect(TrimTrailingCB, &QCheckBox::toggled, this,
            [](bool On) { FloatSettings()->SetTrimTrailingZeroes(On); });
    connect(LeadingZeroesCB, &QCheckBox::toggled, this,
            [](bool On) { FloatSettings()->SetLeadingZeroes(On); });
    connect(PrefixFnCB, &QCheckBox::toggled, this,
            [](bool On) { GeneralDM->QORCalculator().SetPrefixFunctions(On); });
    connect(PrecedenceCB, &QCheckBox::toggled, this,
            [](bool On) { GeneralDM->QORCalculator().SetPrecedence(On); });

    // Negative limits mean nothing here: the minus sign cannot be typed.
    MinValue = NewFloatEdit("MinValue", Column);
    MinValue->SetAllowNegatives(false);
    // Min Value uses its own 17 decimal places instead of the formatter's, so small limits keep
    // their digits.
    MinValue->SetDecimalOverride(true);
    MinValue->SetDecimalPlaces(ScientificDecimals);
    MaxValue = NewFloatEdit("MaxValue", Column);
    MaxValue->SetAllowNegatives(false);
    // The limits are written only on exit, narrowed from long double to double.
    connect(MinValue, &qor::TQORFloatEdit::OnExit, this,
            [this] { FloatSettings()->SetSciMin(static_cast<double>(MinValue->AsFloat())); });
    connect(MaxValue, &qor::TQORFloatEdit::OnExit, this,
            [this] { FloatSettings()->SetSciMax(static_cast<double>(MaxValue->AsFloat())); });
    auto* Limits = new QFormLayout;
    Limits->setSpacing(6);
    Limits->addRow(QStringLiteral("Min Value:"), MinValue);
    Limits->addRow(QStringLiteral("Max Value:"), MaxValue);

    auto* Layout = new QVBoxLayout(Column);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(6);
    Layout->addWidget(SampleBevel);
    Layout->addSpacing(6);
    for (QCheckBox* Box : {TrimTrailingCB, PrefixFnCB, PrecedenceCB, LeadingZeroesCB})
        Layout->addWidget(Box);
    Layout->addSpacing(6);
    Layout->addLayout(Limits);
    return Column;
}

void TPrefUIForm::UpdateChanges() {
    const TRevizuPreferences& Prefs = GeneralDM->Preferences;
    // SetItemIndex sends no ItemChanged, so these need no blocker. Filling them does not restyle
    // or re-announce.
    StyleRG->SetItemIndex(Prefs.WindowStyle);
    LanguageRG->SetItemIndex(Prefs.Language);
    ROCCB.Combo->SetSelected(ColorSettings()->ReadOnlyColor());
    FocusCCB.Combo->SetSelected(ColorSettings()->FocusColor());
    HotCCB.Combo->SetSelected(ColorSettings()->HotColor());
    {
        const QSignalBlocker Blocker(DefaultFCB);
        DefaultFCB->setCurrentFont(QFont(QString::fromStdString(Prefs.Font)));
    }
    DefSizeSE->SetValue(Prefs.FontSize);
    UpdateThousands();
    const qor::TQORFloatSection* Float = FloatSettings();
    // Each box is blocked while it is set, so its toggled handler does not write back into the
    // store being read.
    for (auto [Box, On] : {std::pair{TrimTrailingCB, Float->TrimTrailingZeroes()},
                           std::pair{LeadingZeroesCB, Float->LeadingZeroes()},
                           std::pair{PrefixFnCB, GeneralDM->QORCalculator().PrefixFunctions()},
                           std::pair{PrecedenceCB, GeneralDM->QORCalculator().Precedence()}}) {
        const QSignalBlocker Blocker(Box);
        Box->setChecked(On);
    }
    MinValue->SetAsFloat(Float->SciMin());
    MaxValue->SetAsFloat(Float->SciMax());
}

void TPrefUIForm::UpdateThousands() {
    const qor::TQORFloatSection* Float = FloatSettings();
    // ShowThousands off gives 0 whatever LakhFormatting says. On with lakh gives 2, and on without
    // lakh gives 1.
    ThousandsRG->SetItemIndex(!Float->ShowThousands() ? 0 : Float->LakhFormatting() ? 2 : 1);
}

void TPrefUIForm::UpdateLanguage() {
    ShowColorPickerTexts({
        {ROCCB, "Read Only Colour", "Colour of Editable Control when <b>Read Only</b>."},
        {FocusCCB, "Focus Colour", "Colour of Editable Control when it has the <b>Focus</b>."},
        {HotCCB, "Hot Colour",
         "Colour of Editable Control when the <b>Mouse Passes</b> over it, and it is not Read Only nor has "
         "the Focus."},
    });
}

void TPrefUIForm::UpdatePagePreferences() {
    // Runs after the page font is set, so the width for three digits is measured with the new
    // font.
    DefSizeSE->setFixedWidth(DefSizeSE->WidthForDigits(FontSizeDigits));
    // The sample caption is 2 points larger than the default font.
    QFont SampleFont = GeneralDM->Font(SampleExtraPoints);
    SampleLbl->setFont(SampleFont);
}

void TPrefUIForm::FactoryBtnClick() {
    // One batch: the edits repaint once for all the colours.
    ApplyPreferencePreset(GeneralDM->Holders(), pgUserInterface, psFactory);
    // UpdateStyle applies the reset style, and UpdateChanges shows the reset values.
    // LanguageChanged respells the texts, and Announce lets every page take the new font and
    // colours.
    GeneralDM->UpdateStyle();
    UpdateChanges();
    Q_EMIT LanguageChanged();
    Announce();
}

void TPrefUIForm::StyleRGChange(int Index) {
    GeneralDM->Preferences.WindowStyle = Index;
    // The style is applied before Announce, so the pages refresh against the new style.
    GeneralDM->UpdateStyle();
    Announce();
}

void TPrefUIForm::LanguageRGChange(int Index) {
    GeneralDM->Preferences.Language = Index;
    // LanguageChanged comes first so the texts are respelled, and Announce then reapplies the
    // preferences everywhere.
    Q_EMIT LanguageChanged();
    Announce();
}

void TPrefUIForm::ThousandsRGChange(int Index) {
    // Index 2 sets show and lakh on, 1 sets show on and lakh off, and 0 sets both off. No announce
    // is sent.
    FloatSettings()->SetShowThousands(Index > 0);
    FloatSettings()->SetLakhFormatting(Index == 2);
}

void TPrefUIForm::DefSizeSEChange() {
    // A click or exit with an unchanged size returns here, so it does not reapply preferences to
    // every page.
    if (GeneralDM->Preferences.FontSize == DefSizeSE->Value())
        return;
    GeneralDM->Preferences.FontSize = DefSizeSE->Value();
    Announce();
}

void TPrefUIForm::Announce() {
    // The main window applies the preferences to itself and to every page, this one included.
    Q_EMIT PreferencesChanged();
}

} // namespace revizu
