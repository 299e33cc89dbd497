// The keyboard of the main window, with real key events: the keys of the whole window, the keys of each
// page pressing or dropping the page's buttons, and keys that match nothing because a modifier is extra,
// the module is another or the button is not shown.
#include "General.ConversionsPage.h"
#include "General.Help.h"
#include "General.HelpForm.h"
#include "General.ModulePage.h"
#include "Main.NavBar.h"
#include "Main.PolyList.h"
#include "QtTestSupport.h"
#include "ShellFixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using namespace revizu;
using namespace revizu::test;

namespace {

// A field that counts the keys, other than modifiers, that reach it.
class TTypingField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Each test sends one key click and then reads this count: 0 means the window or the page took
    // the key before the field saw it, and 1 means the key reached the field once.
    int Keys = 0;

protected:
    void keyPressEvent(QKeyEvent* Event) override {
        // The modifier keys themselves come first, as on a keyboard: they are not the key.
        const int Key = Event->key();
        if (Key != Qt::Key_Control && Key != Qt::Key_Shift && Key != Qt::Key_Alt && Key != Qt::Key_Meta)
            ++Keys;
        // The base handler still runs, so the field keeps its usual editing while the count is
        // taken.
        QLineEdit::keyPressEvent(Event);
    }
};

// A page shown with a button called Name and a field that has the focus.
struct TPageWithButton {
    QPushButton* Button;
    TTypingField* Field;
};

// Keys go to the focused widget, as from a real keyboard. When no widget has the focus, they go to
// the main window.
QWidget* Focused(TMainForm& Main) {
    QWidget* Focus = QApplication::focusWidget();
    return Focus != nullptr ? Focus : &Main;
}

// Creates a page with a button and a focused field, so each key test starts from a page a user is
// typing in.
TPageWithButton ShowWithButton(TMainForm& Main, int Module, const char* Name) {
    // The module is shown first, before the page is taken and the button and field are parented to
    // it.
    Main.ShowModule(Module);
    TModulePage* Page = Main.Page(Module);
    auto* Button = new QPushButton(QString::fromLatin1(Name), Page);
    // The object name is set to the same name the data rows give in their Button column, such as
    // SaveBtn or LogBtn.
    Button->setObjectName(QString::fromLatin1(Name));
    Button->show();
    auto* Field = new TTypingField(Page);
    Field->show();
    // The field takes the focus last, so a key sent to it starts where the user's typing is.
    Field->setFocus();
    return {Button, Field};
}

} // namespace

class KeysTest : public TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void windowKeysShowTheirPanelAndFocusItsList_data();
    void windowKeysShowTheirPanelAndFocusItsList();
    void f10OnTheInformationPageOnlySelectsItsItem();
    void altMOnTheConversionsPageOnlyMovesTheFocus();
    void helpKeysSelectTheirItemAndOpenTheirTopic_data();
    void helpKeysSelectTheirItemAndOpenTheirTopic();
    void pageKeysPressThePagesButtonAndAreConsumed_data();
    void pageKeysPressThePagesButtonAndAreConsumed();
    void keysThatMatchNothingReachTheFocusedControl_data();
    void keysThatMatchNothingReachTheFocusedControl();
    void aDropKeyOpensTheButtonsMenu();
    void aWindowKeyOpensACollapsedBar();
};

// Replaces the fixture per test row. A release notes file is written into the program folder
// before Start, so Shift+F9 has notes to show. A failing open fails the row here.
void KeysTest::init() {
    F = std::make_unique<TShellFixture>();
    // Release notes beside the program.
    QFile Notes(QString::fromStdString(F->Locations.ProgramFolder) + QStringLiteral("whatsnew.txt"));
    QVERIFY(Notes.open(QIODevice::WriteOnly));
    Notes.write("Release notes of the test\n");
}

void KeysTest::windowKeysShowTheirPanelAndFocusItsList_data() {
    QTest::addColumn<int>("Key");
    QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
    QTest::addColumn<int>("Module");
    QTest::addColumn<int>("Panel");
    QTest::addColumn<QString>("Focus");
    QTest::newRow("Alt+O the tools") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier)
                                     << int(modAWG) << int(mgTools) << "ToolsPL";
    QTest::newRow("Alt+S the setup") << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::AltModifier)
                                     << int(modPrefUI) << int(mgSetup) << "SetupPL";
    QTest::newRow("Alt+I the information") << int(Qt::Key_I) << Qt::KeyboardModifiers(Qt::AltModifier)
                                           << int(modInfo) << int(mgInfo) << "InfoPL";
    QTest::newRow("F10 the information page")
        << int(Qt::Key_F10) << Qt::KeyboardModifiers() << int(modInfo) << int(mgInfo) << "InfoPL";
    QTest::newRow("Shift+F9 the release notes") << int(Qt::Key_F9) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                << int(modWhatsNew) << int(mgInfo) << "InfoPL";
    // Alt+M must still match when the keypad modifier comes with it, unlike the extra Ctrl or
    // Shift in the rows that match nothing.
    QTest::newRow("Alt+M the measurements, keypad modifier aside")
        << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::AltModifier | Qt::KeypadModifier)
        << int(modConversions) << int(mgMeasurements) << "MeasurementsLB";
}

void KeysTest::windowKeysShowTheirPanelAndFocusItsList() {
    QFETCH(int, Key);
    QFETCH(Qt::KeyboardModifiers, Modifiers);
    QFETCH(int, Module);
    QFETCH(int, Panel);
    QFETCH(QString, Focus);
    TMainForm& Main = F->Start();
    // From another panel, so that the key has something to change.
    Main.ShowModule(Module == modAWG ? modInfo : modAWG);
    QTest::keyClick(Focused(Main), Qt::Key(Key), Modifiers);
    QCOMPARE(Main.CurrentModule(), Module);
    QCOMPARE(Main.MainNB->ActivePanel(), Panel);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), Focus);
    // Shift+F9 shows the release notes on the information panel with row 1 of its list selected.
    if (Module == modWhatsNew)
        QCOMPARE(Main.InfoPL()->currentRow(), 1);
}

// The first F10 shows the information page. Row 3 is then selected by hand, and a second F10 must
// keep the same page object and only set the selection back to row 0.
void KeysTest::f10OnTheInformationPageOnlySelectsItsItem() {
    TMainForm& Main = F->Start();
    QTest::keyClick(&Main, Qt::Key_F10);
    TModulePage* Info = Main.Page(modInfo);
    QVERIFY(Info);
    Main.InfoPL()->SelectRow(3);
    QTest::keyClick(Focused(Main), Qt::Key_F10);
    QCOMPARE(Main.Page(modInfo), Info);
    QCOMPARE(Main.InfoPL()->currentRow(), 0);
    QCOMPARE(Main.CurrentModule(), int(modInfo));
}

void KeysTest::altMOnTheConversionsPageOnlyMovesTheFocus() {
    TMainForm& Main = F->Start();
    TModulePage* Conversions = Main.Page(modConversions);
    // A row other than the default is set, so a rebuilt or reset page would show a different
    // FromRow after Alt+M.
    Main.ConversionsPage()->SetFromRow(4);
    QTest::keyClick(Focused(Main), Qt::Key_M, Qt::AltModifier);
    QCOMPARE(Main.Page(modConversions), Conversions);
    QCOMPARE(Main.ConversionsPage()->FromRow(), 4);
    QCOMPARE(QApplication::focusWidget(), Main.MeasurementsLB);
}

void KeysTest::helpKeysSelectTheirItemAndOpenTheirTopic_data() {
    QTest::addColumn<int>("Key");
    QTest::addColumn<int>("Row");
    QTest::addColumn<int>("Topic");
    // Each Alt key selects a row of the information list and opens the help form at that topic
    // number.
    QTest::newRow("Alt+U units") << int(Qt::Key_U) << 3 << 10450;
    QTest::newRow("Alt+F1 help system") << int(Qt::Key_F1) << 4 << 9000;
    QTest::newRow("Alt+F2 significant figures") << int(Qt::Key_F2) << 2 << 10700;
}

void KeysTest::helpKeysSelectTheirItemAndOpenTheirTopic() {
    QFETCH(int, Key);
    QFETCH(int, Row);
    QFETCH(int, Topic);
    TMainForm& Main = F->Start();
    QTest::keyClick(Focused(Main), Qt::Key(Key), Qt::AltModifier);
    QCOMPARE(Main.MainNB->ActivePanel(), int(mgInfo));
    QCOMPARE(Main.InfoPL()->currentRow(), Row);
    THelpForm* Help = F->DM->Help().Form();
    QVERIFY(Help && Help->isVisible());
    QCOMPARE(Help->Topic(), Topic);
    // The help form is closed so it does not stay visible into the next row.
    Help->close();
}

void KeysTest::pageKeysPressThePagesButtonAndAreConsumed_data() {
    QTest::addColumn<int>("Module");
    QTest::addColumn<QString>("Button");
    QTest::addColumn<int>("Key");
    QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
    const Qt::KeyboardModifiers Ctrl(Qt::ControlModifier);
    const Qt::KeyboardModifiers Alt(Qt::AltModifier);
    // The same letter can mean different buttons depending on the page and the modifier. Ctrl+C
    // copies on the paper sizes, while Alt+C presses the conservative button on the printing page.
    QTest::newRow("Ctrl+S saves on the interface page")
        << int(modPrefUI) << "SaveBtn" << int(Qt::Key_S) << Ctrl;
    QTest::newRow("Alt+F factory on the interface page")
        << int(modPrefUI) << "FactoryBtn" << int(Qt::Key_F) << Alt;
    QTest::newRow("Ctrl+R restores on the tool-tip page")
        << int(modPrefHints) << "RestoreBtn" << int(Qt::Key_R) << Ctrl;
    QTest::newRow("Alt+C conservative on the printing page")
        << int(modPrefPrinting) << "ConservativeBtn" << int(Qt::Key_C) << Alt;
    QTest::newRow("Ctrl+C copies on the paper sizes")
        << int(modPaperSizes) << "CopyBtn" << int(Qt::Key_C) << Ctrl;
    QTest::newRow("Alt+L clears the sphere") << int(modSphereCalc) << "ClearBtn" << int(Qt::Key_L) << Alt;
    QTest::newRow("F2 logs a conversion")
        << int(modConversions) << "LogBtn" << int(Qt::Key_F2) << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+F10 searches the to grid")
        << int(modConversions) << "ToSearchBtn" << int(Qt::Key_F10) << Ctrl;
    QTest::newRow("Alt+F3 deletes a log line")
        << int(modConversions) << "DelLogLine" << int(Qt::Key_F3) << Alt;
}

void KeysTest::pageKeysPressThePagesButtonAndAreConsumed() {
    QFETCH(int, Module);
    QFETCH(QString, Button);
    QFETCH(int, Key);
    QFETCH(Qt::KeyboardModifiers, Modifiers);
    TMainForm& Main = F->Start();
    const TPageWithButton Page = ShowWithButton(Main, Module, Button.toLatin1().constData());
    QSignalSpy Clicked(Page.Button, &QPushButton::clicked);
    // The key goes to the field, not the window. A match must click the button once, move the
    // focus to it, and keep the key from the field, so the field's count stays 0.
    QTest::keyClick(Page.Field, Qt::Key(Key), Modifiers);
    QCOMPARE(Clicked.count(), 1);
    QCOMPARE(QApplication::focusWidget(), Page.Button);
    QCOMPARE(Page.Field->Keys, 0);
}

void KeysTest::keysThatMatchNothingReachTheFocusedControl_data() {
    QTest::addColumn<int>("Module");
    QTest::addColumn<QString>("Button");
    QTest::addColumn<int>("Key");
    QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
    QTest::addColumn<bool>("Hidden");
    // The first row adds Shift and Alt to a Ctrl+C that would otherwise match. The second uses a
    // module without that key. The third hides the button. The fourth uses a modifier with no menu
    // to drop.
    QTest::newRow("Ctrl+Alt+Shift+C has a modifier too many")
        << int(modConversions) << "CopyBtn" << int(Qt::Key_C)
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << false;
    QTest::newRow("Ctrl+C on a calculator page") << int(modCircleCalc) << "CopyBtn" << int(Qt::Key_C)
                                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("F2 while the log is hidden")
        << int(modConversions) << "LogBtn" << int(Qt::Key_F2) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Alt+C with no menu to drop") << int(modConversions) << "CopyBtn" << int(Qt::Key_C)
                                                << Qt::KeyboardModifiers(Qt::AltModifier) << false;
}

void KeysTest::keysThatMatchNothingReachTheFocusedControl() {
    QFETCH(int, Module);
    QFETCH(QString, Button);
    QFETCH(int, Key);
    QFETCH(Qt::KeyboardModifiers, Modifiers);
    QFETCH(bool, Hidden);
    TMainForm& Main = F->Start();
    const TPageWithButton Page = ShowWithButton(Main, Module, Button.toLatin1().constData());
    // Only the "log is hidden" row hides the button. A key that would match a hidden button must
    // fall through to the field.
    Page.Button->setVisible(!Hidden);
    QSignalSpy Clicked(Page.Button, &QPushButton::clicked);
    QTest::keyClick(Page.Field, Qt::Key(Key), Modifiers);
    QCOMPARE(Clicked.count(), 0);
    // Exactly one count shows the key passed through to the focused field unchanged.
    QCOMPARE(Page.Field->Keys, 1);
}

void KeysTest::aDropKeyOpensTheButtonsMenu() {
    TMainForm& Main = F->Start();
    const TPageWithButton Page = ShowWithButton(Main, modConversions, "SwapBtn");
    // QPushButton::setMenu does not take ownership, so the menu lives on the stack. It is closed
    // at the end of the test.
    QMenu Menu;
    Menu.addAction(QStringLiteral("Swap Units Only"));
    Page.Button->setMenu(&Menu);
    QSignalSpy Clicked(Page.Button, &QPushButton::clicked);
    // Shift+F3 is the drop form of the swap key. The focus goes to the button and its menu opens,
    // with no click.
    QTest::keyClick(Page.Field, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Page.Button);
    // Polls rather than checking once, so the menu may appear after the key event has returned.
    QTRY_VERIFY(Menu.isVisible());
    QCOMPARE(Clicked.count(), 0);
    QCOMPARE(Page.Field->Keys, 0);
    Menu.close();
}

void KeysTest::aWindowKeyOpensACollapsedBar() {
    TMainForm& Main = F->Start();
    // The key is sent to the main window itself while the bar is collapsed. Alt+S must both expand
    // the bar and put the focus on the setup list.
    Main.MainNB->SetCollapsed(true);
    QTest::keyClick(&Main, Qt::Key_S, Qt::AltModifier);
    QVERIFY(!Main.MainNB->Collapsed());
    QCOMPARE(QApplication::focusWidget(), Main.SetupPL());
}

REVIZU_TEST_CLASS(KeysTest);
#include "KeysTest.moc"
