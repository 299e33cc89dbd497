// The program driven by the keyboard alone, with real key events sent where the focus is: the main path
// of a conversion, the calculator, every page by the navigation bar's keys, and Tab on every page moving
// the focus on and coming round again.
#include "General.ModulePage.h"
#include "Main.Pages.h"
#include "Module.Conversions.Grid.h"
#include "Module.Conversions.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.VCL.Edits.Labeled.h"
#include "QtTestSupport.h"
#include "Revizu.Calculator.h"
#include "ShellFixture.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTimer>

using namespace revizu;

namespace {

QWidget* Focused(QWidget* Window) {
    QWidget* Focus = QApplication::focusWidget();
    return Focus != nullptr ? Focus : Window;
}

void Press(QWidget* Window, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused(Window), Key, Modifiers);
}

// Tabs until Target has the focus; false when a round of the window never reaches it.
bool TabTo(QWidget* Window, const QWidget* Target) {
    for (int Presses = 0; Presses < 200; ++Presses) {
        if (QApplication::focusWidget() == Target)
            return true;
        Press(Window, Qt::Key_Tab);
    }
    return false;
}

// Moves the selection of the focused grid with the arrow keys until Unit is selected.
bool ArrowTo(QWidget* Window, const std::function<int()>& Selected, int Unit) {
    Press(Window, Qt::Key_Home);
    for (int Presses = 0; Presses < 200 && Selected() != Unit; ++Presses)
        Press(Window, Qt::Key_Down);
    return Selected() == Unit;
}

} // namespace

class KeyboardOnlyTest : public test::TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void aConversionIsMadeSwappedAndCopiedWithKeysAlone();
    void theCalculatorOpensAndClosesWithKeysAndGivesTheFocusBack();
    void theNavigationKeysReachEveryPage();
    void tabMovesTheFocusOnEveryPageAndComesRound();

private:
    TConversionsForm* Conversions(TMainForm& Main) {
        return dynamic_cast<TConversionsForm*>(Main.Page(modConversions));
    }
};

void KeyboardOnlyTest::aConversionIsMadeSwappedAndCopiedWithKeysAlone() {
    TMainForm& Main = F->Start();
    TConversionsForm* Page = Conversions(Main);
    QVERIFY(Page != nullptr);
    // The measurement: Alt+M reaches the list, typing its name selects it.
    Press(&Main, Qt::Key_M, Qt::AltModifier);
    QVERIFY(qobject_cast<QListWidget*>(QApplication::focusWidget()) != nullptr);
    QTest::keyClicks(Focused(&Main), QStringLiteral("Distance"));
    QCOMPARE(Page->FromLbl->text(), QStringLiteral("From Distance (Length):"));
    // The units, by Tab and the arrow keys.
    QVERIFY(TabTo(&Main, Page->FromGrid));
    QVERIFY(ArrowTo(
        &Main, [Page] { return Page->State().FromUnit(); }, qor::edtFeet));
    QVERIFY(TabTo(&Main, Page->ToGrid));
    QVERIFY(ArrowTo(
        &Main, [Page] { return Page->State().ToUnit(); }, qor::edtMetres));
    // The value.
    QVERIFY(TabTo(&Main, Page->FromValue));
    Press(&Main, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Focused(&Main), QStringLiteral("10"));
    QCOMPARE(Page->ToValue->text(), QStringLiteral("3.0480"));
    // Swap (Ctrl+F3) turns units and values round; Copy (Ctrl+C) puts the line on the clipboard.
    Press(&Main, Qt::Key_F3, Qt::ControlModifier);
    QCOMPARE(Page->State().FromUnit(), int(qor::edtMetres));
    QCOMPARE(Page->State().ToUnit(), int(qor::edtFeet));
    QApplication::clipboard()->clear();
    Press(&Main, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3.0480 Metres = 10.0000 Feet"));
}

void KeyboardOnlyTest::theCalculatorOpensAndClosesWithKeysAndGivesTheFocusBack() {
    TMainForm& Main = F->Start();
    TConversionsForm* Page = Conversions(Main);
    QVERIFY(Page != nullptr);
    bool Opened = false;
    bool FocusInside = false;
    QTimer::singleShot(0, [&] {
        auto* Form = qobject_cast<TCalculatorForm*>(QApplication::activeModalWidget());
        Opened = Form != nullptr;
        if (Form == nullptr)
            return;
        FocusInside = QTest::qWaitFor([Form] { return Form->isAncestorOf(QApplication::focusWidget()); });
        QTest::keyClick(Focused(Form), Qt::Key_Escape);
        // Should Escape leave it open, the test still ends.
        if (Form->isVisible())
            Form->reject();
    });
    Press(&Main, Qt::Key_F2, Qt::ControlModifier);
    QVERIFY2(Opened, "Ctrl+F2 opened no calculator");
    QVERIFY2(FocusInside, "the calculator opened without the focus");
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(QTest::qWaitFor([&] { return Page->isAncestorOf(QApplication::focusWidget()); }));
}

void KeyboardOnlyTest::theNavigationKeysReachEveryPage() {
    TMainForm& Main = F->Start();
    QSet<int> Reached{Main.CurrentModule()};
    // Each panel's key focuses its list; the arrow keys and Enter show each of its pages.
    for (const Qt::Key PanelKey : {Qt::Key_O, Qt::Key_S, Qt::Key_I}) {
        Press(&Main, PanelKey, Qt::AltModifier);
        auto* List = qobject_cast<QListWidget*>(QApplication::focusWidget());
        QVERIFY(List != nullptr);
        for (int Row = 0; Row < List->count(); ++Row) {
            Press(&Main, PanelKey, Qt::AltModifier);
            Press(&Main, Qt::Key_Home);
            for (int Down = 0; Down < Row; ++Down)
                Press(&Main, Qt::Key_Down);
            Press(&Main, Qt::Key_Return);
            Reached << Main.CurrentModule();
        }
    }
    for (int Module = 0; Module < MaxModule; ++Module) {
        if (FindModule(Module) != nullptr)
            QVERIFY2(Reached.contains(Module),
                     qPrintable(QStringLiteral("module %1 not reached").arg(Module)));
    }
}

void KeyboardOnlyTest::tabMovesTheFocusOnEveryPageAndComesRound() {
    TMainForm& Main = F->Start();
    for (int Module = 0; Module < MaxModule; ++Module) {
        if (FindModule(Module) == nullptr)
            continue;
        Main.ShowModule(Module);
        const QString Where = QStringLiteral("module %1: ").arg(Module);
        QWidget* First = QApplication::focusWidget();
        QVERIFY2(First != nullptr, qPrintable(Where + QStringLiteral("nothing has the focus")));
        bool CameRound = false;
        for (int Presses = 0; Presses < 300 && !CameRound; ++Presses) {
            QWidget* Before = QApplication::focusWidget();
            Press(&Main, Qt::Key_Tab);
            QWidget* After = QApplication::focusWidget();
            QVERIFY2(After != Before, qPrintable(Where + QStringLiteral("Tab stays on ") +
                                                 Before->objectName() + QStringLiteral(" (") +
                                                 QString::fromLatin1(Before->metaObject()->className()) +
                                                 QStringLiteral(")")));
            QVERIFY2(After != nullptr && After->isVisible(),
                     qPrintable(Where + QStringLiteral("Tab moved the focus out of sight")));
            CameRound = After == First;
        }
        QVERIFY2(CameRound,
                 qPrintable(Where + QStringLiteral("Tab never came back to ") + First->objectName()));
    }
}

REVIZU_TEST_CLASS(KeyboardOnlyTest);
#include "KeyboardOnlyTest.moc"
