/*
 * Drives the calculator engine through key sequences written as text and checks where it ends up.
 * Each TCalcRow carries a test name, the keys separated by spaces, the options to set first, and
 * the expected display text, numeric value, last error text and tape. The CalcKeys parameterized
 * suite builds one fresh TCalcFixture per row, applies the row's options, presses its keys and
 * hands the result to ExpectOutcome. RowName turns each row into its test name, and the rows are
 * grouped into arithmetic, entry, error, function and memory-and-tape suites.
 */
#include "CalcFixture.h"

#include <string>

namespace qor::test {
namespace {

// Exists only to carry TCalcRow as the parameter type, so every row of the suites below shares the
// one test body.
class CalcKeys : public testing::TestWithParam<TCalcRow> {};

TEST_P(CalcKeys, DisplayResultErrorAndTape) {
    const TCalcRow& Row = GetParam();
    TCalcFixture Calc;
    // Options go on before the first key, because precedence, percent mode, angle mode and
    // IgnoreError change what the same keys produce.
    Calc.Apply(Row.Options);
    Calc.Press(Row.Input);
    // The number comes from the engine itself and is passed in beside the row's expectations, so a
    // row checks the value as well as its rounded display text.
    ExpectOutcome(Calc, Row.Expected, Calc.Engine.AsFloat());
}

// With precedence, 2 + 3 * 4 gives 14; without it, 2 + 3 is done first, giving 20. Powers of equal
// rank go left to right, so 2 ^ 3 ^ 2 is 8 ^ 2 = 64. Both inv ^ and root take the y-th root, and
// the tape writes it as x ^ 1/y. A minus straight after an operator, or at the start, is a sign;
// before a bracket the tape shows it as a multiplication by -1. 200 + 10 % adds 10% of 200 to make
// 220, 200 * 10 % multiplies by 20, and with BinaryPercent, 200 % 10 is 20.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, CalcKeys,
    testing::Values(
        TCalcRow{"PrecedenceMultipliesFirst", "2 + 3 * 4 =", {}, {"14.0000", 14, "", {}}},
        TCalcRow{
            "WithoutPrecedenceLeftToRight", "2 + 3 * 4 =", {.Precedence = false}, {"20.0000", 20, "", {}}},
        TCalcRow{"PowersOfEqualRankLeftToRight", "2 ^ 3 ^ 2 =", {}, {"64.0000", 64, "", {}}},
        TCalcRow{"InvPowerIsTheRoot", "8 inv ^ 3 =", {}, {"2.0000", 2, "", {}}},
        TCalcRow{
            "RootKey", "8 root 3 =", {}, {"2.0000", 2, "", {{"8.0000", "x ^ 1/y", "3.0000", "=", "2.0000"}}}},
        TCalcRow{"RootKeyWhateverInvSays", "8 inv root 3 =", {}, {"2.0000", 2, "", {}}},
        TCalcRow{"SecondMinusIsASign", "10 - - 5 =", {}, {"15.0000", 15, "", {}}},
        TCalcRow{"LeadingMinusBeforeBracket", "- ( 2 + 3 ) =", {}, {"-5.0000", -5, "", {}}},
        TCalcRow{"MinusBeforeBracketAfterADivision",
                 "8 / - ( 2 ) =",
                 {},
                 {"-4.0000", -4, "", {{"8.0000", "/", "-1.0000", "*", "(", "2.0000", ")", "=", "-4.0000"}}}},
        TCalcRow{"MinusBeforePi", "- pi =", {}, {"-3.1416", -3.141592653589793239L, "", {}}},
        TCalcRow{"MinusBeforeAPrefixFunction", "2 ^ - sqrt 4 =", {}, {"0.2500", 0.25L, "", {}}},
        TCalcRow{"ExponentTooLargeOverflows",
                 "1 E 5 0 0 0 =",
                 {},
                 {"Error!", 0, "Floating point overflow", ErrorTape()}},
        TCalcRow{"BracketsOverridePrecedence", "( 2 + 3 ) * 4 =", {}, {"20.0000", 20, "", {}}},
        TCalcRow{"UnclosedBracketsArePopped", "( ( 2 + 3 =", {}, {"5.0000", 5, "", {}}},
        TCalcRow{"SurplusClosingBracketsTolerated", "2 + 3 ) ) =", {}, {"5.0000", 5, "", {}}},
        TCalcRow{"DigitAfterResultStartsAfresh", "2 + 3 = 4 =", {}, {"4.0000", 4, "", {}}},
        TCalcRow{"OperatorAfterResultContinues", "2 + 3 = + 1 =", {}, {"6.0000", 6, "", {}}},
        TCalcRow{"DecimalKeyAfterResultStartsAfresh", "2 + 3 = .5 =", {}, {"0.5000", 0.5L, "", {}}},
        TCalcRow{"PercentOfTheSum", "200 + 10 % =", {}, {"220.0000", 220, "", {}}},
        TCalcRow{"PercentOfTheProduct", "200 * 10 % =", {}, {"4000.0000", 4000, "", {}}},
        TCalcRow{"BinaryPercent", "200 % 10 =", {.BinaryPercent = true}, {"20.0000", 20, "", {}}},
        TCalcRow{"PercentWithoutOperands", "% =", {}, {"0.0000", 0, "", {}}},
        TCalcRow{"ExponentEntry", "1.5 E 3 =", {}, {"1500.0000", 1500, "", {}}},
        TCalcRow{"MinusAfterExponentIsItsSign", "1 E - 3 =", {}, {"0.0010", 0.001L, "", {}}},
        TCalcRow{"ChangeSignWithoutEntryNegatesTop", "5 = +/-", {}, {"-5.0000", -5, "", {}}}),
    RowName);

// Rows without = check the entry as typed, so the display keeps the typed text, such as 0.00,
// 1,234 or 2E-, not the four-decimal result form. Leading zeros collapse, and a second point or
// exponent mark is ignored. A point inside the exponent is dropped, so 1 E 2 . 5 reads 1E25, and
// +/- after E negates the exponent: 2 E 3 +/- is 2E-3 = 0.002. A grouping key the number cannot
// hold, as in 1,5, is an error at =. C clears only the entry, so 2 + 9 C 3 = gives 5.
INSTANTIATE_TEST_SUITE_P(
    Entry, CalcKeys,
    testing::Values(TCalcRow{"LeadingZerosCollapse", "0 0 7", {}, {"7", 7, "", {}}},
                    TCalcRow{"MinusThenZero", "- 0", {}, {"-0", 0, "", {}}},
                    TCalcRow{"MinusZeroStaysOneZero", "- 0 0", {}, {"-0", 0, "", {}}},
                    TCalcRow{"ZerosAfterThePointStay", "0 . 0 0", {}, {"0.00", 0, "", {}}},
                    TCalcRow{"DecimalKeyOnEmptyEntry", ". 5", {}, {"0.5", 0.5L, "", {}}},
                    TCalcRow{"SecondDecimalPointIgnored", "1 . 2 . 3", {}, {"1.23", 1.23L, "", {}}},
                    TCalcRow{"GroupingKeyIsTyped", "1 , 2 3 4", {}, {"1,234", 1234, "", {}}},
                    // A grouping mark the number cannot hold would be dropped by any reading: 1,5 is no 15.
                    TCalcRow{"MisplacedGroupingKeyIsAnError",
                             "1 , 5 =",
                             {},
                             {"Error!", 0, "Invalid Number - 1,5", ErrorTape()}},
                    TCalcRow{"DecimalKeyIgnoredInTheExponent", "1 E 2 . 5", {}, {"1E25", 1e25L, "", {}}},
                    TCalcRow{"DigitsBeyondTheRangeOverflow",
                             "99999999999999999999 E 4913 =",
                             {},
                             {"Error!", 0, "Floating point overflow", ErrorTape()}},
                    TCalcRow{"Backspace", "1 2 3 BS", {}, {"12", 12, "", {}}},
                    TCalcRow{"SecondExponentMarkIgnored", "2 E E 3", {}, {"2E3", 2000, "", {}}},
                    TCalcRow{"ChangeSignNegatesTheExponent", "2 E 3 +/-", {}, {"2E-3", 0.002L, "", {}}},
                    // The minus is the exponent's (2E-0), not the number's: the value stays 2.
                    TCalcRow{"ChangeSignOfZeroExponent", "2 E +/-", {}, {"2E-", 2, "", {}}},
                    TCalcRow{"ChangeSignTwice", "2 . 5 +/- +/-", {}, {"2.5", 2.5L, "", {}}},
                    TCalcRow{"ChangeSignOfZeroEntry", "0 +/-", {}, {"-", 0, "", {}}},
                    TCalcRow{"ClearKeepsTheCalculation", "2 + 9 C 3 =", {}, {"5.0000", 5, "", {}}}),
    RowName);

// Each failure shows Error! with a value of 0 and names its cause as the last error. IgnoreError
// only lets a missing operand be skipped, so 5 + = gives 5; division by zero, 1/0 and roots of
// negatives stay errors with it set. Some rows expect the shared SZeroDivide, SInvalidOp or
// SOverflow texts rather than the engine's own messages; the ln 0 row names that a floating-point
// fault. After an error, new keys work again but LastError keeps the old text, and a second =
// leaves the error display standing.
INSTANTIATE_TEST_SUITE_P(
    Errors, CalcKeys,
    testing::Values(
        TCalcRow{"DivisionByZero", "5 / 0 =", {}, {"Error!", 0, "Division by Zero", ErrorTape()}},
        TCalcRow{"DivisionByZeroWhateverIgnoreError",
                 "5 / 0 =",
                 IgnoringErrors(),
                 {"Error!", 0, "Division by Zero", ErrorTape()}},
        TCalcRow{"MissingOperand", "5 + =", {}, {"Error!", 0, "Invalid Equation", ErrorTape()}},
        TCalcRow{"MissingOperandSkippedWhenIgnoring", "5 + =", IgnoringErrors(), {"5.0000", 5, "", {}}},
        // No number stands for 1/0 or the root of a negative one: the error, whatever IgnoreError says.
        TCalcRow{"InvertZero", "0 1/x", {}, {"Error!", 0, "Division by Zero", ErrorTape()}},
        TCalcRow{"InvertZeroWhenIgnoring",
                 "0 1/x",
                 IgnoringErrors(),
                 {"Error!", 0, "Division by Zero", ErrorTape()}},
        TCalcRow{"RootOfNegative", "sqrt 4 +/- =", {}, {"Error!", 0, "Square Root of Negative", ErrorTape()}},
        TCalcRow{"ImmediateRootOfNegative",
                 "4 +/- sqrt",
                 Immediate(),
                 {"Error!", 0, "Square Root of Negative", ErrorTape()}},
        TCalcRow{"RootOfNegativeWhenIgnoring",
                 "sqrt 4 +/- =",
                 IgnoringErrors(),
                 {"Error!", 0, "Square Root of Negative", ErrorTape()}},
        TCalcRow{"TanOfRightAngle", "tan 90 =", Degrees(), {"Error!", 0, "Division by Zero", ErrorTape()}},
        TCalcRow{"ArcsinBeyondOne", "inv sin 2 =", {}, {"Error!", 0, "Invalid Value", ErrorTape()}},
        TCalcRow{"ArccosBeyondOne", "inv cos 2 +/- =", {}, {"Error!", 0, "Invalid Value", ErrorTape()}},
        TCalcRow{"ArcoshBelowOne",
                 "inv hyp cos 0.5 =",
                 {},
                 {"Error!", 0, "Not Defined for that Value", ErrorTape()}},
        TCalcRow{
            "ArtanhOfOne", "inv hyp tan 1 =", {}, {"Error!", 0, "Not Defined for that Value", ErrorTape()}},
        TCalcRow{"LogOfZero", "log 0 =", {}, {"Error!", 0, "Value must be > 0", ErrorTape()}},
        TCalcRow{"Lg2OfNegative", "lg2 1 +/- =", {}, {"Error!", 0, "Value must be > 0", ErrorTape()}},
        TCalcRow{"LnOfZeroIsTheFloatingPointFault", "ln 0 =", {}, {"Error!", 0, SZeroDivide, ErrorTape()}},
        TCalcRow{
            "LnOfNegativeIsAnInvalidOperation", "ln 1 +/- =", {}, {"Error!", 0, SInvalidOp, ErrorTape()}},
        TCalcRow{"GammaOfNegativeInteger",
                 "gamma 2 +/- =",
                 {},
                 {"Error!", 0, "Not Defined for that Value", ErrorTape()}},
        TCalcRow{"GammaOfZero", "gamma 0 =", {}, {"Error!", 0, "Not Defined for that Value", ErrorTape()}},
        TCalcRow{"ZeroToNegativePower",
                 "0 ^ 1 +/- =",
                 {},
                 {"Error!", 0, "Cannot Raise 0 to a Negative Power", ErrorTape()}},
        TCalcRow{
            "FractionalPowerOfNegative", "2 +/- ^ 0.5 =", {}, {"Error!", 0, "Invalid XtoY", ErrorTape()}},
        TCalcRow{"ZerothRoot", "2 inv ^ 0 =", {}, {"Error!", 0, SZeroDivide, ErrorTape()}},
        TCalcRow{"ProductOverflows", "1 E 4000 * 1 E 4000 =", {}, {"Error!", 0, SOverflow, ErrorTape()}},
        TCalcRow{"PowerOverflowsInDouble", "10 ^ 400 =", {}, {"Error!", 0, SOverflow, ErrorTape()}},
        TCalcRow{"ExponentialOverflows", "inv ln 20000 =", {}, {"Error!", 0, SOverflow, ErrorTape()}},
        TCalcRow{"ReadyAfterAnErrorWhichStaysTheLastError",
                 "5 / 0 = 2 + 2 =",
                 {},
                 {"4.0000", 4, "Division by Zero", {}}},
        TCalcRow{"ResultLeavesTheErrorStanding", "5 / 0 = =", {}, {"Error!", 0, "Division by Zero", {}}}),
    RowName);

// A prefix function such as sin waits for the number after it and drops digits typed before it, so
// 5 sin 30 = is sin 30 in degrees, 0.5. It binds tighter than +, so sin 30 + 1 = gives 1.5, and
// with no argument it takes 0, so cos = gives 1. With Immediate, the function acts at once on the
// number shown. inv swaps a function for its inverse: inv log 3 is 1000, and inv x2 takes the
// root. x2 acts on its operand only, so 2 + 3 x2 = is 2 + 9 = 11. In gradians a right angle is
// 100.
INSTANTIATE_TEST_SUITE_P(
    Functions, CalcKeys,
    testing::Values(
        TCalcRow{"PrefixSine", "sin 30 =", Degrees(), {"0.5000", 0.5L, "", {}}},
        TCalcRow{"ImmediateSine", "30 sin", Immediate(amDegrees), {"0.5000", 0.5L, "", {}}},
        TCalcRow{"PrefixDiscardsDigitsTypedBefore", "5 sin 30 =", Degrees(), {"0.5000", 0.5L, "", {}}},
        TCalcRow{"PrefixFunctionBindsToTheNextNumber", "sin 30 + 1 =", Degrees(), {"1.5000", 1.5L, "", {}}},
        TCalcRow{"PrefixFunctionWithoutArgumentTakesZero", "cos =", {}, {"1.0000", 1, "", {}}},
        TCalcRow{"ImmediateTrigWithoutOperandAtZero", "cos", Immediate(), {"1.0000", 1, "", {}}},
        TCalcRow{"ImmediateLogWithoutOperandPushesZero", "log", Immediate(), {"0.0000", 0, "", {}}},
        TCalcRow{"ImmediateKeepsTheOldTopBeneath", "2 + 9 sqrt =", Immediate(), {"5.0000", 5, "", {}}},
        TCalcRow{"ImmediateOnTopOperand", "4 + 5 = sqrt", Immediate(), {"3.0000", 3, "", {}}},
        TCalcRow{"Arcsine", "inv sin 0.5 =", Degrees(), {"30.0000", 30, "", {}}},
        TCalcRow{"ArccosineInGradians", "inv cos 0 =", {.AngleMode = amGradiants}, {"100.0000", 100, "", {}}},
        TCalcRow{"HyperbolicSine", "hyp sin 1 =", {}, {"1.1752", 1.1752011936438014569L, "", {}}},
        TCalcRow{"AreaHyperbolicSine", "inv hyp sin 1 =", {}, {"0.8814", 0.88137358701954302523L, "", {}}},
        TCalcRow{"TenToTheX", "inv log 3 =", {}, {"1000.0000", 1000, "", {}}},
        TCalcRow{"TwoToTheX", "inv lg2 10 =", {}, {"1024.0000", 1024, "", {}}},
        TCalcRow{"Log2", "lg2 8 =", {}, {"3.0000", 3, "", {}}},
        TCalcRow{"InvRootIsSquare", "3 inv sqrt", {}, {"9.0000", 9, "", {}}},
        TCalcRow{"InvSquareIsRoot", "inv x2 9 =", {}, {"3.0000", 3, "", {}}},
        TCalcRow{"SquarePopsItsOperand", "2 + 3 x2 =", {}, {"11.0000", 11, "", {}}},
        TCalcRow{"Invert", "4 1/x", {}, {"0.2500", 0.25L, "", {}}},
        TCalcRow{"FloorOfNegative", "floor 2.5 +/- =", {}, {"-3.0000", -3, "", {}}},
        TCalcRow{"CeilingNearAnInteger", "ceil 2.000000000000000001 =", {}, {"2.0000", 2, "", {}}},
        TCalcRow{"SignOfNegative", "sign 7 +/- =", {}, {"-1.0000", -1, "", {}}},
        TCalcRow{"AbsoluteValue", "abs 7 +/- =", {}, {"7.0000", 7, "", {}}},
        TCalcRow{"GammaOfFive", "gamma 5 =", {}, {"24.0000", 24, "", {}}},
        TCalcRow{"GammaOfNegativeHalfIntegral",
                 "gamma 2.5 +/- =",
                 {},
                 {"-0.9453", -0.94530872048294188123L, "", {}}},
        TCalcRow{"LnGammaOfTen", "lngamma 10 =", {}, {"12.8018", 12.801827480081469611L, "", {}}},
        TCalcRow{"GradiansMode", "sin 100 =", {.AngleMode = amGradiants}, {"1.0000", 1, "", {}}}),
    RowName);

// M+ first completes the pending sum, so 2 + 3 M+ stores 5. MR pushes memory as an operand, so
// after AC, 4 * MR = gives 20. The tape rows pin the lines written: by default each operator gets
// its own line, while OperatorSameLine joins it to the following number, as in + 3.0000 and =
// 5.0000, and attaches percent directly, as in + 10.0000%. AC empties the tape and drops a held
// operator, so 2 + AC 3 = leaves only 3 and its result on the tape.
INSTANTIATE_TEST_SUITE_P(
    MemoryAndTape, CalcKeys,
    testing::Values(
        TCalcRow{"MemoryAddCompletesTheSum", "2 + 3 M+", {}, {"5.0000", 5, "", {}}},
        TCalcRow{"MemoryRecallPushes", "2 + 3 M+ AC 4 * MR =", {}, {"20.0000", 20, "", {}}},
        TCalcRow{"MemorySubtract", "5 M- MR", {}, {"-5.0000", -5, "", {}}},
        TCalcRow{"TapeOperatorsOnTheirOwnLines",
                 "2 + 3 =",
                 {},
                 {"5.0000", 5, "", {{"2.0000", "+", "3.0000", "=", "5.0000"}}}},
        TCalcRow{"TapeOperatorsOnTheSameLine",
                 "2 + 3 =",
                 {.OperatorSameLine = true},
                 {"5.0000", 5, "", {{"2.0000", "+ 3.0000", "= 5.0000"}}}},
        TCalcRow{"TapeOfAPowerAndAFunction",
                 "2 ^ sin 0 =",
                 {},
                 {"1.0000", 1, "", {{"2.0000", "x ^ y", "sin", "0.0000", "=", "1.0000"}}}},
        TCalcRow{"TapeOfPercent", "200 + 10 %", {}, {"20.0000", 20, "", {{"200.0000", "+", "10.0000", "%"}}}},
        TCalcRow{"TapeOfPercentOnTheSameLine",
                 "200 + 10 %",
                 {.OperatorSameLine = true},
                 {"20.0000", 20, "", {{"200.0000", "+ 10.0000%"}}}},
        TCalcRow{"TapeOfAngleToggle", "angle", {}, {"0", 0, "", {{"deg"}}}},
        TCalcRow{"AllClearEmptiesTheTape", "2 + 3 AC", {}, {"0", 0, "", {{}}}},
        TCalcRow{"HeldOperatorDoesNotOutliveTheTape",
                 "2 + AC 3 =",
                 {.OperatorSameLine = true},
                 {"3.0000", 3, "", {{"3.0000", "= 3.0000"}}}}),
    RowName);

} // namespace
} // namespace qor::test
