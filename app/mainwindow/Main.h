// The main window: the navigation bar (measurements, tools, setup, information) beside the module panel
// that shows one module page at a time. It owns the pages it has created, the measurement list, the
// caption, the keyboard shortcuts of every page and the saving of its own placement.
#pragma once

#include "General.DS.h"
#include "QOR.Conversion.Matcher.h"

#include <QMainWindow>

#include <array>

class QAbstractButton;
class QKeyEvent;
class QStackedWidget;

namespace revizu {

class IConversionsPage;
struct TModuleKeyTarget;
struct TWindowKey;
class TModulePage;
class TNavBar;
class TMeasurementList;
class TPolyList;
class TQuickSearch;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The designed client area.
    static constexpr QSize DesignSize{1076, 574};
    static constexpr QSize MinimumSize{800, 500};

    explicit TMainForm(QWidget* Parent = nullptr);
    // Stores and saves the preferences (StorePreferences), then frees the pages in module-number order.
    ~TMainForm() override;

    // The rest of the start-up, once the window exists: the preferences, the language, the placement, the
    // conversions page with the stored measurement and rows. Runs once; later calls do nothing.
    void FormActivate();
    // Copies what the window and its pages keep (placement, measurement, rows) into the preferences and
    // saves them into the store's memory copy (not when the start-up never loaded them). Reads the windows
    // without asking the display anything, so it also serves when the display is gone.
    void StorePreferences();
    bool FirstRun() const { return FFirstRun; }

    // Shows module I, creating its page the first time.
    void DisplayForm(int I);
    // Shows module I with its panel active on the navigation bar.
    void ShowModule(int I);
    int CurrentModule() const { return FModules.Current(); }
    // The page of module I, or null before it was first shown.
    TModulePage* Page(int I) const;
    IConversionsPage* ConversionsPage() const;

    void UpdateCaption();
    void UpdateLanguage();
    void UpdateMeasurements();
    void UpdateNavBar();
    void UpdatePolyList(TPolyList* PL);
    void UpdatePreferences();

    // Routes a key of this window before the focused control sees it; true when it was a shortcut (it is
    // then consumed).
    bool FormKeyDown(const QKeyEvent* Event);
    // Whether Event is a shortcut of this window in its current state.
    bool IsShortcut(const QKeyEvent* Event) const;

    TNavBar* MainNB = nullptr;
    TMeasurementList* MeasurementsLB = nullptr;
    TQuickSearch* QuickSearch = nullptr;
    QStackedWidget* FormPanel = nullptr;
    // The lists of the tools, setup and information panels, each built when first needed (its panel
    // shown, a key for it, a page of its group shown).
    TPolyList* ToolsPL() { return ListOf(mgTools); }
    TPolyList* SetupPL() { return ListOf(mgSetup); }
    TPolyList* InfoPL() { return ListOf(mgInfo); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormCreate();
    void FormDestroy();
    void BuildNavBar();
    void RestorePlacement();
    void StorePlacement();
    TModulePage* CreateModulePage(int I);
    // The list of Group's panel (null for the measurements), built now when it was not yet.
    TPolyList* ListOf(TModuleGroup Group);
    TPolyList* BuildList(TModuleGroup Group);
    void ItemClick(TModuleGroup Group, int Row);
    void MainNBPanelActivate(int Index);
    void MeasurementsLBClick(int Measurement);
    // The quick search: the conversions page on the measurement of a unit found, with the unit selected.
    IConversionsPage* GoToMeasurement(int Measurement);
    void QuickUnitChosen(qor::TQORUnitRef Unit);
    void QuickConversion(qor::TQORUnitRef From, qor::TQORUnitRef To, const QString& Value);
    // The page's conversion as the quick search's answer, or why there is none.
    void ShowQuickAnswer(const IConversionsPage& Conversions);
    void ShowReleaseNotes();
    void OpenHelp(int Topic);
    // The window key or the current page's key for Key with exactly Modifiers; null when there is none.
    static const TWindowKey* FindWindowKey(int Key, Qt::KeyboardModifiers Modifiers);
    TModuleKeyTarget FindModuleKey(int Key, Qt::KeyboardModifiers Modifiers) const;

    // The keys of the whole window.
    void KeyInfo();
    void KeyWhatsNew();
    void KeyInfoPanel();
    void KeyMeasurements();
    void KeyQuickSearch();
    void KeyTools();
    void KeySetup();
    void KeyUnitsHelp();
    void KeyHelpSystem();
    void KeySigFigHelp();
    void ActivatePanel(TModuleGroup Group);
    void FocusList(QWidget* List);
    void HelpItem(int Row, int Topic);

    bool FFirstRun = true;
    bool FLoaded = false; // the preferences were loaded, so there is something to save
    int FPreviousModule = modNone;
    TModuleState FModules;
    std::array<TModulePage*, MaxModule + 1> FFormList{};
    // The panel lists built so far, by group.
    std::array<TPolyList*, ModuleGroupCount> FLists{};
};

} // namespace revizu
