// The tool tips: the title line and the hint as rich text, the "Hint State" switch, the pauses and the
// look, and the measurement list's hint that names the item under the pointer.
#include "General.Hints.h"
#include "Main.NavBar.h"
#include "QtTestSupport.h"
#include "ShellFixture.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

using namespace revizu;
using namespace revizu::test;

namespace {

// What Qt sends when the pointer rests on Widget.
void RestOn(QWidget* Widget, const QPoint& Pos) {
    QHelpEvent Event(QEvent::ToolTip, Pos, Widget->mapToGlobal(Pos));
    QApplication::sendEvent(Widget, &Event);
}

} // namespace

class HintsTest : public TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void aTipShowsTheTitleLineAndTheHint();
    void hintStateOffShowsNoTip();
    void thePausesAndTheLookReachTheTips();
    void theMeasurementListNamesTheItemUnderThePointer();
    void rendersATip();
};

void HintsTest::cleanup() {
    QToolTip::hideText();
    F.reset();
}

void HintsTest::aTipShowsTheTitleLineAndTheHint() {
    TMainForm& Main = F->Start();
    QWidget* Button = Main.MainNB->PanelButton(mgTools);
    Button->setToolTip(QStringLiteral("Extra Tools<br>ShortCut: [Alt-O]"));
    RestOn(Button, QPoint(5, 5));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QLatin1String(THintCtrl::DefaultTitle)));
    QVERIFY(QToolTip::text().contains(QStringLiteral(">Extra Tools<br>ShortCut: [Alt-O]<")));
}

void HintsTest::hintStateOffShowsNoTip() {
    TMainForm& Main = F->Start();
    F->DM->Preferences.HintState = 0;
    Main.UpdatePreferences();
    RestOn(Main.MainNB->Panel(mgMeasurements), QPoint(5, 5));
    // A first tip is shown, or refused, while its event is delivered: nothing is left to wait for.
    QVERIFY(!QToolTip::isVisible());
    F->DM->Preferences.HintState = 1;
    Main.UpdatePreferences();
    RestOn(Main.MainNB->Panel(mgMeasurements), QPoint(5, 5));
    QVERIFY(QToolTip::isVisible());
}

void HintsTest::thePausesAndTheLookReachTheTips() {
    F->DM->Preferences.HintPause = 900;
    F->DM->Preferences.HintHidePause = 4000;
    F->DM->Preferences.ToolTip = ConservativeToolTipLook;
    F->DM->UpdateHints();
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 900);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 4000);
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase),
             QApplication::palette().color(QPalette::Button));
    QCOMPARE(QToolTip::font().family(), QStringLiteral("Arial"));
    QCOMPARE(QToolTip::font().pointSize(), 8);
    QVERIFY(F->DM->HintCtrl().TipHtml(QStringLiteral("x")).contains(QStringLiteral("font-family:'Arial'")));
}

void HintsTest::theMeasurementListNamesTheItemUnderThePointer() {
    TMainForm& Main = F->Start();
    QListWidget* List = Main.MeasurementsLB;
    QWidget* Panel = Main.MainNB->Panel(mgMeasurements);
    QTest::mouseMove(List->viewport(), List->visualItemRect(List->item(1)).center());
    QCOMPARE(Panel->toolTip(), QStringLiteral("Click to choose: <b>Angle</b>"));
    // The list box has no hint of its own: its panel's shows.
    RestOn(List->viewport(), List->visualItemRect(List->item(1)).center());
    QTRY_VERIFY(QToolTip::text().contains(QStringLiteral(">Click to choose: <b>Angle</b><")));
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(List->viewport(), &Leave);
    QCOMPARE(Panel->toolTip(), QStringLiteral("Measurements<br>ShortCut: [Alt-M]"));
}

void HintsTest::rendersATip() {
    TMainForm& Main = F->Start();
    RestOn(Main.MainNB->Panel(mgMeasurements), QPoint(5, 5));
    QTRY_VERIFY(QToolTip::isVisible());
    QWidget* Tip = nullptr;
    for (QWidget* Window : QApplication::topLevelWidgets()) {
        if (Window->inherits("QTipLabel") && Window->isVisible())
            Tip = Window;
    }
    QVERIFY(Tip);
    QVERIFY(SaveRender(Tip, QStringLiteral("ToolTip")));
}

REVIZU_TEST_CLASS(HintsTest);
#include "HintsTest.moc"
