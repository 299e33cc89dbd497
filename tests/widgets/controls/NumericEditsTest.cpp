// The integer and float edits with real keys: bounds with clamping, the message and a handler that changes
// the value; full accuracy; the negative filter and toggle; the keypad decimal; thousands separators typed
// and regrouped; a blank zero; scientific notation.
#include "ControlsFixture.h"
#include "QOR.VCL.Edits.Numeric.h"
#include "QtTestSupport.h"

#include <QSignalSpy>

using namespace qor;
using namespace controls_test;

namespace {

// Above and Below are the fixed message prefixes; each test appends the limit it expects to be
// named. For example, a clamp to the upper limit of 100 expects Above + "100".
const QString Above = QStringLiteral("Your entered Value is above the acceptable limit of ");
const QString Below = QStringLiteral("Your entered Value is below the acceptable limit of ");

// Types Text into Edit and leaves it; gives the messages the bounds raised.
QStringList TypeAndLeave(TForm& Form, TQORBaseEdit* Edit, const QString& Text) {
    // Errors exists for the whole enter, type and leave sequence, so a message raised anywhere in
    // it ends up in the returned Messages.
    TErrorRecorder Errors;
    Form.Enter(Edit);
    TypeOver(Edit, Text);
    Form.Leave(Edit);
    // Without this pump, the returned list would be read before the message was recorded, and the
    // expected message would be missing.
    QCoreApplication::processEvents(); // the message is shown after the focus has moved
    return Errors.Messages;
}

} // namespace

// Qt Test runs each private slot as a test function. A slot with a _data partner runs once for
// each row that the partner adds, and it reads that row's columns by name with QFETCH.
class NumericEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boundsClampAndNameTheLimitAsEntered_data();
    void boundsClampAndNameTheLimitAsEntered();
    void aBoundsHandlerMayChangeTheValueWhichIsTestedAgain();
    void floatBoundsClampTheValueAndWriteTheLimitThroughTheFormatter();
    void anUntouchedThirdKeepsEveryDigit_data();
    void anUntouchedThirdKeepsEveryDigit();
    void withoutNegativesTheMinusIsRefused();
    void theNegativeToggleNegatesWithoutTypingTheSign();
    void theKeypadDecimalTypesTheSeparator_data();
    void theKeypadDecimalTypesTheSeparator();
    void thousandsSeparatorsAreTypedOnlyWhenAllowed();
    void automaticThousandsRegroupWhileTyping_data();
    void automaticThousandsRegroupWhileTyping();
    void blankOverrideShowsZeroAsAnEmptyField();
    void scientificNotationIsTypedAndShown();
};

// ---------------------------------------------------------------------------------------------------------
// Bounds

void NumericEditsTest::boundsClampAndNameTheLimitAsEntered_data() {
    // Typed is entered into a fresh integer edit. Force chooses clamping and Raise chooses the
    // message. Stored is the value and text expected after leaving. Messages is the exact list
    // recorded.
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<bool>("Force");
    QTest::addColumn<bool>("Raise");
    QTest::addColumn<int>("Stored");
    QTest::addColumn<QStringList>("Messages");
    // No limits are set in the test, so every row relies on a lower limit of 0 and an upper limit
    // of 100; 50 lies between them and raises nothing.
    QTest::newRow("in range") << "50" << true << true << 50 << QStringList();
    QTest::newRow("above, clamped, the upper limit named")
        << "150" << true << true << 100 << QStringList{Above + "100"};
    QTest::newRow("below, clamped, the lower limit named")
        << "-5" << true << true << 0 << QStringList{Below + "0"};
    // Clamping and the message are independent: with Raise off, 150 still becomes 100, but nothing
    // is recorded.
    QTest::newRow("clamped without a message") << "150" << true << false << 100 << QStringList();
    // With Force off, the out-of-range 101 is kept as typed, yet the message naming 100 is still
    // raised.
    QTest::newRow("kept, with the message") << "101" << false << true << 101 << QStringList{Above + "100"};
}

// The test enables bounds checking with the row's Force and Raise, types and leaves, then checks
// three things. The recorded messages must match the row. The stored integer and the field's text
// must both equal Stored, so a clamp rewrites the text too. Exactly one OnExit must fire, even
// when a message is shown.
void NumericEditsTest::boundsClampAndNameTheLimitAsEntered() {
    QFETCH(QString, Typed);
    QFETCH(bool, Force);
    QFETCH(bool, Raise);
    QFETCH(int, Stored);
    QFETCH(QStringList, Messages);
    TForm Form;
    auto* Edit = Form.Add(new TQORIntEdit);
    Edit->BoundsChecking()->SetActive(true);
    Edit->BoundsChecking()->SetForceBounds(Force);
    Edit->BoundsChecking()->SetUseException(Raise);
    QVERIFY(Form.Show());
    // The spy is attached after Show and before typing, so it counts only the exit made by
    // TypeAndLeave.
    QSignalSpy Exits(Edit, &TQORBaseEdit::OnExit);
    QCOMPARE(TypeAndLeave(Form, Edit, Typed), Messages);
    QCOMPARE(Edit->AsInteger(), Stored);
    QCOMPARE(Edit->text(), QString::number(Stored));
    QCOMPARE(Exits.count(), 1);
}

// The handler records the value it receives and overwrites it with Replacement. In the first pass,
// 150 is replaced by 42, which is in range, so no message is raised and 42 is stored. In the
// second pass, -7 replaces 150, is below 0, and is clamped to 0 with the lower-limit message.
void NumericEditsTest::aBoundsHandlerMayChangeTheValueWhichIsTestedAgain() {
    TForm Form;
    auto* Edit = Form.Add(new TQORIntEdit);
    Edit->BoundsChecking()->SetActive(true);
    Edit->BoundsChecking()->SetUseException(true);
    // Replacement is captured by reference, so changing it before the second leave changes what
    // the handler writes.
    std::int64_t Replacement = 42;
    QList<std::int64_t> Seen;
    Edit->SetOnBoundsError([&](TObject*, TQORVariant& Value) {
        Seen << std::get<std::int64_t>(Value);
        // Assigning to Value is how the handler replaces the value; the bounds are then tested
        // against this new value.
        Value = Replacement;
    });
    QVERIFY(Form.Show());
    QCOMPARE(TypeAndLeave(Form, Edit, QStringLiteral("150")), QStringList());
    QCOMPARE(Edit->AsInteger(), 42);

    // A replacement still out of range is clamped, and the message follows it, not the typed value.
    Replacement = -7;
    // The message names the lower limit 0, which is chosen by the replacement -7, although the
    // typed 150 was above the upper limit.
    QCOMPARE(TypeAndLeave(Form, Edit, QStringLiteral("150")), QStringList{Below + "0"});
    QCOMPARE(Edit->AsInteger(), 0);
    // Two entries, both 150: the handler runs once per leave with the typed value and is not
    // called again for its own out-of-range replacement.
    QCOMPARE(Seen, (QList<std::int64_t>{150, 150}));
}

// The form's float settings show thousands, and the float edit's upper limit is 1500.5. Typing
// 2000 clamps to 1500.5, and both the message and the field show the limit as "1,500.5000":
// grouped, with the four decimals the formatter gives.
void NumericEditsTest::floatBoundsClampTheValueAndWriteTheLimitThroughTheFormatter() {
    TForm Form;
    auto* Edit = Form.Add(new TQORFloatEdit);
    Form.Formatter.FloatSettings()->SetShowThousands(true);
    Edit->BoundsChecking()->SetActive(true);
    Edit->BoundsChecking()->SetUpper(1500.5);
    Edit->BoundsChecking()->SetUseException(true);
    QVERIFY(Form.Show());
    QCOMPARE(TypeAndLeave(Form, Edit, QStringLiteral("2000")), QStringList{Above + "1,500.5000"});
    // The exact comparison is sound because 1500.5 is 3001/2 and is representable exactly in
    // binary floating point.
    QCOMPARE(Edit->AsFloat(), 1500.5L);
    QCOMPARE(Edit->text(), QStringLiteral("1,500.5000"));
}

// ---------------------------------------------------------------------------------------------------------
// Full accuracy

void NumericEditsTest::anUntouchedThirdKeepsEveryDigit_data() {
    // FullAccuracy and Retype pick the case. Expected 0.0 is a marker that the exact long double
    // third must survive; other values are the shown digits read back.
    QTest::addColumn<bool>("FullAccuracy");
    QTest::addColumn<bool>("Retype");
    QTest::addColumn<double>("Expected"); // as double, for the rows that are not the whole third
    // An edit given 1/3 and left without typing must keep every digit, even though it shows only
    // 0.3333.
    QTest::newRow("full accuracy, untouched") << true << false << 0.0;
    // Retyping exactly the shown text also counts as leaving the value untouched.
    QTest::newRow("full accuracy, the same text retyped") << true << true << 0.0;
    // Without full accuracy, leaving turns the value into the four digits shown, 0.3333.
    QTest::newRow("without full accuracy the shown digits") << false << false << 0.3333;
}

void NumericEditsTest::anUntouchedThirdKeepsEveryDigit() {
    QFETCH(bool, FullAccuracy);
    QFETCH(bool, Retype);
    QFETCH(double, Expected);
    TForm Form;
    auto* Edit = Form.Add(new TQORFloatEdit);
    Edit->SetFullAccuracy(FullAccuracy);
    // 1.0L / 3 is computed in long double, which is the precision later compared with == against
    // AsFloat.
    Edit->SetAsFloat(1.0L / 3);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    if (Retype)
        TypeOver(Edit, QStringLiteral("0.3333"));
    Form.Leave(Edit);
    QCOMPARE(Edit->text(), QStringLiteral("0.3333"));
    // The exact third has no double row value that would compare equal, so the marker switches to
    // an exact long double comparison.
    if (Expected == 0.0)
        QVERIFY(Edit->AsFloat() == 1.0L / 3);
    else
        QCOMPARE(static_cast<double>(Edit->AsFloat()), Expected);

    // A new number replaces the value.
    QCOMPARE(TypeAndLeave(Form, Edit, QStringLiteral("0.25")), QStringList());
    // 0.25 is exact in binary, so == is sound here; the typed value replaces the held third.
    QVERIFY(Edit->AsFloat() == 0.25L);
}

// ---------------------------------------------------------------------------------------------------------
// Negatives

void NumericEditsTest::withoutNegativesTheMinusIsRefused() {
    // Turning negatives off converts the held -8 to its magnitude, 8, and later SetAsInteger(-5)
    // also stores 5. While the field is being edited, a typed "-12" shows as "12", and an inserted
    // "-30" is read as 30 on leaving.
    TForm Form;
    auto* Edit = Form.Add(new TQORIntEdit);
    Edit->SetAsInteger(-8);
    // The value is set before the flag is switched off, so this checks that switching the flag off
    // converts an already held negative.
    Edit->SetAllowNegatives(false);
    QCOMPARE(Edit->AsInteger(), 8);
    Edit->SetAsInteger(-5);
    QCOMPARE(Edit->AsInteger(), 5);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    TypeOver(Edit, QStringLiteral("-12"));
    QCOMPARE(Edit->text(), QStringLiteral("12"));
    // A pasted sign is read as the magnitude too.
    Edit->selectAll();
    Edit->insert(QStringLiteral("-30"));
    Form.Leave(Edit);
    QCOMPARE(Edit->AsInteger(), 30);
}

void NumericEditsTest::theNegativeToggleNegatesWithoutTypingTheSign() {
    TForm Form;
    auto* Edit = Form.Add(new TQORFloatEdit);
    // NegativeToggle is set on the form's UICtrl input settings before Show. With it on, the Minus
    // key negates the value instead of being typed.
    Form.UICtrl.InputSettings()->SetNegativeToggle(true);
    QVERIFY(Form.Show());
    QSignalSpy SignChanges(Edit, &TQORBaseEdit::OnSignChange);
    Form.Enter(Edit);
    TypeOver(Edit, QStringLiteral("2.5"));
    QTest::keyClick(Edit, Qt::Key_Minus);
    // The toggle reformats the field through the formatter, so "2.5" comes back as "-2.5000" with
    // four decimals.
    QCOMPARE(Edit->text(), QStringLiteral("-2.5000"));
    QCOMPARE(Edit->AsFloat(), -2.5L);
    QTest::keyClick(Edit, Qt::Key_Minus);
    QCOMPARE(Edit->AsFloat(), 2.5L);
    // Each toggle emits OnSignChange once: two presses give a count of 2.
    QCOMPARE(SignChanges.count(), 2);

    // Into an empty field the sign is typed.
    TypeOver(Edit, QStringLiteral("-4"));
    QCOMPARE(Edit->text(), QStringLiteral("-4"));
}

// ---------------------------------------------------------------------------------------------------------
// Keypad decimal and thousands

void NumericEditsTest::theKeypadDecimalTypesTheSeparator_data() {
    // The form uses a record with a comma as the decimal separator and a full stop for thousands.
    // Keypad keys are sent with KeypadModifier. With NumPadDecimal on, both the keypad full stop
    // and the keypad comma put "," into "3,5". With the setting off, the full stop is dropped,
    // leaving "35".
    QTest::addColumn<bool>("NumPadDecimal");
    QTest::addColumn<int>("Key");
    QTest::addColumn<QString>("Text");
    QTest::newRow("keypad full stop types the comma") << true << int(Qt::Key_Period) << "3,5";
    QTest::newRow("keypad comma types the comma") << true << int(Qt::Key_Comma) << "3,5";
    QTest::newRow("without the setting the full stop is refused") << false << int(Qt::Key_Period) << "35";
}

void NumericEditsTest::theKeypadDecimalTypesTheSeparator() {
    QFETCH(bool, NumPadDecimal);
    QFETCH(int, Key);
    QFETCH(QString, Text);
    TForm Form;
    TFormatSettings German;
    German.DecimalSeparator = ",";
    German.ThousandSeparator = ".";
    UseNeutralRecord(Form.Formatter, German);
    auto* Edit = Form.Add(new TQORFloatEdit);
    Form.UICtrl.InputSettings()->SetNumPadDecimal(NumPadDecimal);
    // Thousands separators are disallowed, so a refused full stop cannot enter the text as a group
    // separator and blur the third row.
    Form.UICtrl.InputSettings()->SetAllowThousandsSeparators(false);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    TypeOver(Edit, QStringLiteral("3"));
    QTest::keyClick(Edit, Qt::Key(Key), Qt::KeypadModifier);
    QTest::keyClick(Edit, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(Edit->text(), Text);
}

// By default, the integer edit accepts "," while typing. With separators disallowed in the form's
// input settings, the same keys give "1234". With no UICtrl at all, "5,6" gives "56".
void NumericEditsTest::thousandsSeparatorsAreTypedOnlyWhenAllowed() {
    TForm Form;
    auto* Edit = Form.Add(new TQORIntEdit);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    TypeOver(Edit, QStringLiteral("1,234"));
    QCOMPARE(Edit->text(), QStringLiteral("1,234"));
    Form.UICtrl.InputSettings()->SetAllowThousandsSeparators(false);
    TypeOver(Edit, QStringLiteral("1,234"));
    QCOMPARE(Edit->text(), QStringLiteral("1234"));
    // Without settings the edits take no separator either.
    Edit->SetUICtrl(nullptr);
    TypeOver(Edit, QStringLiteral("5,6"));
    QCOMPARE(Edit->text(), QStringLiteral("56"));
}

void NumericEditsTest::automaticThousandsRegroupWhileTyping_data() {
    QTest::addColumn<bool>("Float");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Shown");
    // All seven digits are regrouped in threes from the right while they are typed.
    QTest::newRow("integer") << false << "1234567"
                             << "1,234,567";
    // The float keeps the two typed decimals as they are rather than padding them to four while
    // editing.
    QTest::newRow("float keeps the typed decimals") << true << "12345.25"
                                                    << "12,345.25";
    // The minus sign stays ahead of the grouped digits.
    QTest::newRow("negative integer") << false << "-98765"
                                      << "-98,765";
}

// Both formatters show thousands and AutoThousands is on, so the text is regrouped as it is typed,
// with the caret at the end. The caret is then put after the first digit and a 9 is typed. Tracing
// the integer row: "1,234,567" with the caret at 1 leaves 8 characters to its right. After the 9,
// "19,234,567" has length 10 with the caret at 2, and 8 characters are still to its right.
void NumericEditsTest::automaticThousandsRegroupWhileTyping() {
    QFETCH(bool, Float);
    QFETCH(QString, Typed);
    QFETCH(QString, Shown);
    TForm Form;
    // Both kinds of edit go through Form.Add and are then handled as TQORBaseEdit, so one body
    // covers integer and float rows.
    TQORBaseEdit* Edit = Float ? static_cast<TQORBaseEdit*>(Form.Add(new TQORFloatEdit))
                               : static_cast<TQORBaseEdit*>(Form.Add(new TQORIntEdit));
    Form.Formatter.IntegerSettings()->SetShowThousands(true);
    Form.Formatter.FloatSettings()->SetShowThousands(true);
    Form.UICtrl.InputSettings()->SetAutoThousands(true);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    TypeOver(Edit, Typed);
    QCOMPARE(Edit->text(), Shown);
    QCOMPARE(Edit->cursorPosition(), Shown.size());
    // The caret keeps its distance from the end.
    QTest::keyClick(Edit, Qt::Key_Home);
    QTest::keyClick(Edit, Qt::Key_Right);
    // In the negative row, the first character is the sign, so a second Right puts the caret after
    // the first digit, as in the other rows.
    if (Typed.startsWith(QLatin1Char('-')))
        QTest::keyClick(Edit, Qt::Key_Right);
    const int FromEnd = int(Edit->text().size()) - Edit->cursorPosition();
    QTest::keyClick(Edit, Qt::Key_9);
    QCOMPARE(int(Edit->text().size()) - Edit->cursorPosition(), FromEnd);
}

// With BlankOverride on, a value of 0 shows as an empty field but is not null. Entering and
// leaving without typing must keep it empty, at 0.0 and non-null, so the blank is only how zero is
// shown.
void NumericEditsTest::blankOverrideShowsZeroAsAnEmptyField() {
    TForm Form;
    auto* Edit = Form.Add(new TQORFloatEdit);
    Edit->SetAsFloat(3);
    Edit->SetBlankOverride(true);
    Edit->SetAsFloat(0);
    QCOMPARE(Edit->text(), QString());
    // The empty text does not mean a null value here; Null() stays false.
    QVERIFY(!Edit->Null());
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    // Focusing and leaving without typing must not read the empty text back as null or as a new
    // value.
    Form.Leave(Edit);
    QCOMPARE(Edit->text(), QString());
    QCOMPARE(Edit->AsFloat(), 0.0L);
    QVERIFY(!Edit->Null());
}

// By default, the 'e' is refused while typing, so "1.5e3" shows as "1.53". With scientific
// notation allowed and two decimal places of its own, the same input is read as 1500 on leaving
// and is shown as mantissa, upper-case E and signed exponent: "1.50E+3".
void NumericEditsTest::scientificNotationIsTypedAndShown() {
    TForm Form;
    auto* Edit = Form.Add(new TQORFloatEdit);
    QVERIFY(Form.Show());
    Form.Enter(Edit);
    TypeOver(Edit, QStringLiteral("1.5e3"));
    QCOMPARE(Edit->text(), QStringLiteral("1.53")); // no exponent without scientific notation
    Edit->SetAllowSciNotation(true);
    // DecimalOverride together with DecimalPlaces(2) is what gives the mantissa two decimals
    // instead of the formatter's four.
    Edit->SetDecimalOverride(true);
    Edit->SetDecimalPlaces(2);
    TypeOver(Edit, QStringLiteral("1.5e3"));
    Form.Leave(Edit);
    QCOMPARE(Edit->AsFloat(), 1500.0L);
    QCOMPARE(Edit->text(), QStringLiteral("1.50E+3"));
}

REVIZU_TEST_CLASS(NumericEditsTest);
#include "NumericEditsTest.moc"
