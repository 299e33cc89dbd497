/*
 * Runs the conversions page: two unit grids over one shared unit model, the from and to value
 * fields, the scale and decimals spinners, the rates bar and the log. FState holds the
 * measurement, the units, the values, the scales and the result. ReadSelection copies the grid
 * selection into FState, and DoConvert converts and shows the result through UpdateToValue. While
 * the code sets controls itself, FUpdating is held true with QScopedValueRollback, so the
 * controls' change signals don't run their handlers again. FTyped marks a typed value whose
 * conversion has not yet been recorded, and NoteUse records it with GeneralDM->UseConversion.
 */
#include "Module.Conversions.h"

#include "Dlg.Hidden.h"
#include "General.DM.h"
#include "General.Grids.h"
#include "General.Help.h"
#include "General.HelpTopics.h"
#include "Module.Conversions.Grid.h"
#include "Module.Conversions.Log.h"
#include "Module.Conversions.Rates.h"
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.Edits.Labeled.h"
#include "QOR.VCL.SpinEdits.h"
#include "Revizu.Pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace revizu {

namespace {

// A scale spinner shows Value, whatever was typed into it since it last read its text.
void ShowScale(qor::TQORSpinEdit* Scale, int Value) {
    Scale->SetText(QString::number(Value));
}

// The value a scale spinner shows, as typed so far and held to its range as leaving it will.
int ScaleValue(const qor::TQORSpinEdit* Scale) {
    return TConversionState::ReadScale(Scale->text().toStdString(), Scale->Value());
}

// What Clear sets the decimals to, the page's initial decimals.
constexpr int ClearedDecimals = 4;

qor::TQORFloatSection& FloatSettings() {
    return *GeneralDM->DefFormatter().FloatSettings();
}

// The hourglass while a measurement's units are loaded, restored however the loading ends.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

} // namespace

// The controls are created and named before anything else, because the log, the layout and every
// connect below use their pointers. While no grid row is selected, DoConvert returns at once, so
// the initial value of 1 is shown without a conversion.
TConversionsForm::TConversionsForm(QWidget* Parent)
    : TModulePage(Parent, htMainWindow), FState(GeneralDM->Converter(), GeneralDM->QORCalculator()) {
    setObjectName(QStringLiteral("ConversionsForm"));
    FState.SetQuantityReaders(&GeneralDM->Quantities());
    setWindowTitle(QStringLiteral("Conversions"));
    CreateToolBar();
    CreateHeader();
    CreateMainPanel();
    NameControls();
    // The log takes the page's conversion line; Edit Hide opens the hidden-units dialog.
    LogPanel = new TLogPanel(this);
    // Only Log asks for the line: logging the conversion is using it.
    LogPanel->SetConversionLine([this](bool Abbreviations) {
        NoteUse();
        return ConversionLine(Abbreviations);
    });
    SetHiddenUnitsEditor(
        [this](qor::TQORMeasurement Measurement) { EditHiddenUnits(Measurement, window()); });
    // Below the tool bar the page scrolls when a large font leaves the grids too little room.
    auto* Body = new QWidget;
    // Only downwards: the rows fit themselves to the page's width.
    Body->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* BodyLayout = new QVBoxLayout(Body);
    BodyLayout->setContentsMargins(0, 0, 0, 0);
    BodyLayout->setSpacing(0);
    BodyLayout->addWidget(HeaderPanel);
    BodyLayout->addWidget(MainPanel, 1);
    BodyLayout->addWidget(LogPanel);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(MainTB);
    Layout->addWidget(NewScrollingBody(Body, this), 1);
    // These filters call UpdateLayout after every resize of either panel.
    MainPanel->installEventFilter(this);
    HeaderPanel->installEventFilter(this);

    // textChanged also fires when the code itself calls SetText. The FUpdating check keeps such
    // writes from being read back as typing.
    connect(FromValue, &QLineEdit::textChanged, this, [this] {
        if (!FUpdating)
            FromValueChange();
    });
    // Leaving the field rewrites the from value in the page's format.
    connect(FromValue, &qor::TQORBaseEdit::OnExit, this, &TConversionsForm::UpdateFromValue);
    connect(FromValue, &qor::TQORBaseEdit::OnDblClick, this, &TConversionsForm::ShowCalculator);
    connect(CalcBtn, &QToolButton::clicked, this, &TConversionsForm::ShowCalculator);
    // The decimals are applied on a spinner click or when the field is left, not on each typed
    // digit.
    connect(DecimalPlacesSE, &qor::TQORSpinEdit::OnClick, this, &TConversionsForm::ApplyDecimals);
    connect(DecimalPlacesSE, &qor::TQORBaseEdit::OnExit, this, &TConversionsForm::ApplyDecimals);
    connect(SwapBtn, &QToolButton::clicked, this, &TConversionsForm::SwapUnitsAndValues);
    for (qor::TQORSpinEdit* Scale : {Scale1, Scale2}) {
        // Each change to a scale's text converts at once. ScaleValue reads partial text and clamps
        // it to the spinner's range.
        connect(Scale, &QLineEdit::textChanged, this, [this] {
            if (!FUpdating)
                DoConvert();
        });
    }
    connect(ResetScaleBtn, &QToolButton::clicked, this, &TConversionsForm::ResetScale);
    connect(FromGrid, &TUnitGrid::RowSelected, this, [this] {
        if (!FUpdating)
            FromRowSelected();
    });
    connect(ToGrid, &TUnitGrid::RowSelected, this, [this] {
        if (!FUpdating)
            ToRowSelected();
    });
    ConnectSide(FromSide());
    ConnectSide(ToSide());
    connect(UnitHelpBtn, &QToolButton::clicked, this, &TConversionsForm::ShowUnitHelp);
    connect(CopyBtn, &QToolButton::clicked, this, [this] { Copy(false); });
    connect(ClearBtn, &QToolButton::clicked, this, &TConversionsForm::Clear);
    connect(ShowAbbrevBtn, &QToolButton::clicked, this, &TConversionsForm::ToggleAbbrev);
    connect(ToggleHideBtn, &QToolButton::clicked, this, &TConversionsForm::ToggleHidden);
    connect(EditHideBtn, &QToolButton::clicked, this, &TConversionsForm::EditHidden);
    connect(HelpBtn, &QToolButton::clicked, this, [this] { GeneralDM->Help().ShowTopic(HelpTopic()); });
    EditHideBtn->setVisible(false);
    // Only the difference flag changes, and the value is kept, so a new conversion is enough.
    connect(DifferenceCB, &QCheckBox::toggled, this, [this](bool Checked) {
        FState.SetDifference(Checked);
        DoConvert();
    });
    // The fraction setting changes how the from value is shown, so UpdateFromValue runs, and it
    // converts as well.
    connect(FractionCB, &QComboBox::currentIndexChanged, this, [this] {
        FState.SetFraction(FractionCB->currentData().toInt());
        UpdateFromValue();
    });

    // FormCreate: the grids stay empty until the main window loads a measurement.
    FState.SetFromValue(1);
    UpdateFromValue();
    UpdatePreferences();
    UpdateUnitNo();
    UpdateShowHideBtn();
    UpdateShowAbbrevBtn();
}

TConversionsForm::~TConversionsForm() = default;

// A row of -1 is stored when a grid has no selection.
void TConversionsForm::StorePreferences() {
    GeneralDM->Preferences.FromListIndex = FromRow();
    GeneralDM->Preferences.ToListIndex = ToRow();
}

// Each lambda holds a copy of Side, which carries the side's grid, search field, finder and From
// flag.
void TConversionsForm::ConnectSide(TSide Side) {
    QToolButton* SIBtn = Side.From ? FromSIBtn : ToSIBtn;
    QToolButton* HideBtn = Side.From ? FromHideBtn : ToHideBtn;
    QToolButton* SearchBtn = Side.From ? FromSearchBtn : ToSearchBtn;
    connect(SIBtn, &QToolButton::clicked, this, [this, Side] { GoToSI(Side); });
    connect(HideBtn, &QToolButton::clicked, this, [this, Side] { HideSelected(Side); });
    connect(SearchBtn, &QToolButton::clicked, this, [this, Side] { Search(Side); });
    // Only text typed while the field has focus starts a search. Code that sets the text holds
    // FUpdating, or sets it while the field is unfocused.
    connect(Side.Search, &QLineEdit::textChanged, this, [this, Side] {
        if (!FUpdating && Side.Search->hasFocus())
            Search(Side);
    });
    connect(Side.Grid, &TUnitGrid::CharTyped, this,
            [this, Side](const QString& Text) { CharTyped(Side, Text); });
    Side.Search->installEventFilter(this);
}

// After a resize the filter returns false, so the panel still handles the event itself.
bool TConversionsForm::eventFilter(QObject* Watched, QEvent* Event) {
    if ((Watched == MainPanel || Watched == HeaderPanel) && Event->type() == QEvent::Resize) {
        UpdateLayout();
        return false;
    }
    // Pressing Enter in a search field searches again and moves focus to that side's grid.
    // Returning true consumes the key.
    if ((Watched == FromSearch || Watched == ToSearch) && Event->type() == QEvent::KeyPress) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            const TSide Side = Watched == FromSearch ? FromSide() : ToSide();
            Search(Side);
            Side.Grid->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return TModulePage::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------------------------------------------------
// Units

void TConversionsForm::LoadUnits(int UnitIndex) {
    // An index outside the measurement range is ignored and the page keeps its units.
    if (UnitIndex < 0 || UnitIndex >= qor::QORMeasurementCount)
        return;
    {
        // The search fields are cleared with FUpdating held, so clearing them starts no search.
        // The finders start afresh for the new rows.
        QScopedValueRollback<bool> Updating(FUpdating, true);
        FromSearch->clear();
        ToSearch->clear();
        FFromFinder.Reset();
        FToFinder.Reset();
    }
    const qor::TQORUnitConversion& Converter = GeneralDM->Converter();
    // FUnitIndex is kept so that hiding, showing and editing hidden units can reload the same
    // measurement.
    FUnitIndex = UnitIndex;
    FMeasurement = static_cast<qor::TQORMeasurement>(UnitIndex);
    FMeasurementName = QString::fromStdString(Converter.GetMeasurementName(FMeasurement));
    UpdateFromToLbls();
    {
        // The model is replaced and both grids moved to row 0 with FUpdating held. No row handler
        // runs midway, and conversion happens once at the end.
        const TBusyCursor Busy;
        QScopedValueRollback<bool> Updating(FUpdating, true);
        FUnits->SetUnits(LoadUnitRows(Converter, FMeasurement, FShowHidden));
        FromGrid->SelectRow(0);
        ToGrid->SelectRow(0);
    }
    // The rates bar appears only for Currency.
    const bool Currency = FMeasurement == qor::ectCurrency;
    if (Currency)
        RatesBar->CurrencyShown();
    // Visibility changes only when isHidden equals Currency. For example, switching from another
    // measurement to Currency finds the bar hidden, so the bar is shown and the layout is redone.
    if (RatesBar->isHidden() == Currency) {
        RatesBar->setVisible(Currency);
        UpdateLayout();
    }
    UpdateFromValue();
    DoConvert();
}

// Both grids show the same model FUnits, so the two counts are always equal.
int TConversionsForm::FromRowCount() const {
    return FUnits->rowCount();
}

int TConversionsForm::ToRowCount() const {
    return FUnits->rowCount();
}

int TConversionsForm::FromRow() const {
    return FromGrid->SelectedRow();
}

void TConversionsForm::SetFromRow(int Row) {
    FromGrid->SelectRow(Row);
}

int TConversionsForm::ToRow() const {
    return ToGrid->SelectedRow();
}

void TConversionsForm::SetToRow(int Row) {
    ToGrid->SelectRow(Row);
}

// A negative unit number keeps that side's current row. When a unit has no row, false is returned
// and neither grid changes.
bool TConversionsForm::SelectUnits(int FromUnit, int ToUnit) {
    const int From = FromUnit < 0 ? FromRow() : FUnits->Units().RowOfUnit(FromUnit);
    const int To = ToUnit < 0 ? ToRow() : FUnits->Units().RowOfUnit(ToUnit);
    if (From < 0 || To < 0)
        return false;
    {
        QScopedValueRollback<bool> Updating(FUpdating, true);
        FromGrid->SelectRow(From);
        ToGrid->SelectRow(To);
    }
    UpdateFromValue();
    DoConvert();
    return true;
}

// A new from unit may change how the from text reads, so the text is handled again before
// converting. A new to unit only converts.
void TConversionsForm::FromRowSelected() {
    UpdateFromValue();
    DoConvert();
}

void TConversionsForm::ToRowSelected() {
    DoConvert();
}

// The row of unit 0 is selected when the rows contain it. Focus and the conversion happen either
// way.
void TConversionsForm::GoToSI(TSide Side) {
    const int Row = FUnits->Units().RowOfUnit(0);
    if (Row >= 0) {
        QScopedValueRollback<bool> Updating(FUpdating, true);
        Side.Grid->SelectRow(Row);
    }
    Side.Grid->setFocus(Qt::OtherFocusReason);
    if (Side.From)
        UpdateFromValue();
    DoConvert();
}

// Marks the selected unit hidden in the converter and reloads the measurement. The reload puts
// both grids on row 0.
void TConversionsForm::HideSelected(TSide Side) {
    const int Row = Side.Grid->SelectedRow();
    const int Unit = FUnits->UnitAt(Row);
    if (Unit < 0)
        return;
    GeneralDM->Converter().ConversionClass(FMeasurement)->SetHidden(Unit, true);
    LoadUnits(FUnitIndex);
    UpdateUnitNo();
    Side.Grid->setFocus(Qt::OtherFocusReason);
    // The row above the hidden one is then selected. For example, hiding row 5 leaves row 4
    // selected, and hiding row 0 stays on row 0.
    if (Row > 0)
        Side.Grid->SelectRow(Row - 1);
}

void TConversionsForm::ToggleHidden() {
    FShowHidden = !FShowHidden;
    UpdateShowHideBtn();
    LoadUnits(FUnitIndex);
}

// An empty editor hides the Edit Hide button.
void TConversionsForm::SetHiddenUnitsEditor(std::function<void(qor::TQORMeasurement)> Editor) {
    FHiddenUnitsEditor = std::move(Editor);
    EditHideBtn->setVisible(static_cast<bool>(FHiddenUnitsEditor));
}

// The units are reloaded and recounted even when there is no editor or the dialog changed nothing.
void TConversionsForm::EditHidden() {
    if (FHiddenUnitsEditor)
        FHiddenUnitsEditor(FMeasurement);
    LoadUnits(FUnitIndex);
    UpdateUnitNo();
}

void TConversionsForm::ToggleAbbrev() {
    GeneralDM->Preferences.ShowAbbrev = !GeneralDM->Preferences.ShowAbbrev;
    UpdateShowAbbrevBtn();
    UpdateLayout();
}

void TConversionsForm::UpdateShowAbbrevBtn() {
    ShowAbbrevBtn->setText(GeneralDM->Preferences.ShowAbbrev ? QStringLiteral("Hide Abbrev")
                                                             : QStringLiteral("Show Abbrev"));
}

void TConversionsForm::UpdateShowHideBtn() {
    ToggleHideBtn->setText(FShowHidden ? QStringLiteral("Hide Hidden") : QStringLiteral("Show Hidden"));
    ToggleHideBtn->setIcon(RevizuPicture(FShowHidden ? QStringLiteral("Hide24") : QStringLiteral("Show24")));
}

void TConversionsForm::UpdateUnitNo() {
    const qor::TQORUnitConversion& Converter = GeneralDM->Converter();
    NoUnitsLbl->setText(QString::fromStdString(UnitsCounterText(
        Converter.GetNoUnits(), Converter.GetNoHiddenUnits(), Converter.GetNoMeasurements())));
}

void TConversionsForm::ShowUnitHelp() {
    GeneralDM->Help().ShowTopic(MeasurementHelpTopic(FMeasurement));
}

void TConversionsForm::UpdateHideLog() {
    LogPanel->UpdateHideLog();
}

// ---------------------------------------------------------------------------------------------------------
// Values

void TConversionsForm::ReadSelection() {
    // A side without a row counts as unit 0.
    const TRecentConversion Selected{.Measurement = FMeasurement,
                                     .FromUnit = std::max(FUnits->UnitAt(FromRow()), 0),
                                     .ToUnit = std::max(FUnits->UnitAt(ToRow()), 0)};
    const TRecentConversion Held{
        .Measurement = FState.Measurement(), .FromUnit = FState.FromUnit(), .ToUnit = FState.ToUnit()};
    // When a value was typed and the selection now differs from the held units, NoteUse records
    // the held pair before it is replaced. For example, typing 5 with metre to foot, then choosing
    // inch, records metre to foot.
    if (FTyped && Selected != Held)
        NoteUse();
    FState.SetMeasurement(Selected.Measurement);
    FState.SetFromUnit(Selected.FromUnit);
    FState.SetToUnit(Selected.ToUnit);
    UpdateDisplayOptions();
}

void TConversionsForm::UpdateDisplayOptions() {
    const qor::TQORUnitConversion& Converter = GeneralDM->Converter();
    // The difference option shows only for Temperature. The fraction option shows when either held
    // unit has inch fractions.
    const bool Difference = FMeasurement == qor::ectTemperature;
    const bool Fraction = Converter.HasInchFractions(FMeasurement, FState.FromUnit()) ||
                          Converter.HasInchFractions(FMeasurement, FState.ToUnit());
    // An option may take a row of its own above the grids, which then move.
    const bool Changed = DifferenceCB->isHidden() == Difference || FractionCB->isHidden() == Fraction;
    DifferenceCB->setVisible(Difference);
    FractionCB->setVisible(Fraction);
    if (Changed)
        UpdateLayout();
}

// FTyped is cleared even when the state has an error, and in that case nothing is recorded.
void TConversionsForm::NoteUse() {
    FTyped = false;
    if (FState.Error())
        return;
    GeneralDM->UseConversion(
        {.Measurement = FState.Measurement(), .FromUnit = FState.FromUnit(), .ToUnit = FState.ToUnit()});
}

// Typing marks the value as typed, reads it against the current selection and converts.
void TConversionsForm::FromValueChange() {
    FTyped = true;
    GetFromValue();
    DoConvert();
}

void TConversionsForm::GetFromValue() {
    ReadSelection();
    FState.ReadFromText(FromValue->Text().toStdString());
}

// Without a row in both grids there is nothing to convert, for example before the first LoadUnits.
void TConversionsForm::DoConvert() {
    if (FromRow() < 0 || ToRow() < 0)
        return;
    ReadSelection();
    FState.SetScaleFrom(ScaleValue(Scale1));
    FState.SetScaleTo(ScaleValue(Scale2));
    FState.Convert();
    UpdateToValue();
}

// The selection is read first, so the text is judged against the units now chosen.
void TConversionsForm::UpdateFromValue() {
    ReadSelection();
    if (FState.ReadFailed() || FState.FromNamesUnits()) {
        // A text that does not read stays as typed, its error shown, never replaced by an older value; the
        // unit chosen now may read it. A quantity with its units ("5 ft + 30 cm") stays as typed too.
        GetFromValue();
        DoConvert();
        return;
    }
    {
        // The text shows the value held: reading it back would give nothing new.
        QScopedValueRollback<bool> Updating(FUpdating, true);
        // The text is written with FUpdating held, so textChanged doesn't read back the value just
        // shown.
        FromValue->SetText(ValueToStr(FState.FromValue()));
    }
    FState.ValueShown();
    DoConvert();
}

// The result text is written with FUpdating held, and the accessible description is then rebuilt
// from the to field's caption and the spoken result.
void TConversionsForm::UpdateToValue() {
    {
        QScopedValueRollback<bool> Updating(FUpdating, true);
        ToValue->SetText(QString::fromStdString(FState.ToText()));
    }
    // A screen reader stays in the from field while the user types, and speaks a change of the focused
    // field's description: the result is that description, so it is heard without leaving the field.
    const QString Spoken =
        (ToValue->EditLabel()->Caption() + QLatin1Char(' ') + QString::fromStdString(FState.SpokenResult()))
            .trimmed();
    // The description is set only when it changes, so the same result is not announced twice.
    if (FromValue->accessibleDescription() != Spoken)
        FromValue->setAccessibleDescription(Spoken);
}

QString TConversionsForm::ValueToStr(double Value) const {
    return QString::fromStdString(FState.ValueToStr(Value));
}

void TConversionsForm::SetFromText(const QString& Text) {
    FromValue->SetText(Text);
}

void TConversionsForm::FocusFromValue() {
    FocusForTyping(FromValue);
}

// Changes the shared default formatter rather than a setting of this page. Both values are then
// shown again with the new decimals.
void TConversionsForm::ApplyDecimals() {
    FloatSettings().SetDecimalPlaces(static_cast<std::uint8_t>(DecimalPlacesSE->Value()));
    UpdateFromValue();
    UpdateToValue();
}

// Runs the other way round from ApplyDecimals: the spinner takes the formatter's decimals with
// FUpdating held, then both values are shown again.
void TConversionsForm::UpdateDecimals() {
    {
        QScopedValueRollback<bool> Updating(FUpdating, true);
        DecimalPlacesSE->SetValue(FloatSettings().DecimalPlaces());
    }
    UpdateFromValue();
    UpdateToValue();
}

// Both grids get the other side's row with no conversion in between. The caller converts
// afterwards.
void TConversionsForm::ExchangeRows() {
    const int From = FromRow();
    const int To = ToRow();
    QScopedValueRollback<bool> Updating(FUpdating, true);
    FromGrid->SelectRow(To);
    ToGrid->SelectRow(From);
}

// FState swaps the values and the scales. The spinners then show the swapped scales, and their
// textChanged is kept from converting.
void TConversionsForm::ExchangeValues() {
    FState.SwapValues();
    QScopedValueRollback<bool> Updating(FUpdating, true);
    ShowScale(Scale1, FState.ScaleFrom());
    ShowScale(Scale2, FState.ScaleTo());
}

// A swap needs a result. Without one, a message appears under the Swap button and false is
// returned.
bool TConversionsForm::CanSwapValues() {
    if (FState.HasResult())
        return true;
    SayUnder(SwapBtn, QString::fromLatin1(NoResultToSwapText));
    return false;
}

// Values and scales are swapped before the rows. UpdateFromValue then shows the new from value and
// converts once.
void TConversionsForm::SwapUnitsAndValues() {
    if (!CanSwapValues())
        return;
    ExchangeValues();
    ExchangeRows();
    UpdateFromValue();
}

// The from value stays, so only the result changes with the swapped units.
void TConversionsForm::SwapUnitsOnly() {
    ExchangeRows();
    UpdateFromValue();
}

void TConversionsForm::SwapValuesOnly() {
    if (!CanSwapValues())
        return;
    ExchangeValues();
    UpdateFromValue();
}

// Both scales go back to 1 with FUpdating held, followed by a single conversion.
void TConversionsForm::ResetScale() {
    {
        QScopedValueRollback<bool> Updating(FUpdating, true);
        ShowScale(Scale1, 1);
        ShowScale(Scale2, 1);
    }
    DoConvert();
}

// Clear resets the value to 1 and sets the decimals spinner to 4 with FUpdating held, then applies
// it explicitly.
void TConversionsForm::Clear() {
    FState.SetFromValue(1);
    UpdateFromValue();
    {
        QScopedValueRollback<bool> Updating(FUpdating, true);
        DecimalPlacesSE->SetValue(ClearedDecimals);
    }
    ApplyDecimals();
    // Clicking the buttons runs their own handlers: the scales reset, and each grid moves to unit
    // 0 and converts.
    ResetScaleBtn->click();
    FromSIBtn->click();
    ToSIBtn->click();
    DoConvert();
}

// The current text is read first, so the calculator starts from what was typed.
void TConversionsForm::ShowCalculator() {
    GetFromValue();
    // A text that does not read gives the calculator no value: an older one would pass for the typed one.
    double Value = FState.ReadFailed() ? 0 : FState.FromValue();
    const QPoint Corner = CalcBtn->mapToGlobal(QPoint(0, CalcBtn->height() + 2));
    // An accepted value counts as typed, so the next change of units records it. The decimals
    // spinner follows any change the dialog made.
    if (ShowCalculatorAt(Value, Corner.x(), Corner.y())) {
        FTyped = true;
        FState.SetFromValue(Value);
        UpdateFromValue();
        QScopedValueRollback<bool> Updating(FUpdating, true);
        DecimalPlacesSE->SetValue(FloatSettings().DecimalPlaces());
    } else {
        // The dialog may have changed the decimals: a cancel undoes that.
        FloatSettings().SetDecimalPlaces(static_cast<std::uint8_t>(DecimalPlacesSE->Value()));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Search

void TConversionsForm::Search(TSide Side) {
    // The finder gives the next matching cell in the rows. With no match, the selection and the
    // scroll position stay as they are.
    const std::string Text = Side.Search->text().toStdString();
    const TGridCell Cell = Side.Finder->Next(FUnits->Units().Rows, Text);
    if (Cell.Row < 0)
        return;
    // The top row is computed from the current top row and from the grid's fully visible rows, so
    // the match comes into view.
    const int Top =
        SearchTopRow(Cell.Row, Side.Grid->TopRow(), Side.Grid->FullyVisibleRows(), FUnits->rowCount());
    Side.Grid->SelectRow(Cell.Row);
    Side.Grid->SetTopRow(Top);
}

void TConversionsForm::SearchFromGrid() {
    Search(FromSide());
}

void TConversionsForm::SearchToGrid() {
    Search(ToSide());
}

// A character typed in a grid moves focus to its search field. The text is set with FUpdating
// held, so the text change does not search. The cursor goes to the end, then one search runs.
void TConversionsForm::CharTyped(TSide Side, const QString& Text) {
    Side.Search->setFocus(Qt::OtherFocusReason);
    {
        QScopedValueRollback<bool> Updating(FUpdating, true);
        Side.Search->setText(Text);
        Side.Search->setCursorPosition(static_cast<int>(Text.size()));
    }
    Search(Side);
}

// ---------------------------------------------------------------------------------------------------------
// Copy

QString TConversionsForm::ConversionLine(bool Abbreviations) const {
    // The line is empty when either grid has no row. FState otherwise builds it from the from
    // text, with unit names or abbreviations.
    if (FromRow() < 0 || ToRow() < 0)
        return {};
    return QString::fromStdString(FState.ConversionLine(FromValue->Text().toStdString(),
                                                        Abbreviations ? qor::utfAbbrev : qor::utfName));
}

// An empty line leaves the clipboard unchanged and shows a message under the Copy button. A
// successful copy records the conversion.
void TConversionsForm::Copy(bool Abbreviations) {
    const QString Line = ConversionLine(Abbreviations);
    if (Line.isEmpty()) {
        SayUnder(CopyBtn, QString::fromLatin1(NoResultToCopyText));
        return;
    }
    QApplication::clipboard()->setText(Line);
    NoteUse();
}

// Copies the result at full precision or as shown. An empty result is treated as in Copy.
void TConversionsForm::CopyResult(bool FullPrecision) {
    const std::string Text = FullPrecision ? FState.FullPrecisionText() : FState.ResultText();
    if (Text.empty()) {
        SayUnder(CopyBtn, QString::fromLatin1(NoResultToCopyText));
        return;
    }
    QApplication::clipboard()->setText(QString::fromStdString(Text));
    NoteUse();
}

} // namespace revizu
