// The keyboard of the main window: the keys of the whole window, then the keys of the current page. A key
// matches only with exactly its modifiers (the keypad's aside), and every key handled is consumed.
#include "Main.h"

#include "General.DM.h"
#include "General.Help.h"
#include "General.HelpTopics.h"
#include "General.ModulePage.h"
#include "Main.MeasurementList.h"
#include "Main.NavBar.h"
#include "Main.PolyList.h"
#include "Main.QuickSearch.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <array>

namespace revizu {

struct TWindowKey {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    void (TMainForm::*Action)();
};

// What a key of the current page acts on: a button to press or to drop, or a menu entry to trigger.
struct TModuleKeyTarget {
    QAbstractButton* Button = nullptr;
    QAction* Item = nullptr;
    bool Drop = false;

    bool Found() const { return Button != nullptr || Item != nullptr; }
};

namespace {

enum TKeyAction { kaPress, kaDrop, kaItem };

// A key of the pages of some modules: press a button (focus it, then click it), drop it (focus it and
// open its menu), or trigger a menu item (an action of that name), the focus staying where it is.
struct TModuleKey {
    std::array<int, 3> Modules; // 0: no further module
    int Key;
    Qt::KeyboardModifiers Modifiers;
    TKeyAction Action;
    const char* Control;
};

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers CtrlAlt = Qt::ControlModifier | Qt::AltModifier;

constexpr std::array<int, 3> Prefs{modPrefHints, modPrefPrinting, modPrefUpdates};
constexpr std::array<int, 3> Tables{modAWG, modPrefixes, modPaperSizes};
constexpr std::array<int, 3> Gauges{modAWG, 0, 0};
constexpr std::array<int, 3> Geometry{modCircleCalc, modSphereCalc, 0};
constexpr std::array<int, 3> UI{modPrefUI, 0, 0};
constexpr std::array<int, 3> Conv{modConversions, 0, 0};

const TModuleKey ModuleKeys[] = {
    {UI, Qt::Key_R, Ctrl, kaPress, "RestoreBtn"},        {UI, Qt::Key_S, Ctrl, kaPress, "SaveBtn"},
    {UI, Qt::Key_F, Alt, kaPress, "FactoryBtn"},         {Prefs, Qt::Key_R, Ctrl, kaPress, "RestoreBtn"},
    {Prefs, Qt::Key_S, Ctrl, kaPress, "SaveBtn"},        {Prefs, Qt::Key_C, Alt, kaPress, "ConservativeBtn"},
    {Prefs, Qt::Key_F, Alt, kaPress, "FactoryBtn"},      {Tables, Qt::Key_C, Ctrl, kaPress, "CopyBtn"},
    {Geometry, Qt::Key_L, Alt, kaPress, "ClearBtn"},     {Conv, Qt::Key_F2, None, kaPress, "LogBtn"},
    {Conv, Qt::Key_F3, None, kaPress, "ClearLogBtn"},    {Conv, Qt::Key_F4, None, kaPress, "CopyLogBtn"},
    {Conv, Qt::Key_F5, None, kaPress, "SaveLogBtn"},     {Conv, Qt::Key_F6, None, kaPress, "PrintLogBtn"},
    {Conv, Qt::Key_F7, None, kaPress, "CommentsLogBtn"}, {Conv, Qt::Key_F8, None, kaPress, "HideLogBtn"},
    {Conv, Qt::Key_F2, Shift, kaDrop, "LogBtn"},         {Conv, Qt::Key_F3, Shift, kaDrop, "SwapBtn"},
    {Conv, Qt::Key_C, Ctrl, kaPress, "CopyBtn"},         {Conv, Qt::Key_F1, Ctrl, kaPress, "UnitHelpBtn"},
    {Conv, Qt::Key_F2, Ctrl, kaPress, "CalcBtn"},        {Conv, Qt::Key_F3, Ctrl, kaPress, "SwapBtn"},
    {Conv, Qt::Key_F4, Ctrl, kaPress, "ResetScaleBtn"},  {Conv, Qt::Key_F5, Ctrl, kaPress, "FromSIBtn"},
    {Conv, Qt::Key_F6, Ctrl, kaPress, "ToSIBtn"},        {Conv, Qt::Key_F7, Ctrl, kaPress, "FromHideBtn"},
    {Conv, Qt::Key_F8, Ctrl, kaPress, "ToHideBtn"},      {Conv, Qt::Key_F9, Ctrl, kaPress, "FromSearchBtn"},
    {Conv, Qt::Key_F10, Ctrl, kaPress, "ToSearchBtn"},   {Conv, Qt::Key_C, Alt, kaDrop, "CopyBtn"},
    {Conv, Qt::Key_E, Alt, kaPress, "EditHideBtn"},      {Conv, Qt::Key_H, Alt, kaPress, "ToggleHideBtn"},
    {Conv, Qt::Key_L, Alt, kaPress, "ClearBtn"},         {Conv, Qt::Key_T, Alt, kaPress, "ShowAbbrevBtn"},
    {Conv, Qt::Key_F3, Alt, kaPress, "DelLogLine"},      {Gauges, Qt::Key_H, Alt, kaPress, "HideMCMBtn"},
    {Conv, Qt::Key_C, CtrlShift, kaItem, "ResultItem"},  {Conv, Qt::Key_C, CtrlAlt, kaItem, "FullResultItem"},
};

bool InModules(const std::array<int, 3>& Modules, int Module) {
    for (const int M : Modules) {
        if (M != 0 && M == Module)
            return true;
    }
    return false;
}

// The modifiers that count: the keypad's says only where the key is.
Qt::KeyboardModifiers Modifiers(const QKeyEvent* Event) {
    return Event->modifiers() & ~Qt::KeypadModifier;
}

QMenu* MenuOf(const QAbstractButton* Button) {
    if (const auto* Tool = qobject_cast<const QToolButton*>(Button))
        return Tool->menu();
    if (const auto* Push = qobject_cast<const QPushButton*>(Button))
        return Push->menu();
    return nullptr;
}

} // namespace

const TWindowKey* TMainForm::FindWindowKey(int Key, Qt::KeyboardModifiers Modifiers) {
    static const std::array<TWindowKey, 10> WindowKeys = {{
        {Qt::Key_F10, None, &TMainForm::KeyInfo},
        {Qt::Key_F9, Shift, &TMainForm::KeyWhatsNew},
        {Qt::Key_I, Alt, &TMainForm::KeyInfoPanel},
        {Qt::Key_M, Alt, &TMainForm::KeyMeasurements},
        {Qt::Key_F, Ctrl, &TMainForm::KeyQuickSearch},
        {Qt::Key_O, Alt, &TMainForm::KeyTools},
        {Qt::Key_S, Alt, &TMainForm::KeySetup},
        {Qt::Key_U, Alt, &TMainForm::KeyUnitsHelp},
        {Qt::Key_F1, Alt, &TMainForm::KeyHelpSystem},
        {Qt::Key_F2, Alt, &TMainForm::KeySigFigHelp},
    }};
    for (const TWindowKey& Entry : WindowKeys) {
        if (Entry.Key == Key && Entry.Modifiers == Modifiers)
            return &Entry;
    }
    return nullptr;
}

TModuleKeyTarget TMainForm::FindModuleKey(int Key, Qt::KeyboardModifiers Modifiers) const {
    const TModulePage* Current = Page(CurrentModule());
    if (Current == nullptr)
        return {};
    for (const TModuleKey& Entry : ModuleKeys) {
        if (Entry.Key != Key || Entry.Modifiers != Modifiers || !InModules(Entry.Modules, CurrentModule()))
            continue;
        if (Entry.Action == kaItem) {
            auto* Item = Current->findChild<QAction*>(QString::fromLatin1(Entry.Control));
            return Item != nullptr && Item->isEnabled() ? TModuleKeyTarget{.Item = Item} : TModuleKeyTarget{};
        }
        // A button the page does not show (the log's while the log is hidden) takes no key.
        QAbstractButton* Button = Current->Button(Entry.Control);
        if (Button == nullptr || !Button->isVisibleTo(Current) || !Button->isEnabled())
            return {};
        if (Entry.Action == kaDrop && MenuOf(Button) == nullptr)
            return {};
        return {.Button = Button, .Drop = Entry.Action == kaDrop};
    }
    return {};
}

bool TMainForm::IsShortcut(const QKeyEvent* Event) const {
    return FindWindowKey(Event->key(), Modifiers(Event)) != nullptr ||
           FindModuleKey(Event->key(), Modifiers(Event)).Found();
}

bool TMainForm::FormKeyDown(const QKeyEvent* Event) {
    if (const TWindowKey* Entry = FindWindowKey(Event->key(), Modifiers(Event))) {
        (this->*Entry->Action)();
        return true;
    }
    const TModuleKeyTarget Target = FindModuleKey(Event->key(), Modifiers(Event));
    if (Target.Item != nullptr) {
        Target.Item->trigger();
        return true;
    }
    QAbstractButton* Button = Target.Button;
    if (Button == nullptr)
        return false;
    Button->setFocus(Qt::ShortcutFocusReason);
    if (Target.Drop) {
        // After the key has been dealt with: the menu runs an event loop of its own.
        QMetaObject::invokeMethod(
            Button, [Button] { MenuOf(Button)->popup(Button->mapToGlobal(QPoint(0, Button->height()))); },
            Qt::QueuedConnection);
    } else {
        Button->click();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// The keys of the whole window

void TMainForm::ActivatePanel(TModuleGroup Group) {
    MainNB->SetActivePanel(Group);
}

void TMainForm::FocusList(QWidget* List) {
    // A list of a collapsed bar cannot take the focus: the bar opens for it.
    MainNB->SetCollapsed(false);
    List->setFocus(Qt::ShortcutFocusReason);
}

void TMainForm::KeyInfo() {
    if (CurrentModule() == modInfo) {
        InfoPL()->SelectRow(InfoPL()->RowOf(QStringLiteral("InfoBtn")));
    } else {
        ActivatePanel(mgInfo);
        DisplayForm(modInfo);
    }
    FocusList(InfoPL());
}

void TMainForm::KeyWhatsNew() {
    if (CurrentModule() == modWhatsNew) {
        InfoPL()->SelectRow(InfoPL()->RowOf(QStringLiteral("WhatsNewBtn")));
    } else {
        ActivatePanel(mgInfo);
        ShowReleaseNotes();
    }
    FocusList(InfoPL());
}

void TMainForm::KeyInfoPanel() {
    ActivatePanel(mgInfo);
    FocusList(InfoPL());
}

void TMainForm::KeyMeasurements() {
    if (CurrentModule() != modConversions) {
        ActivatePanel(mgMeasurements);
        DisplayForm(modConversions);
    }
    FocusList(MeasurementsLB);
}

void TMainForm::KeyQuickSearch() {
    // The box is above the measurement list: that panel opens for it, whatever page is on show.
    ActivatePanel(mgMeasurements);
    MainNB->SetCollapsed(false);
    QuickSearch->FocusSearch();
}

void TMainForm::KeyTools() {
    ActivatePanel(mgTools);
    FocusList(ToolsPL());
}

void TMainForm::KeySetup() {
    ActivatePanel(mgSetup);
    FocusList(SetupPL());
}

void TMainForm::HelpItem(int Row, int Topic) {
    ActivatePanel(mgInfo);
    FocusList(InfoPL());
    InfoPL()->SelectRow(Row);
    OpenHelp(Topic);
}

void TMainForm::KeyUnitsHelp() {
    HelpItem(InfoPL()->RowOf(QStringLiteral("UnitHelpBtn")), htUnits);
}

void TMainForm::KeyHelpSystem() {
    HelpItem(InfoPL()->RowOf(QStringLiteral("HelpBtn")), htContents);
}

void TMainForm::KeySigFigHelp() {
    HelpItem(InfoPL()->RowOf(QStringLiteral("SigFigBtn")), htSignificantFigures);
}

} // namespace revizu
