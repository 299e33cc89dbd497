/*
 * Builds the frame that every preference page shares and the behaviour behind its tool bar. The
 * constructor stacks the header band, the tool bar and a scrolling body panel. A subclass then
 * builds its controls in one widget and hands that widget to PlaceBody. Hints pass through
 * SetHint, which records each widget's text in FHints so that UpdatePreferences can reapply them
 * all when ShowHints changes. UpdatePreferences refreshes the font, header, language texts, hints
 * and the page's own part, then fits the tool buttons to the width, as resizeEvent also does.
 */
#include "Module.Preferences.Page.h"

#include "General.DM.h"
#include "General.Help.h"
#include "Module.Preferences.Controls.h"
#include "QOR.VCL.ComboBoxes.h"
#include "Revizu.Accessible.h"
#include "Revizu.HeaderBand.h"
#include "Revizu.Pictures.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace revizu {

namespace {

// Picture sizes in pixels for the tool bar and the header. The header text is HeaderExtraPoints
// larger than the page font.
constexpr int ToolBarPicture = 24;
constexpr int HeaderPicture = 32;
constexpr int HeaderExtraPoints = 6;

} // namespace

TPrefPage::TPrefPage(QWidget* Parent, const QString& Header, const QString& Picture, bool Conservative)
    : TModulePage(Parent) {
    const THeaderBand Band = NewHeaderBand(this, "HeaderPanel", RevizuPixmap(Picture, HeaderPicture), Header,
                                           QMargins(10, 6, 10, 6));
    HeaderPanel = Band.Panel;
    HeaderLbl = Band.Caption;

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setIconSize(QSize(ToolBarPicture, ToolBarPicture));
    // AddButton appends in call order, so the bar reads Save, Factory, Restore, then Conservative
    // when asked for, a separator and Help.
    SaveBtn = AddButton("SaveBtn", QStringLiteral("Save"), QStringLiteral("Save24"),
                        QStringLiteral("Save Preferences to File<br>This also happens when the Application "
                                       "exits.<br>ShortCut: [Ctrl-S]"));
    FactoryBtn = AddButton("FactoryBtn", QStringLiteral("Factory"), QStringLiteral("Factory24"),
                           QStringLiteral("Change to <b>Factory</b> Settings.<br>These are the recommended "
                                          "settings.<br>ShortCut: [Alt-F]"));
    RestoreBtn = AddButton("RestoreBtn", QStringLiteral("Restore"), QStringLiteral("Restore24"),
                           QStringLiteral("Restore Preferences from File.<br>ShortCut: [Ctrl-R]"));
    // Without this button ConservativeBtn stays null, and ConservativeBtnClick is reached only
    // through a subclass.
    if (Conservative) {
        ConservativeBtn =
            AddButton("ConservativeBtn", QStringLiteral("Conservative"), QStringLiteral("Conservative24"),
                      QStringLiteral("Change to <b>Conservative</b> Settings.<br>ShortCut: [Alt-C]"));
        connect(ConservativeBtn, &QToolButton::clicked, this, [this] { ConservativeBtnClick(); });
    }
    ToolBar->addSeparator();
    HelpBtn = AddButton("HelpBtn", QStringLiteral("Help"), QStringLiteral("Help24"),
                        QStringLiteral("Open <b>Help.</b>"));
    connect(SaveBtn, &QToolButton::clicked, this, &TPrefPage::SaveBtnClick);
    connect(FactoryBtn, &QToolButton::clicked, this, [this] { FactoryBtnClick(); });
    // RestoreBtnClick is virtual, so a page's override runs in place of the base version.
    connect(RestoreBtn, &QToolButton::clicked, this, [this] { RestoreBtnClick(); });
    connect(HelpBtn, &QToolButton::clicked, this, &TPrefPage::HelpBtnClick);

    // Created without a parent. It is handed to NewScrollingBody below, which puts it into the
    // page's scrolling part.
    FBodyPanel = new QWidget;
    FBodyPanel->setObjectName(QStringLiteral("BodyPanel"));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(HeaderPanel);
    Layout->addWidget(ToolBar);
    // Stretch factor 1 gives all extra height to the scrolling part, so the header and tool bar
    // keep their own heights.
    Layout->addWidget(NewScrollingBody(FBodyPanel, this), 1);
    SetHint(this, QStringLiteral("Choose Preferences"));
}

QToolButton* TPrefPage::AddButton(const char* Name, const QString& Caption, const QString& Picture,
                                  const QString& Hint) {
    auto* Button = new QToolButton(ToolBar);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setText(Caption);
    Button->setIcon(RevizuPicture(Picture));
    Button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar->addWidget(Button);
    // FToolButtons keeps the buttons in bar order for FitToolButtons.
    FToolButtons.append(Button);
    SetHint(Button, Hint);
    return Button;
}

// Call this once per page: it gives FBodyPanel its layout, and Qt does not replace a layout that a
// widget already has. The stretches to the right and below keep Body at its own size in the top
// left corner.
void TPrefPage::PlaceBody(QWidget* Body) {
    Body->setParent(FBodyPanel);
    auto* Row = new QHBoxLayout;
    Row->addWidget(Body);
    Row->addStretch(1);
    auto* Layout = new QVBoxLayout(FBodyPanel);
    Layout->setContentsMargins(12, 12, 12, 12);
    Layout->addLayout(Row);
    Layout->addStretch(1);
}

void TPrefPage::ShowColorPickerTexts(std::initializer_list<TColorPickerTexts> Pickers) {
    // Language 1 is US English and any other value is International. For US, "Tool Tip Colour"
    // becomes "Tool Tip Color".
    const bool US = GeneralDM->Preferences.Language == 1;
    // Every picker's dialog button gets the same hint, so it is spelled once, outside the loop.
    const QString PickHint = SpelledForLanguage(QStringLiteral("Choose Colour from Dialog"), US);
    for (const TColorPickerTexts& Entry : Pickers) {
        Entry.Picker.Label->setText(SpelledForLanguage(QString::fromLatin1(Entry.Caption), US));
        Entry.Picker.Combo->SetLanguage(US ? qor::elEnglishUS : qor::elEnglishInt);
        SetHint(Entry.Picker.Combo, SpelledForLanguage(QString::fromLatin1(Entry.Hint), US));
        SetHint(Entry.Picker.PickBtn, PickHint);
        // Three buttons show "...": a screen reader hears which colour each one picks.
        Entry.Picker.PickBtn->setAccessibleName(SpelledForLanguage(
            QStringLiteral("Choose the %1 from Dialog").arg(QString::fromLatin1(Entry.Caption)), US));
    }
}

// Searches FHints so that each widget has a single entry. A repeat call replaces the stored text,
// and either way the text is shown at once under the current ShowHints setting.
void TPrefPage::SetHint(QWidget* Widget, const QString& Text) {
    for (auto& [Control, Hint] : FHints) {
        if (Control == Widget) {
            Hint = Text;
            revizu::SetHint(Widget, Text, GeneralDM->Look().ShowHints);
            return;
        }
    }
    FHints.emplace_back(Widget, Text);
    revizu::SetHint(Widget, Text, GeneralDM->Look().ShowHints);
}

void TPrefPage::UpdatePreferences() {
    // The look is read once, so the font, header and hints all use the same values.
    const TRevizuLook Look = GeneralDM->Look();
    setFont(Look.Font());
    UpdateHeaderBand({HeaderPanel, HeaderLbl}, Look.Font(HeaderExtraPoints));
    UpdateLanguage();
    for (const auto& [Control, Hint] : FHints)
        revizu::SetHint(Control, Hint, Look.ShowHints);
    UpdatePagePreferences();
    // Runs after setFont, because the width the button texts need depends on the font.
    FitToolButtons(ToolBar, FToolButtons, width());
}

void TPrefPage::resizeEvent(QResizeEvent* Event) {
    TModulePage::resizeEvent(Event);
    // The buttons are refitted on every resize so that their captions can adapt to the new width.
    FitToolButtons(ToolBar, FToolButtons, width());
}

void TPrefPage::SaveBtnClick() {
    GeneralDM->SavePreferences();
    GeneralDM->Notify(QStringLiteral("Information"), QString::fromLatin1(SavedMessage));
}

void TPrefPage::RestoreBtnClick() {
    // Loading changes only the stored values. The calls below show them in this page, apply the
    // style, and send both signals so the rest of the program follows.
    GeneralDM->LoadPreferences();
    // What was read reaches the whole program, not only this page: style, tool tips, language, fonts.
    GeneralDM->UpdateStyle();
    UpdateChanges();
    Q_EMIT LanguageChanged();
    Q_EMIT PreferencesChanged();
}

void TPrefPage::HelpBtnClick() {
    // Each page gives its own HelpTopic, so Help opens the topic for that page.
    GeneralDM->Help().ShowTopic(HelpTopic());
}

} // namespace revizu
