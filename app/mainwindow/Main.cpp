/*
 * Builds the main window: a navigation bar of panels on the left and a stacked panel of module
 * pages. The bar holds the measurements panel with its quick search and a list for each other
 * group. Pages are made only in DisplayForm, through the Pages table, the first time each is
 * shown. DisplayForm also tracks the current and previous module, focuses the row's control and
 * selects its list item. Preferences load on the first FormActivate, are pushed to the bar, lists
 * and pages by UpdatePreferences, and are stored when the window is destroyed. An application-wide
 * event filter gives the window the first look at keys of its own controls.
 */
#include "Main.h"

#include "General.ConversionsPage.h"
#include "General.DM.h"
#include "General.Help.h"
#include "General.HelpTopics.h"
#include "General.Hints.h"
#include "General.ModulePage.h"
#include "Main.MeasurementList.h"
#include "Main.NavBar.h"
#include "Main.Navigation.h"
#include "Main.Pages.h"
#include "Main.PolyList.h"
#include "Main.QuickSearch.h"
#include "Module.ReleaseNotes.h"
#include "Module.Unavailable.h"
#include "QOR.Conversion.Components.h"
#include "Revizu.Accessible.h"
#include "Revizu.Folders.h"
#include "Revizu.Pictures.h"
#include "Revizu.Product.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace revizu {

namespace {

// Only these three pages get UpdateDecimals when shown.
bool ShowsDecimals(int Module) {
    return Module == modCircleCalc || Module == modSphereCalc || Module == modConversions;
}

// The folder the installation keeps its data in (the release notes), set by the build.
#ifndef REVIZU_DATA_DIR
#define REVIZU_DATA_DIR ""
#endif

} // namespace

TMainForm::TMainForm(QWidget* Parent) : QMainWindow(Parent) {
    setObjectName(QStringLiteral("MainForm"));
    WatchAccessibleTexts();
    setWindowIcon(RevizuPicture(QStringLiteral("AppIcon")));
    SetHelpTopic(this, htMainWindow);
    setMinimumSize(MinimumSize);
    resize(DesignSize);

    auto* Central = new QWidget(this);
    // BuildNavBar parents the bar to the window; it is moved under Central before the layout takes
    // it.
    BuildNavBar();
    MainNB->setParent(Central);
    FormPanel = new QStackedWidget(Central);
    FormPanel->setObjectName(QStringLiteral("FormPanel"));
    auto* Layout = new QHBoxLayout(Central);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(MainNB);
    // Stretch 1: the page panel takes all the width the bar leaves.
    Layout->addWidget(FormPanel, 1);
    setCentralWidget(Central);

    // Filtering every object of the application lets eventFilter see a key before the focused
    // control does.
    qApp->installEventFilter(this);
    // Only sets up first-run state; loading preferences waits for FormActivate.
    FormCreate();
    DescribeControls(this);
}

TMainForm::~TMainForm() {
    // Removed before FormDestroy deletes the pages, so no key is routed into the window while it
    // is torn down.
    qApp->removeEventFilter(this);
    FormDestroy();
}

void TMainForm::BuildNavBar() {
    MainNB = new TNavBar(this);
    // Made without a parent; the measurements layout below takes it.
    MeasurementsLB = new TMeasurementList;
    connect(MeasurementsLB, &TMeasurementList::MeasurementChosen, this, &TMainForm::MeasurementsLBClick);
    // The measurements panel: the quick search above the list.
    auto* Measurements = new QWidget;
    Measurements->setObjectName(QStringLiteral("MeasurementsPanel"));
    QuickSearch = new TQuickSearch(Measurements);
    connect(QuickSearch, &TQuickSearch::UnitChosen, this, &TMainForm::QuickUnitChosen);
    connect(QuickSearch, &TQuickSearch::ConversionTyped, this, &TMainForm::QuickConversion);
    auto* MeasurementsLayout = new QVBoxLayout(Measurements);
    MeasurementsLayout->setContentsMargins(0, 0, 0, 0);
    MeasurementsLayout->setSpacing(0);
    MeasurementsLayout->addWidget(QuickSearch);
    MeasurementsLayout->addWidget(MeasurementsLB, 1);
    // The measurements group gets the ready-made panel. Each other group gets a function that
    // builds its list with BuildList.
    for (const TNavPanelInfo& Panel : NavPanels()) {
        const QString Name = QString::fromLatin1(Panel.Name);
        const QString Caption = QString::fromUtf8(Panel.Caption);
        const QString Hint = QString::fromUtf8(Panel.Hint);
        const QIcon Picture = RevizuPicture(QString::fromLatin1(Panel.Picture));
        if (Panel.Group == mgMeasurements)
            MainNB->AddPanel(Name, Caption, Hint, Picture, Measurements);
        else
            MainNB->AddPanel(Name, Caption, Hint, Picture,
                             [this, Group = Panel.Group]() -> QWidget* { return BuildList(Group); });
    }
    MeasurementsLB->SetHintPanel(MainNB->Panel(mgMeasurements));
    connect(MainNB, &TNavBar::PanelActivated, this, &TMainForm::MainNBPanelActivate);
}

TPolyList* TMainForm::BuildList(TModuleGroup Group) {
    // Names are indexed by group. The first slot has none, as BuildList is only called for groups
    // other than mgMeasurements.
    static constexpr const char* Names[ModuleGroupCount] = {nullptr, "ToolsPL", "SetupPL", "InfoPL"};
    auto* List = new TPolyList(QString::fromLatin1(Names[Group]));
    // Named by its panel's caption, as the measurement list is.
    for (const TNavPanelInfo& Panel : NavPanels()) {
        if (Panel.Group == Group)
            List->setAccessibleName(QString::fromUtf8(Panel.Caption));
    }
    // Rows follow the order of NavItems. ItemClick finds an item by its name's row, not by its
    // position in NavItems.
    for (const TNavItemInfo& Item : NavItems()) {
        if (Item.Group == Group)
            List->AddItem(QString::fromLatin1(Item.Name), QString::fromUtf8(Item.Caption),
                          QString::fromUtf8(Item.Hint), RevizuPicture(QString::fromLatin1(Item.Picture)));
    }
    // Group is captured, so one handler serves every list.
    connect(List, &TPolyList::ItemClick, this, [this, Group](int Row) { ItemClick(Group, Row); });
    UpdatePolyList(List);
    DescribeControls(List);
    // Kept so that ListOf and UpdatePreferences can reach the list once the bar holds it.
    FLists[Group] = List;
    return List;
}

void TMainForm::FormCreate() {
    // FormActivate does its first-run work only while this is true.
    FFirstRun = true;
    GeneralDM->SaveDialog.InitialFolder = SaveStartFolder();
}

void TMainForm::FormActivate() {
    // Runs on every activation; only the first loads and applies the preferences.
    if (!FFirstRun)
        return;
    TRevizuPreferences& Prefs = GeneralDM->Preferences;
    GeneralDM->LoadPreferences();
    // From here StorePreferences may save, since the stored preferences have been read.
    FLoaded = true;
    // The style comes first here: the colours of the preferences may be colours of its palette.
    GeneralDM->UpdateStyle();
    UpdateLanguage();
    MainNB->SetCollapsed(Prefs.ModulesCollapsed);
    RestorePlacement();
    UpdatePreferences();
    MainNB->SetActivePanel(mgMeasurements);
    MainNB->SetSplitterPosition(Prefs.NavBarSplitter);
    // The conversions page is made here, after the preferences were loaded and applied, so it
    // starts with them.
    DisplayForm(modConversions);
    UpdateMeasurements();
    Prefs.MeasurementsIndex = UsableIndex(Prefs.MeasurementsIndex, MeasurementsLB->count());
    MeasurementsLB->SelectRow(Prefs.MeasurementsIndex);
    if (IConversionsPage* Conversions = ConversionsPage()) {
        // Units are loaded before the from and to rows are set, because those rows index the
        // loaded lists.
        Conversions->LoadUnits(MeasurementsLB->SelectedMeasurement());
        Conversions->UpdateHideLog();
        Prefs.FromListIndex = UsableIndex(Prefs.FromListIndex, Conversions->FromRowCount());
        Conversions->SetFromRow(Prefs.FromListIndex);
        Prefs.ToListIndex = UsableIndex(Prefs.ToListIndex, Conversions->ToRowCount());
        Conversions->SetToRow(Prefs.ToListIndex);
        // The from value is written before converting, so the first conversion uses it.
        Conversions->UpdateFromValue();
        Conversions->DoConvert();
        // Showing the page above selected the field's text; the value written since has replaced it.
        Conversions->FocusFromValue();
        // Its preferences need no second run: the page was made above, after they were loaded and applied.
    }
    // Cleared last, so UpdateLanguage, when called during the steps above, skips reloading the
    // page that this method sets up itself.
    FFirstRun = false;
}

void TMainForm::RestorePlacement() {
    const TRevizuPreferences& Prefs = GeneralDM->Preferences;
    // A maximised window takes no bounds from the preferences here. A zero width or height leaves
    // the window at its design size.
    if (Prefs.WindowState == 2) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (Prefs.WindowHeight > 0 && Prefs.WindowWidth > 0) {
        // A minimised window (1) comes back as a normal one with its bounds.
        setGeometry(Prefs.WindowLeft, Prefs.WindowTop, Prefs.WindowWidth, Prefs.WindowHeight);
    }
}

void TMainForm::StorePlacement() {
    TRevizuPreferences& Prefs = GeneralDM->Preferences;
    // The bounds of the normal window, so that a maximised one comes back to them when restored.
    const QRect Bounds = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    Prefs.WindowLeft = Bounds.left();
    Prefs.WindowTop = Bounds.top();
    Prefs.WindowHeight = Bounds.height();
    Prefs.WindowWidth = Bounds.width();
    // 0 normal, 1 minimised, 2 maximised, as RestorePlacement reads them.
    Prefs.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
}

void TMainForm::StorePreferences() {
    TRevizuPreferences& Prefs = GeneralDM->Preferences;
    StorePlacement();
    Prefs.ModulesCollapsed = MainNB->Collapsed();
    // The row is kept, not the measurement; it may be -1 when nothing is selected.
    Prefs.MeasurementsIndex = MeasurementsLB->currentRow();
    Prefs.NavBarSplitter = MainNB->SplitterPosition();
    // Pages not yet made are null and leave their preferences as loaded.
    for (TModulePage* Page : FFormList) {
        if (Page != nullptr)
            Page->StorePreferences();
    }
    // Saving what was never loaded would replace the stored preferences by the defaults.
    if (FLoaded)
        GeneralDM->SavePreferences();
}

void TMainForm::FormDestroy() {
    // Stored before the pages are deleted, since each page stores its own part.
    StorePreferences();
    for (TModulePage*& Page : FFormList) {
        delete Page;
        // Nulled so that later loops over FFormList skip the deleted page.
        Page = nullptr;
    }
}

TModulePage* TMainForm::Page(int I) const {
    // Any number outside 0..MaxModule gives null instead of indexing past FFormList.
    return I >= 0 && I <= MaxModule ? FFormList[static_cast<size_t>(I)] : nullptr;
}

IConversionsPage* TMainForm::ConversionsPage() const {
    // Null until the conversions page has been made, or if the page made there does not implement
    // IConversionsPage.
    return dynamic_cast<IConversionsPage*>(Page(modConversions));
}

TModulePage* TMainForm::CreateModulePage(int I) {
    const TModuleInfo* Info = FindModule(I);
    TModulePage* Page = Info->Create != nullptr
                            ? Info->Create(FormPanel)
                            : new TUnavailablePage(FormPanel, QString::fromUtf8(Info->Caption));
    connect(Page, &TModulePage::PreferencesChanged, this, &TMainForm::UpdatePreferences);
    connect(Page, &TModulePage::LanguageChanged, this, &TMainForm::UpdateLanguage);
    connect(Page, &TModulePage::CloseRequested, this,
            [this] { ShowModule(FPreviousModule != modNone ? FPreviousModule : int(modConversions)); });
    // Only added to the stack; DisplayForm makes it current.
    FormPanel->addWidget(Page);
    DescribeControls(Page);
    return Page;
}

void TMainForm::DisplayForm(int I) {
    const TModuleInfo* Info = FindModule(I);
    // An unlisted number is ignored, so FFormList is only indexed for listed modules.
    if (Info == nullptr)
        return;
    TModulePage*& Page = FFormList[static_cast<size_t>(I)];
    if (Page == nullptr)
        Page = CreateModulePage(I);
    // Showing the current module again keeps the previous one, so closing still goes back past it.
    if (FModules.Current() != I)
        FPreviousModule = FModules.Current();
    FModules.Shown(I);
    FormPanel->setCurrentWidget(Page);
    if (ShowsDecimals(I))
        Page->UpdateDecimals();
    // The control is found by object name among the page's descendants; no match means no focus
    // change.
    if (Info->Focus != nullptr) {
        if (auto* Control = Page->findChild<QWidget*>(QString::fromLatin1(Info->Focus)))
            FocusForTyping(Control);
    }
    // mgMeasurements has no list, so ListOf gives null there. An Item of -1, as for the
    // conversions page, selects nothing.
    if (TPolyList* List = ListOf(Info->Group); List != nullptr && Info->Item >= 0)
        List->SelectRow(Info->Item);
}

void TMainForm::ShowModule(int I) {
    // Release notes go through ShowReleaseNotes so the notes are loaded, not just the page shown.
    if (I == modWhatsNew)
        ShowReleaseNotes();
    else
        DisplayForm(I);
    // The panel, when it was not active, shows the module its group last showed: I.
    MainNB->SetActivePanel(GroupOfModule(I));
}

TPolyList* TMainForm::ListOf(TModuleGroup Group) {
    if (Group == mgMeasurements)
        return nullptr;
    // A panel's index on the bar is its group.
    MainNB->PanelContent(Group);
    // Null until BuildList has stored the group's list.
    return FLists[Group];
}

void TMainForm::ItemClick(TModuleGroup Group, int Row) {
    for (const TNavItemInfo& Item : NavItems()) {
        // Each item of the group is matched by the row of its name, so a row finds its item
        // whatever the list's order.
        if (Item.Group != Group || ListOf(Group)->RowOf(QString::fromLatin1(Item.Name)) != Row)
            continue;
        // Items with no module open their help topic instead of a page.
        if (Item.Module == modWhatsNew)
            ShowReleaseNotes();
        else if (Item.Module != modNone)
            DisplayForm(Item.Module);
        else
            OpenHelp(Item.HelpTopic);
    }
}

void TMainForm::ShowReleaseNotes() {
    DisplayForm(modWhatsNew);
    if (auto* NotesPage = dynamic_cast<TReleaseNotesPage*>(Page(modWhatsNew))) {
        const TRevizuLocations& Locations = GeneralDM->Locations();
        // The notes page gets the notes file found beside the program, along with the folders that
        // were searched.
        NotesPage->ShowNotes(FindBesideProgram(Locations, REVIZU_DATA_DIR, TReleaseNotesPage::NotesFileName),
                             BesideProgramFolders(Locations, REVIZU_DATA_DIR));
    }
}

void TMainForm::OpenHelp(int Topic) {
    GeneralDM->Help().ShowTopic(Topic);
}

void TMainForm::MainNBPanelActivate(int Index) {
    // The bar's panel index is a module group; FModules gives the module that group last showed.
    DisplayForm(FModules.PanelModule(static_cast<TModuleGroup>(Index)));
}

// ---------------------------------------------------------------------------------------------------------
// The measurement list

void TMainForm::MeasurementsLBClick(int Measurement) {
    // Before the conversions page exists there is nothing to load; FormActivate loads the selected
    // measurement when it makes the page.
    if (IConversionsPage* Conversions = ConversionsPage())
        Conversions->LoadUnits(Measurement);
}

IConversionsPage* TMainForm::GoToMeasurement(int Measurement) {
    // Shows the conversions page first, which makes it if needed, so the lookup below finds it.
    ShowModule(modConversions);
    IConversionsPage* Conversions = ConversionsPage();
    if (Conversions == nullptr)
        return nullptr;
    // The list shows the chosen measurement and the page loads its units.
    MeasurementsLB->SelectRow(MeasurementsLB->RowOfMeasurement(Measurement));
    Conversions->LoadUnits(Measurement);
    return Conversions;
}

void TMainForm::QuickUnitChosen(qor::TQORUnitRef Unit) {
    IConversionsPage* Conversions = GoToMeasurement(Unit.Measurement);
    if (Conversions == nullptr)
        return;
    // Into the primary SI unit, where it is listed; the value is typed next.
    if (Conversions->SelectUnits(Unit.Unit, 0) || Conversions->SelectUnits(Unit.Unit, -1))
        ShowQuickAnswer(*Conversions);
    else
        QuickSearch->ShowResult(QString::fromStdString(QuickFindUnitText(GeneralDM->Converter(), Unit)) +
                                QStringLiteral(" is hidden: Show Hidden lists it."));
    // Either way the focus ends in the from field, ready for a value.
    Conversions->FocusFromValue();
}

void TMainForm::QuickConversion(qor::TQORUnitRef From, qor::TQORUnitRef To, const QString& Value) {
    IConversionsPage* Conversions = GoToMeasurement(From.Measurement);
    if (Conversions == nullptr)
        return;
    // Both units must be listed; otherwise the page keeps its units and the focus stays put.
    if (!Conversions->SelectUnits(From.Unit, To.Unit)) {
        QuickSearch->ShowResult(QStringLiteral("A unit of this conversion is hidden: Show Hidden lists it."));
        return;
    }
    // An empty value, from a recent conversion, leaves the page's from text as it was.
    if (!Value.isEmpty())
        Conversions->SetFromText(Value);
    // The answer shows under the search box as well as on the page.
    ShowQuickAnswer(*Conversions);
    Conversions->FocusFromValue();
}

void TMainForm::ShowQuickAnswer(const IConversionsPage& Conversions) {
    const QString Line = Conversions.ConversionLine(false);
    // A from text that does not read (kept as typed) gives no line: an empty answer would say nothing.
    QuickSearch->ShowResult(
        Line.isEmpty() ? QStringLiteral("The From field's text does not read as a value: type one there.")
                       : Line);
}

void TMainForm::UpdateMeasurements() {
    // Refilled from the converter, so the names follow the converter's current language.
    MeasurementsLB->Fill(SortedMeasurementList(GeneralDM->Converter()));
}

// ---------------------------------------------------------------------------------------------------------
// Caption, language and preferences

void TMainForm::UpdateCaption() {
    QString Caption = ProductTitleWithVersion() + QStringLiteral(" - ") +
                      (GeneralDM->Preferences.Language == 1 ? QStringLiteral("English (US)")
                                                            : QStringLiteral("English (International)"));
    // Portable locations add a mark to the title.
    if (GeneralDM->Locations().Portable)
        Caption += QStringLiteral(" [Portable]");
    setWindowTitle(Caption);
}

void TMainForm::UpdateLanguage() {
    // Uses the same rule as the caption: 1 is US English, anything else international.
    GeneralDM->Converter().SetLanguage(GeneralDM->Preferences.Language == 1 ? qor::elEnglishUS
                                                                            : qor::elEnglishInt);
    UpdateCaption();
    UpdateMeasurements();
    IConversionsPage* Conversions = ConversionsPage();
    // During the first run FormActivate reloads the page itself afterwards, so only later language
    // changes reload it here.
    if (FFirstRun || Conversions == nullptr)
        return;
    // Rows are saved before LoadUnits refills the lists with names in the new language, then put
    // back.
    const int From = Conversions->FromRow();
    const int To = Conversions->ToRow();
    Conversions->LoadUnits(MeasurementsLB->SelectedMeasurement());
    Conversions->SetFromRow(From);
    Conversions->SetToRow(To);
    Conversions->UpdateFromValue();
    Conversions->DoConvert();
}

void TMainForm::UpdateNavBar() {
    MainNB->setPalette(GeneralDM->BarPalette());
    MainNB->SetFonts(GeneralDM->Font(), GeneralDM->Font(2));
    // Runs after the bar's palette is set, so the box and its list go back to the application
    // palette.
    QuickSearch->UpdateColours();
}

void TMainForm::UpdatePolyList(TPolyList* PL) {
    PL->setFont(GeneralDM->Font(1));
}

void TMainForm::UpdatePreferences() {
    // HintState 0 turns hints off; any other value turns them on.
    GeneralDM->HintCtrl().SetEnabled(GeneralDM->Preferences.HintState != 0);
    setFont(GeneralDM->Font());
    MeasurementsLB->setFont(GeneralDM->Font());
    UpdateNavBar();
    for (TPolyList* List : FLists) {
        // Lists not yet built are null; BuildList gives them their font through UpdatePolyList
        // when they are made.
        if (List != nullptr)
            UpdatePolyList(List);
    }
    MeasurementsLB->UpdateColours();
    for (TModulePage* Page : FFormList) {
        // Pages not yet made are null and are skipped.
        if (Page != nullptr)
            Page->UpdatePreferences();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Events

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event) {
    const bool Override = Event->type() == QEvent::ShortcutOverride;
    if (!Override && Event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(Watched, Event);
    // The window sees every key of its own controls first.
    const auto* Widget = qobject_cast<QWidget*>(Watched);
    // Keys of other windows, such as dialogs, go on untouched.
    if (Widget == nullptr || Widget->window() != this)
        return false;
    const auto* Key = static_cast<QKeyEvent*>(Event);
    // Claimed before Qt's own shortcuts (mnemonics) take the key, which then arrives as a key press.
    if (Override ? !IsShortcut(Key) : !FormKeyDown(Key))
        return false;
    // Accepted so that a claimed key is not taken as a shortcut and comes back as a key press for
    // FormKeyDown.
    Event->accept();
    return true;
}

} // namespace revizu
