// The navigation bar by mouse: collapsing and opening it, the panel buttons, and the splitter that sets how
// many panel buttons show at full size; both are kept in the store.
#include "Main.NavBar.h"
#include "QtTestSupport.h"
#include "ShellFixture.h"

#include <QToolButton>

using namespace revizu;
using namespace revizu::test;

class NavBarTest : public TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    // Collapsed is set again before Stop so that the saved value is 1.
    void theBarCollapsesAndOpensAndIsStoredSo();
    void draggingTheSplitterShowsFewerButtonsAtFullSize();
};

void NavBarTest::theBarCollapsesAndOpensAndIsStoredSo() {
    TMainForm& Main = F->Start();
    TNavBar* Bar = Main.MainNB;
    QTest::mouseClick(Bar->findChild<QToolButton*>(QStringLiteral("CollapseBtn")), Qt::LeftButton);
    QVERIFY(Bar->Collapsed());
    // A collapsed bar is expected to be narrower than a quarter of its open width.
    QVERIFY(Bar->width() < TNavBar::ExpandedWidth / 4);
    QVERIFY(SaveRender(&Main, QStringLiteral("NavBarCollapsed")));
    QTest::mouseClick(Bar->findChild<QToolButton*>(QStringLiteral("ExpandBtn")), Qt::LeftButton);
    QVERIFY(!Bar->Collapsed());
    QCOMPARE(Bar->width(), TNavBar::ExpandedWidth);
    Bar->SetCollapsed(true);
    F->Stop();
    QVERIFY(F->StoreText().contains("\nModules Collapsed=1\n"));
}

void NavBarTest::draggingTheSplitterShowsFewerButtonsAtFullSize() {
    TMainForm& Main = F->Start();
    TNavBar* Bar = Main.MainNB;
    QWidget* Grip = Bar->findChild<QWidget*>(QStringLiteral("NavGrip"));
    QVERIFY(Grip);
    // Step is one panel button's height. A drag of 2 * Step + 2 pixels crosses two buttons, which
    // is expected to set the splitter to 2.
    const int Step = Bar->PanelButton(0)->height();
    QTest::mousePress(Grip, Qt::LeftButton, {}, QPoint(20, 3));
    // The move event is built and sent by hand so that it carries the held left button in its
    // buttons state.
    QMouseEvent Move(QEvent::MouseMove, QPointF(20, 3 + 2 * Step + 2),
                     Grip->mapToGlobal(QPointF(20, 3 + 2 * Step + 2)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Grip, &Move);
    QTest::mouseRelease(Grip, Qt::LeftButton, {}, QPoint(20, 3 + 2 * Step + 2));
    QCOMPARE(Bar->SplitterPosition(), 2);
    // At position 2, the Setup button is no longer shown at full size, while Tools still is.
    QVERIFY(!Bar->PanelButton(mgSetup)->isVisible());
    QVERIFY(Bar->PanelButton(mgTools)->isVisible());
    QVERIFY(SaveRender(&Main, QStringLiteral("NavBarSplitter")));
    F->Stop();
    // The splitter position is kept in the store as "NavBar Splitter".
    QVERIFY(F->StoreText().contains("\nNavBar Splitter=2\n"));
}

REVIZU_TEST_CLASS(NavBarTest);
#include "NavBarTest.moc"
