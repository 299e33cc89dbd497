// The pop-up calculator of the pages: the shared calculator cleared and loaded with the field's value, the
// window at the asked place with its help topic, the value handed back only on Exit, what lasts between
// two openings, and the program's picture of the calculator over its window.
#include "General.Grids.h"
#include "General.Help.h"
#include "General.HelpTopics.h"
#include "ProgramRun.h"
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.SpinEdits.h"
#include "QtTestSupport.h"
#include "Revizu.Calculator.h"
#include "ShellFixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QScreen>
#include <QTimer>

#include <functional>

using namespace revizu;

namespace {

// Runs ShowCalculatorAt for Value at Corner and hands the open window to Act while it waits for the user.
bool WhileOpen(long double& Value, const QPoint& Corner, const std::function<void(TCalculatorForm&)>& Act) {
    QTimer::singleShot(0, [Act] {
        auto* Form = qobject_cast<TCalculatorForm*>(QApplication::activeModalWidget());
        QVERIFY2(Form != nullptr, "no calculator open");
        Act(*Form);
        if (Form->isVisible())
            Form->reject();
    });
    return ShowCalculatorAt(Value, Corner.x(), Corner.y());
}

void Type(TCalculatorForm& Form, const QString& Keys) {
    QTest::keyClicks(Form.focusWidget() != nullptr ? Form.focusWidget() : &Form, Keys);
}

} // namespace

class PopupCalculatorTest : public test::TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void exitHandsTheNewValueBackAndCancelKeepsTheField();
    void theWindowOpensWhereAskedWithTheCalculatorTopic();
    void memoryAngleModeAndDecimalsLastBetweenOpenings();
    void theProgramDrawsTheCalculatorOverItsWindow();
};

void PopupCalculatorTest::exitHandsTheNewValueBackAndCancelKeepsTheField() {
    F->Start();
    // Whatever was left in the engine is cleared first.
    F->DM->QORCalculator().CalcEngine()->InputDigit(9);
    F->DM->QORCalculator().CalcEngine()->DoAdd();
    long double Value = 12.5L;
    QVERIFY(WhileOpen(Value, QPoint(40, 40), [](TCalculatorForm& Form) {
        Type(Form, QStringLiteral("*2="));
        QTest::keyClick(Form.focusWidget(), Qt::Key_F10);
    }));
    QCOMPARE(static_cast<double>(Value), 25.0);
    QVERIFY(!WhileOpen(Value, QPoint(40, 40), [](TCalculatorForm& Form) {
        Type(Form, QStringLiteral("+1="));
        QTest::keyClick(Form.focusWidget(), Qt::Key_Escape);
    }));
    QCOMPARE(static_cast<double>(Value), 25.0);
    double Plain = 3;
    QTimer::singleShot(0, [] {
        auto* Form = qobject_cast<TCalculatorForm*>(QApplication::activeModalWidget());
        QVERIFY(Form != nullptr);
        QTest::mouseClick(Form->Button("ExitBtn"), Qt::LeftButton);
    });
    QVERIFY(ShowCalculatorAt(Plain, 10, 10));
    QCOMPARE(Plain, 3.0);
}

void PopupCalculatorTest::theWindowOpensWhereAskedWithTheCalculatorTopic() {
    F->Start();
    long double Value = 1;
    QPoint Corner;
    int Topic = 0;
    WhileOpen(Value, QPoint(120, 90), [&](TCalculatorForm& Form) {
        Corner = Form.pos();
        Topic = THelpCtrl::TopicFor(Form.CalcPanel);
    });
    QCOMPARE(Corner, QPoint(120, 90));
    QCOMPARE(Topic, int(htCalculator));
    // A corner beyond the screen is brought back onto it.
    WhileOpen(Value, QPoint(100000, 100000),
              [&](TCalculatorForm& Form) { Corner = Form.pos() + QPoint(Form.width(), Form.height()); });
    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(Screen.contains(Corner - QPoint(1, 1)));
}

void PopupCalculatorTest::memoryAngleModeAndDecimalsLastBetweenOpenings() {
    F->Start();
    long double Value = 5;
    WhileOpen(Value, QPoint(10, 10), [](TCalculatorForm& Form) {
        QTest::mouseClick(Form.Button("MemoryAddBtn"), Qt::LeftButton);
        QTest::mouseClick(Form.Button("RadBtn"), Qt::LeftButton);
        QTest::mouseClick(Form.DPSpin->Button()->DownButton(), Qt::LeftButton);
    });
    const int Decimals = F->DM->DefFormatter().FloatSettings()->DecimalPlaces();
    QString Memory;
    QString Angle;
    WhileOpen(Value, QPoint(10, 10), [&](TCalculatorForm& Form) {
        Memory = Form.MemoryDisplay->text();
        Angle = Form.Button("RadBtn")->text();
    });
    QCOMPARE(Memory, QString::fromStdString(F->DM->DefFormatter().ExtendedToStr(5, Decimals)));
    QCOMPARE(Angle, QStringLiteral("deg"));
    QCOMPARE(int(F->DM->QORCalculator().DecimalPlaces()), Decimals);
    // The engine's notices are free again once the window has gone.
    QVERIFY(!F->DM->QORCalculator().OnDisplayChange());
}

void PopupCalculatorTest::theProgramDrawsTheCalculatorOverItsWindow() {
    const QImage WithCalculator = test::ProgramScreenshot({QStringLiteral("--calculator")});
    const QImage Plain = test::ProgramScreenshot({});
    QCOMPARE(WithCalculator.size(), TMainForm::DesignSize);
    QCOMPARE(Plain.size(), TMainForm::DesignSize);
    QVERIFY(WithCalculator != Plain);
    QVERIFY(test::SaveRender(WithCalculator, QStringLiteral("PopupCalculator.Screenshot")));
}

REVIZU_TEST_CLASS(PopupCalculatorTest);

#include "PopupCalculatorTest.moc"
