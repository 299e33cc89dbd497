#include "CalcFixture.h"

#include <string>

namespace qor::test {
namespace {

struct TKeyRow {
    const char* Name;
    const char* Keys;
    TCalcOptions Options;
    TCalcOutcome Expected;
};

void PrintTo(const TKeyRow& Row, std::ostream* Out) {
    *Out << Row.Keys;
}

class CalcKeys : public testing::TestWithParam<TKeyRow> {};

TEST_P(CalcKeys, DisplayResultErrorAndTape) {
    const TKeyRow& Row = GetParam();
    TCalcFixture Calc;
    Calc.Apply(Row.Options);
    Calc.Press(Row.Keys);
    ExpectOutcome(Calc, Row.Expected, Calc.Engine.AsFloat());
}

std::string RowName(const testing::TestParamInfo<TKeyRow>& Info) {
    return Info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, CalcKeys,
    testing::Values(
        TKeyRow{"PrecedenceMultipliesFirst", "2 + 3 * 4 =", {}, {"14.0000", 14, "", {}}},
        TKeyRow{
            "WithoutPrecedenceLeftToRight", "2 + 3 * 4 =", {.Precedence = false}, {"20.0000", 20, "", {}}},
        TKeyRow{"PowersOfEqualRankLeftToRight", "2 ^ 3 ^ 2 =", {}, {"64.0000", 64, "", {}}},
        TKeyRow{"InvPowerIsTheRoot", "8 inv ^ 3 =", {}, {"2.0000", 2, "", {}}},
        TKeyRow{"SecondMinusIsASign", "10 - - 5 =", {}, {"15.0000", 15, "", {}}},
        TKeyRow{"LeadingMinusBeforeBracket", "- ( 2 + 3 ) =", {}, {"-5.0000", -5, "", {}}},
        TKeyRow{"BracketsOverridePrecedence", "( 2 + 3 ) * 4 =", {}, {"20.0000", 20, "", {}}},
        TKeyRow{"UnclosedBracketsArePopped", "( ( 2 + 3 =", {}, {"5.0000", 5, "", {}}},
        TKeyRow{"SurplusClosingBracketsTolerated", "2 + 3 ) ) =", {}, {"5.0000", 5, "", {}}},
        TKeyRow{"DigitAfterResultStartsAfresh", "2 + 3 = 4 =", {}, {"4.0000", 4, "", {}}},
        TKeyRow{"OperatorAfterResultContinues", "2 + 3 = + 1 =", {}, {"6.0000", 6, "", {}}},
        TKeyRow{"DecimalKeyAfterResultStartsAfresh", "2 + 3 = .5 =", {}, {"0.5000", 0.5L, "", {}}},
        TKeyRow{"PercentOfTheSum", "200 + 10 % =", {}, {"220.0000", 220, "", {}}},
        TKeyRow{"PercentOfTheProduct", "200 * 10 % =", {}, {"4000.0000", 4000, "", {}}},
        TKeyRow{"BinaryPercent", "200 % 10 =", {.BinaryPercent = true}, {"20.0000", 20, "", {}}},
        TKeyRow{"PercentWithoutOperands", "% =", {}, {"0.0000", 0, "", {}}},
        TKeyRow{"ExponentEntry", "1.5 E 3 =", {}, {"1500.0000", 1500, "", {}}},
        TKeyRow{"MinusAfterExponentIsItsSign", "1 E - 3 =", {}, {"0.0010", 0.001L, "", {}}},
        TKeyRow{"ChangeSignWithoutEntryNegatesTop", "5 = +/-", {}, {"-5.0000", -5, "", {}}}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    Entry, CalcKeys,
    testing::Values(TKeyRow{"LeadingZerosCollapse", "0 0 7", {}, {"7", 7, "", {}}},
                    TKeyRow{"MinusThenZero", "- 0", {}, {"-0", 0, "", {}}},
                    TKeyRow{"MinusZeroStaysOneZero", "- 0 0", {}, {"-0", 0, "", {}}},
                    TKeyRow{"ZerosAfterThePointStay", "0 . 0 0", {}, {"0.00", 0, "", {}}},
                    TKeyRow{"DecimalKeyOnEmptyEntry", ". 5", {}, {"0.5", 0.5L, "", {}}},
                    TKeyRow{"SecondDecimalPointIgnored", "1 . 2 . 3", {}, {"1.23", 1.23L, "", {}}},
                    TKeyRow{"GroupingKeyIsTyped", "1 , 2 3 4", {}, {"1,234", 1234, "", {}}},
                    TKeyRow{"Backspace", "1 2 3 BS", {}, {"12", 12, "", {}}},
                    TKeyRow{"SecondExponentMarkIgnored", "2 E E 3", {}, {"2E3", 2000, "", {}}},
                    TKeyRow{"ChangeSignNegatesTheExponent", "2 E 3 +/-", {}, {"2E-3", 0.002L, "", {}}},
                    TKeyRow{"ChangeSignOfZeroExponent", "2 E +/-", {}, {"2E-", -2, "", {}}},
                    TKeyRow{"ChangeSignTwice", "2 . 5 +/- +/-", {}, {"2.5", 2.5L, "", {}}},
                    TKeyRow{"ChangeSignOfZeroEntry", "0 +/-", {}, {"-", 0, "", {}}},
                    TKeyRow{"ClearKeepsTheCalculation", "2 + 9 C 3 =", {}, {"5.0000", 5, "", {}}}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    Errors, CalcKeys,
    testing::Values(
        TKeyRow{"DivisionByZero", "5 / 0 =", {}, {"Error!", 0, "Division by Zero", ErrorTape()}},
        TKeyRow{"DivisionByZeroWhateverIgnoreError",
                "5 / 0 =",
                IgnoringErrors(),
                {"Error!", 0, "Division by Zero", ErrorTape()}},
        TKeyRow{"MissingOperand", "5 + =", {}, {"Error!", 0, "Invalid Equation", ErrorTape()}},
        TKeyRow{"MissingOperandSkippedWhenIgnoring", "5 + =", IgnoringErrors(), {"5.0000", 5, "", {}}},
        TKeyRow{"InvertZeroGivesZero", "0 1/x", {}, {"0.0000", 0, "", {}}},
        TKeyRow{"InvertZeroRaisesWhenIgnoring",
                "0 1/x",
                IgnoringErrors(),
                {"Error!", 0, "Division by Zero", ErrorTape()}},
        TKeyRow{"RootOfNegativeGivesZero", "sqrt 4 +/- =", {}, {"0.0000", 0, "", {}}},
        TKeyRow{"RootOfNegativeRaisesWhenIgnoring",
                "sqrt 4 +/- =",
                IgnoringErrors(),
                {"Error!", 0, "Square Root of Negative", ErrorTape()}},
        TKeyRow{"TanOfRightAngle", "tan 90 =", Degrees(), {"Error!", 0, "Division by Zero", ErrorTape()}},
        TKeyRow{"ArcsinBeyondOne", "inv sin 2 =", {}, {"Error!", 0, "Invalid Value", ErrorTape()}},
        TKeyRow{"ArccosBeyondOne", "inv cos 2 +/- =", {}, {"Error!", 0, "Invalid Value", ErrorTape()}},
        TKeyRow{"ArcoshBelowOne",
                "inv hyp cos 0.5 =",
                {},
                {"Error!", 0, "Not Defined for that Value", ErrorTape()}},
        TKeyRow{
            "ArtanhOfOne", "inv hyp tan 1 =", {}, {"Error!", 0, "Not Defined for that Value", ErrorTape()}},
        TKeyRow{"LogOfZero", "log 0 =", {}, {"Error!", 0, "Value must be > 0", ErrorTape()}},
        TKeyRow{"Lg2OfNegative", "lg2 1 +/- =", {}, {"Error!", 0, "Value must be > 0", ErrorTape()}},
        TKeyRow{"LnOfZeroIsTheFloatingPointFault", "ln 0 =", {}, {"Error!", 0, SZeroDivide, ErrorTape()}},
        TKeyRow{"LnOfNegativeIsAnInvalidOperation", "ln 1 +/- =", {}, {"Error!", 0, SInvalidOp, ErrorTape()}},
        TKeyRow{"GammaOfNegativeInteger",
                "gamma 2 +/- =",
                {},
                {"Error!", 0, "Not Defined for that Value", ErrorTape()}},
        TKeyRow{"GammaOfZero", "gamma 0 =", {}, {"Error!", 0, "Not Defined for that Value", ErrorTape()}},
        TKeyRow{"ZeroToNegativePower",
                "0 ^ 1 +/- =",
                {},
                {"Error!", 0, "Cannot Raise 0 to a Negative Power", ErrorTape()}},
        TKeyRow{"FractionalPowerOfNegative", "2 +/- ^ 0.5 =", {}, {"Error!", 0, "Invalid XtoY", ErrorTape()}},
        TKeyRow{"ZerothRoot", "2 inv ^ 0 =", {}, {"Error!", 0, SZeroDivide, ErrorTape()}},
        TKeyRow{"ProductOverflows", "1 E 4000 * 1 E 4000 =", {}, {"Error!", 0, SOverflow, ErrorTape()}},
        TKeyRow{"PowerOverflowsInDouble", "10 ^ 400 =", {}, {"Error!", 0, SOverflow, ErrorTape()}},
        TKeyRow{"ExponentialOverflows", "inv ln 20000 =", {}, {"Error!", 0, SOverflow, ErrorTape()}},
        TKeyRow{"ReadyAfterAnErrorWhichStaysTheLastError",
                "5 / 0 = 2 + 2 =",
                {},
                {"4.0000", 4, "Division by Zero", {}}},
        TKeyRow{"ResultLeavesTheErrorStanding", "5 / 0 = =", {}, {"Error!", 0, "Division by Zero", {}}}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    Functions, CalcKeys,
    testing::Values(
        TKeyRow{"PrefixSine", "sin 30 =", Degrees(), {"0.5000", 0.5L, "", {}}},
        TKeyRow{"ImmediateSine", "30 sin", Immediate(amDegrees), {"0.5000", 0.5L, "", {}}},
        TKeyRow{"PrefixDiscardsDigitsTypedBefore", "5 sin 30 =", Degrees(), {"0.5000", 0.5L, "", {}}},
        TKeyRow{"PrefixFunctionBindsToTheNextNumber", "sin 30 + 1 =", Degrees(), {"1.5000", 1.5L, "", {}}},
        TKeyRow{"PrefixFunctionWithoutArgumentTakesZero", "cos =", {}, {"1.0000", 1, "", {}}},
        TKeyRow{"ImmediateTrigWithoutOperandAtZero", "cos", Immediate(), {"1.0000", 1, "", {}}},
        TKeyRow{"ImmediateLogWithoutOperandPushesZero", "log", Immediate(), {"0.0000", 0, "", {}}},
        TKeyRow{"ImmediateKeepsTheOldTopBeneath", "2 + 9 sqrt =", Immediate(), {"5.0000", 5, "", {}}},
        TKeyRow{"ImmediateOnTopOperand", "4 + 5 = sqrt", Immediate(), {"3.0000", 3, "", {}}},
        TKeyRow{"Arcsine", "inv sin 0.5 =", Degrees(), {"30.0000", 30, "", {}}},
        TKeyRow{"ArccosineInGradians", "inv cos 0 =", {.AngleMode = amGradiants}, {"100.0000", 100, "", {}}},
        TKeyRow{"HyperbolicSine", "hyp sin 1 =", {}, {"1.1752", 1.1752011936438014569L, "", {}}},
        TKeyRow{"AreaHyperbolicSine", "inv hyp sin 1 =", {}, {"0.8814", 0.88137358701954302523L, "", {}}},
        TKeyRow{"TenToTheX", "inv log 3 =", {}, {"1000.0000", 1000, "", {}}},
        TKeyRow{"TwoToTheX", "inv lg2 10 =", {}, {"1024.0000", 1024, "", {}}},
        TKeyRow{"Log2", "lg2 8 =", {}, {"3.0000", 3, "", {}}},
        TKeyRow{"InvRootIsSquare", "3 inv sqrt", {}, {"9.0000", 9, "", {}}},
        TKeyRow{"InvSquareIsRoot", "inv x2 9 =", {}, {"3.0000", 3, "", {}}},
        TKeyRow{"SquarePopsItsOperand", "2 + 3 x2 =", {}, {"11.0000", 11, "", {}}},
        TKeyRow{"Invert", "4 1/x", {}, {"0.2500", 0.25L, "", {}}},
        TKeyRow{"FloorOfNegative", "floor 2.5 +/- =", {}, {"-3.0000", -3, "", {}}},
        TKeyRow{"CeilingNearAnInteger", "ceil 2.000000000000000001 =", {}, {"2.0000", 2, "", {}}},
        TKeyRow{"SignOfNegative", "sign 7 +/- =", {}, {"-1.0000", -1, "", {}}},
        TKeyRow{"AbsoluteValue", "abs 7 +/- =", {}, {"7.0000", 7, "", {}}},
        TKeyRow{"GammaOfFive", "gamma 5 =", {}, {"24.0000", 24, "", {}}},
        TKeyRow{"GammaOfNegativeHalfIntegral",
                "gamma 2.5 +/- =",
                {},
                {"-0.9453", -0.94530872048294188123L, "", {}}},
        TKeyRow{"LnGammaOfTen", "lngamma 10 =", {}, {"12.8018", 12.801827480081469611L, "", {}}},
        TKeyRow{"GradiansMode", "sin 100 =", {.AngleMode = amGradiants}, {"1.0000", 1, "", {}}}),
    RowName);

INSTANTIATE_TEST_SUITE_P(
    MemoryAndTape, CalcKeys,
    testing::Values(
        TKeyRow{"MemoryAddCompletesTheSum", "2 + 3 M+", {}, {"5.0000", 5, "", {}}},
        TKeyRow{"MemoryRecallPushes", "2 + 3 M+ AC 4 * MR =", {}, {"20.0000", 20, "", {}}},
        TKeyRow{"MemorySubtract", "5 M- MR", {}, {"-5.0000", -5, "", {}}},
        TKeyRow{"TapeOperatorsOnTheirOwnLines",
                "2 + 3 =",
                {},
                {"5.0000", 5, "", {{"2.0000", "+", "3.0000", "=", "5.0000"}}}},
        TKeyRow{"TapeOperatorsOnTheSameLine",
                "2 + 3 =",
                {.OperatorSameLine = true},
                {"5.0000", 5, "", {{"2.0000", "+ 3.0000", "= 5.0000"}}}},
        TKeyRow{"TapeOfAPowerAndAFunction",
                "2 ^ sin 0 =",
                {},
                {"1.0000", 1, "", {{"2.0000", "x ^ y", "sin", "0.0000", "=", "1.0000"}}}},
        TKeyRow{"TapeOfPercent", "200 + 10 %", {}, {"20.0000", 20, "", {{"200.0000", "+", "10.0000", "%"}}}},
        TKeyRow{"TapeOfPercentOnTheSameLine",
                "200 + 10 %",
                {.OperatorSameLine = true},
                {"20.0000", 20, "", {{"200.0000", "+ 10.0000%"}}}},
        TKeyRow{"TapeOfAngleToggle", "angle", {}, {"0", 0, "", {{"deg"}}}},
        TKeyRow{"AllClearEmptiesTheTape", "2 + 3 AC", {}, {"0", 0, "", {{}}}},
        TKeyRow{"HeldOperatorDoesNotOutliveTheTape",
                "2 + AC 3 =",
                {.OperatorSameLine = true},
                {"3.0000", 3, "", {{"3.0000", "= 3.0000"}}}}),
    RowName);

} // namespace
} // namespace qor::test
