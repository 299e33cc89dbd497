// The calculator edits with real keys: typed expressions evaluated on leaving, the remembered expression,
// the null text and the empty text, brackets for negatives, a text the calculator cannot read, the
// expression shown instead of the value, and the plain float edit without a calculator.
#include "ControlsFixture.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.Edits.Calculator.h"
#include "QtTestSupport.h"

#include <QSignalSpy>

#include <cmath>
#include <memory>
#include <numbers>

using namespace qor;
using namespace controls_test;

namespace {

// A form with a calculator edit linked to a calculator that writes through the form's formatter.
struct TCalcForm {
    // The order matters: the four decimal places are set before anything is drawn, so every shown
    // value below has four decimals (6 shows as "6.0000"). The calculator writes through the same
    // formatter that Add binds to the edit. The calculator is linked last, after the edit sits on
    // the form.
    TCalcForm() {
        Form.Formatter.FloatSettings()->SetDecimalPlaces(4);
        Calculator->SetFormatter(&Form.Formatter);
        Edit = Form.Add(new TQORCalcEdit);
        Edit->SetCalculator(Calculator.get());
    }

    // One complete user edit: click in, replace the whole text with typed keys, then Tab out. The
    // tests read the evaluated value only after the leave. Call it only after Form.Show(), because
    // Enter waits until the edit has the focus.
    void TypeAndLeave(const QString& Text) {
        Form.Enter(Edit);
        TypeOver(Edit, Text);
        Form.Leave(Edit);
    }

    TForm Form;
    // Held by a unique_ptr so that a test can destroy the calculator while the edit still points
    // at it, and then check that the edit drops the link.
    std::unique_ptr<TQORCalculator> Calculator = std::make_unique<TQORCalculator>();
    TQORCalcEdit* Edit = nullptr;
};

// Narrows the edit's long double value to double, so the checks can compare with plain double
// literals.
double ValueOf(const TQORCalcEdit* Edit) {
    return static_cast<double>(Edit->AsFloat());
}

} // namespace

class CalcEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingAnExpressionGivesItsValue_data();
    void typingAnExpressionGivesItsValue();
    void theExpressionChangesOnlyWithTheValue();
    void enterEvaluatesWhenItDoesTheLeaveProcessing();
    void anglesFollowTheCalculatorsMode();
    void theNullTextMakesTheFieldNullAndAnEmptyTextIsZero();
    void bracketsAreANegativeSignOnlyWithTheFormattersBrackets();
    void aTextTheCalculatorCannotReadGivesZeroAndTheErrorState();
    void aValueBeyondDoubleIsAnOverflowAndTheFieldKeepsItsValue_data();
    void aValueBeyondDoubleIsAnOverflowAndTheFieldKeepsItsValue();
    void theExpressionIsShownInsteadOfTheValue();
    void linkingACalculatorEvaluatesTheTextAndUnlinkingMakesAPlainFloatEdit();
    void theLabelledFormCarriesItsLabel();
};

// Each row gives the typed text, the expected value, and the text shown afterwards with the
// formatter's four decimals. For example, "(1+2)^3" becomes 3^3 = 27, which shows as "27.0000".
void CalcEditsTest::typingAnExpressionGivesItsValue_data() {
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<double>("Value");
    QTest::addColumn<QString>("Shown");
    QTest::newRow("a product") << "2*3" << 6.0 << "6.0000";
    QTest::newRow("blanks around") << "  2*3.5 " << 7.0 << "7.0000";
    QTest::newRow("brackets and a power") << "(1+2)^3" << 27.0 << "27.0000";
    QTest::newRow("a function") << "sqrt(2)" << std::sqrt(2.0) << "1.4142";
    QTest::newRow("a plain number") << "1234.5" << 1234.5 << "1234.5000";
}

// Besides the value and the reformatted text, the remembered expression must be the typed text
// exactly, including the blanks in the "blanks around" row. Exactly one exit is expected per
// leave.
void CalcEditsTest::typingAnExpressionGivesItsValue() {
    QFETCH(QString, Typed);
    QFETCH(double, Value);
    QFETCH(QString, Shown);
    TCalcForm F;
    QVERIFY(F.Form.Show());
    QSignalSpy Exits(F.Edit, &TQORBaseEdit::OnExit);
    F.TypeAndLeave(Typed);
    // The tolerance is relative, so irrational results such as sqrt(2) pass. For a value of 6 it
    // allows 6e-15.
    QVERIFY(std::fabs(ValueOf(F.Edit) - Value) <= 1e-15 * std::fabs(Value));
    QCOMPARE(F.Edit->text(), Shown);
    QCOMPARE(QString::fromStdString(F.Edit->Expression()), Typed);
    QVERIFY(F.Edit->EvaluationOk());
    QCOMPARE(Exits.count(), 1);
}

void CalcEditsTest::theExpressionChangesOnlyWithTheValue() {
    TCalcForm F;
    QVERIFY(F.Form.Show());
    F.TypeAndLeave(QStringLiteral("2*3"));
    // "6" has the same value as "2*3", so the remembered expression stays "2*3".
    F.TypeAndLeave(QStringLiteral("6"));
    QCOMPARE(F.Edit->Expression(), std::string("2*3"));
    // Another text of the same value keeps the value whole too.
    F.TypeAndLeave(QStringLiteral("3*2"));
    QCOMPARE(F.Edit->Expression(), std::string("2*3"));
    QCOMPARE(ValueOf(F.Edit), 6.0);
    // A different value replaces the expression with the new text.
    F.TypeAndLeave(QStringLiteral("7"));
    QCOMPARE(F.Edit->Expression(), std::string("7"));
    QCOMPARE(ValueOf(F.Edit), 7.0);
    // Entering and leaving without a change keeps every digit of a third.
    F.TypeAndLeave(QStringLiteral("1/3"));
    QCOMPARE(F.Edit->text(), QStringLiteral("0.3333"));
    F.Form.Enter(F.Edit);
    F.Form.Leave(F.Edit);
    QCOMPARE(F.Edit->AsFloat(), static_cast<long double>(1.0 / 3));
}

void CalcEditsTest::enterEvaluatesWhenItDoesTheLeaveProcessing() {
    TCalcForm F;
    F.Form.UICtrl.InputSettings()->SetEnterDoesExit(true);
    QVERIFY(F.Form.Show());
    F.Form.Enter(F.Edit);
    TypeOver(F.Edit, QStringLiteral("2^10"));
    QTest::keyClick(F.Edit, Qt::Key_Return);
    QVERIFY(F.Edit->hasFocus());
    QCOMPARE(ValueOf(F.Edit), 1024.0);
    QCOMPARE(F.Edit->text(), QStringLiteral("1024.0000"));
}

void CalcEditsTest::anglesFollowTheCalculatorsMode() {
    TCalcForm F;
    QVERIFY(F.Form.Show());
    F.TypeAndLeave(QStringLiteral("sin(90)"));
    // The expected value is computed in long double and then narrowed to double. With the default
    // mode, 90 is taken in radians.
    QCOMPARE(ValueOf(F.Edit), static_cast<double>(std::sin(90.0L)));
    // After this call the angle is in degrees, so sin(90) is exactly 1.
    F.Calculator->SetRadians(false);
    F.TypeAndLeave(QStringLiteral("sin(90)"));
    QCOMPARE(ValueOf(F.Edit), 1.0);
}

void CalcEditsTest::theNullTextMakesTheFieldNullAndAnEmptyTextIsZero() {
    TCalcForm F;
    QVERIFY(F.Form.Show());
    F.TypeAndLeave(QStringLiteral("5"));
    // The null text is typed in capitals and comes back shown as "<empty>". The field becomes null
    // rather than holding a number.
    F.TypeAndLeave(QStringLiteral("<EMPTY>"));
    QVERIFY(F.Edit->Null());
    QCOMPARE(F.Edit->text(), QStringLiteral("<empty>"));
    F.TypeAndLeave(QStringLiteral("5"));
    // An empty QString types no keys, so the text is only cleared. The result is 0, not null, and
    // it still counts as a successful evaluation.
    F.TypeAndLeave(QString());
    QVERIFY(!F.Edit->Null());
    QCOMPARE(ValueOf(F.Edit), 0.0);
    QCOMPARE(F.Edit->text(), QStringLiteral("0.0000"));
    QVERIFY(F.Edit->EvaluationOk());
}

void CalcEditsTest::bracketsAreANegativeSignOnlyWithTheFormattersBrackets() {
    TCalcForm F;
    QVERIFY(F.Form.Show());
    // Without the formatter's bracket setting, brackets only group, so "(4)" is 4.
    F.TypeAndLeave(QStringLiteral("(4)"));
    QCOMPARE(ValueOf(F.Edit), 4.0);
    // With brackets for negatives on, a text wrapped in one pair of brackets is read as a negative
    // number, -4. The expression still records "(4)".
    F.Form.Formatter.FloatSettings()->SetBracketsForNegative(true);
    F.TypeAndLeave(QStringLiteral("(4)"));
    QCOMPARE(ValueOf(F.Edit), -4.0);
    QCOMPARE(F.Edit->Expression(), std::string("(4)"));
    // Two bracketed parts are an expression, not a negative number.
    F.TypeAndLeave(QStringLiteral("(1+2)*(3)"));
    QCOMPARE(ValueOf(F.Edit), 9.0);
    // With the formatter's format settings inactive, the bracket rule stops applying and "(4)" is
    // 4 again.
    F.Form.Formatter.FormatSettings()->SetActive(false);
    F.TypeAndLeave(QStringLiteral("(4)"));
    QCOMPARE(ValueOf(F.Edit), 4.0);
}

void CalcEditsTest::aTextTheCalculatorCannotReadGivesZeroAndTheErrorState() {
    TCalcForm F;
    QVERIFY(F.Form.Show());
    // The recorder stands in for the error dialog. Its empty list at the end shows that failed
    // evaluations open no dialog.
    TErrorRecorder Errors;
    F.TypeAndLeave(QStringLiteral("5"));
    // An unreadable text sets the value to 0, puts the edit in the error state with a non-empty
    // message, and still keeps "foo" as the expression.
    F.TypeAndLeave(QStringLiteral("foo"));
    QCOMPARE(ValueOf(F.Edit), 0.0);
    QVERIFY(!F.Edit->EvaluationOk());
    QVERIFY(!F.Edit->EvaluationError().empty());
    QCOMPARE(F.Edit->Expression(), std::string("foo"));
    // Division by zero takes the same path: the value is 0 and the evaluation fails.
    F.TypeAndLeave(QStringLiteral("1/0"));
    QCOMPARE(ValueOf(F.Edit), 0.0);
    QVERIFY(!F.Edit->EvaluationOk());
    // A good evaluation clears the error state left by the earlier texts.
    F.TypeAndLeave(QStringLiteral("2+2"));
    QVERIFY(F.Edit->EvaluationOk());
    // Lets any queued error message arrive before the recorder is checked.
    QCoreApplication::processEvents();
    QVERIFY(Errors.Messages.isEmpty());
}

// The engine counts in Extended, where these still hold; the field holds a double.
void CalcEditsTest::aValueBeyondDoubleIsAnOverflowAndTheFieldKeepsItsValue_data() {
    // Every row exceeds double's range: 1e308*10 is 1e309, and four hundred ones are about
    // 1.1e399.
    QTest::addColumn<QString>("Typed");
    QTest::newRow("an exponent") << "1e400";
    QTest::newRow("a negative exponent") << "-1e400";
    QTest::newRow("an expression") << "1e308*10";
    QTest::newRow("four hundred digits") << QStringLiteral("1").repeated(400);
}

// Unlike an unreadable text, an overflow keeps the previous value, its text and its expression,
// all still "5". The error message is exactly SOverflow.
void CalcEditsTest::aValueBeyondDoubleIsAnOverflowAndTheFieldKeepsItsValue() {
    QFETCH(QString, Typed);
    TCalcForm F;
    QVERIFY(F.Form.Show());
    TErrorRecorder Errors;
    F.TypeAndLeave(QStringLiteral("5"));
    F.TypeAndLeave(Typed);
    QVERIFY(!F.Edit->EvaluationOk());
    QCOMPARE(F.Edit->EvaluationError(), std::string(SOverflow));
    QCOMPARE(ValueOf(F.Edit), 5.0);
    QCOMPARE(F.Edit->text(), QStringLiteral("5.0000"));
    QCOMPARE(F.Edit->Expression(), std::string("5"));
}

void CalcEditsTest::theExpressionIsShownInsteadOfTheValue() {
    TCalcForm F;
    QVERIFY(F.Form.Show());
    F.TypeAndLeave(QStringLiteral("1/3"));
    // Switching this on replaces the shown value with the remembered expression at once.
    F.Edit->SetShowExpression(true);
    QCOMPARE(F.Edit->text(), QStringLiteral("1/3"));
    // Entering and leaving with the expression shown neither re-evaluates nor rounds the value,
    // which stays exactly 1/3.
    F.Form.Enter(F.Edit);
    F.Form.Leave(F.Edit);
    QCOMPARE(F.Edit->text(), QStringLiteral("1/3"));
    QCOMPARE(F.Edit->AsFloat(), static_cast<long double>(1.0 / 3));
    // Setting the expression from code evaluates it as well: 2^10 gives 1024.
    F.Edit->SetExpression("2^10");
    QCOMPARE(F.Edit->text(), QStringLiteral("2^10"));
    QCOMPARE(ValueOf(F.Edit), 1024.0);
    F.Edit->SetShowExpression(false);
    QCOMPARE(F.Edit->text(), QStringLiteral("1024.0000"));
}

void CalcEditsTest::linkingACalculatorEvaluatesTheTextAndUnlinkingMakesAPlainFloatEdit() {
    TCalcForm F;
    // The calculator is unlinked before the form is shown, so the edit starts as a plain float
    // edit.
    F.Edit->SetCalculator(nullptr);
    QVERIFY(F.Form.Show());
    F.Form.Enter(F.Edit);
    TypeOver(F.Edit, QStringLiteral("2*3"));
    // Linking while the text is typed evaluates it at once.
    F.Edit->SetCalculator(F.Calculator.get());
    QCOMPARE(ValueOf(F.Edit), 6.0);
    F.Form.Leave(F.Edit);
    QCOMPARE(ValueOf(F.Edit), 6.0);
    // A calculator that goes away leaves a plain number field.
    F.Calculator.reset();
    QCOMPARE(F.Edit->Calculator(), nullptr);
    F.TypeAndLeave(QStringLiteral("2*3"));
    QVERIFY(ValueOf(F.Edit) != 6.0);
    F.TypeAndLeave(QStringLiteral("12.5"));
    QCOMPARE(ValueOf(F.Edit), 12.5);
}

void CalcEditsTest::theLabelledFormCarriesItsLabel() {
    TForm Form;
    TQORCalculator Calculator;
    // Add binds the edit to the form's formatter. The calculator here has no formatter of its own.
    auto* Edit = Form.Add(new TQORLabeledCalcEdit);
    Edit->SetCalculator(&Calculator);
    Edit->EditLabel()->SetCaption(QStringLiteral("Radius"));
    QVERIFY(Form.Show());
    QCOMPARE(Edit->EditLabel()->parentWidget(), Edit->parentWidget());
    QVERIFY(Edit->AllowAllChars());
    Edit->SetAllowAllChars(false);
    // Turning off AllowAllChars on a calculator edit has no effect, so expression characters can
    // still be typed.
    QVERIFY(Edit->AllowAllChars());
    Form.Enter(Edit);
    TypeOver(Edit, QStringLiteral("pi*2"));
    Form.Leave(Edit);
    // "pi*2" must come to 2π within 1e-12.
    QVERIFY(std::fabs(static_cast<double>(Edit->AsFloat()) - 2 * std::numbers::pi) < 1e-12);
}

REVIZU_TEST_CLASS(CalcEditsTest);

#include "CalcEditsTest.moc"
