/*
 * Tests the engine's expression evaluator through the shared fixture. In table rows, each row
 * gives an expression and options, and is checked for display, result, error and, where given, the
 * tape. Status rows check the value, error text and Ok flag returned by Evaluate. Separate tests
 * cover mixed numbers without precedence, overflow for oversized numbers, status reset between
 * runs, huge or random input, the error event, variable precision and separators taken from the
 * formatter.
 */
#include "CalcFixture.h"

#include <cstdint>
#include <random>
#include <string>

namespace qor::test {
namespace {

class Evaluate : public testing::TestWithParam<TCalcRow> {};

TEST_P(Evaluate, DisplayResultErrorAndTape) {
    const TCalcRow& Row = GetParam();
    TCalcFixture Calc;
    Calc.Apply(Row.Options);
    // Every row sees var1 = 21 and var2 = 1e20. So "var1*2" is 42, and "var2/var1" is 1e20 / 21,
    // shown as 4.7619E+18.
    Calc.Engine.SetVariable(1, 21);
    Calc.Engine.SetVariable(2, 1e20L);
    const long double Result = Calc.Engine.EvaluateStr(Row.Input);
    ExpectOutcome(Calc, Row.Expected, Result);
}

// The display uses four decimal places because the fixture formats with default settings. The tape
// is compared only in rows that supply one. Rows that end in an error expect the single error line
// on the tape.
INSTANTIATE_TEST_SUITE_P(
    Expressions, Evaluate,
    testing::Values(
        TCalcRow{"XMultiplies", "2x3", {}, {"6.0000", 6, "", {{"2.0000", "*", "3.0000", "=", "6.0000"}}}},
        TCalcRow{"SineInDegrees", "sin(30)", Degrees(), {"0.5000", 0.5L, "", {}}},
        TCalcRow{"Variable", "var1*2", {}, {"42.0000", 42, "", {}}},
        TCalcRow{"VariableWithAnExponent", "var2/var1", {}, {"4.7619E+18", 1e20L / 21, "", {}}},
        TCalcRow{"ExponentInANumber", "1.5e3+1", {}, {"1501.0000", 1501, "", {}}},
        TCalcRow{"NegativeExponent", "2e-3*1000", {}, {"2.0000", 2, "", {}}},
        TCalcRow{"PowerWithBlanks", "2 ^ 10", {}, {"1024.0000", 1024, "", {}}},
        TCalcRow{"TrailingOperatorIgnored", "5+", {}, {"5.0000", 5, "", {}}},
        TCalcRow{"TrailingOperatorsAndXIgnored", " 5*x- ", {}, {"5.0000", 5, "", {}}},
        TCalcRow{"UpperCaseNames", "SQRT(16)+PI-pi", {}, {"4.0000", 4, "", {}}},
        TCalcRow{"CurrencyRemoved", "$5 + $1", {}, {"6.0000", 6, "", {}}},
        TCalcRow{"GroupingSkipped", "1,234+1", {}, {"1235.0000", 1235, "", {}}},
        TCalcRow{"ExpIsETotheX", "exp(0)", {}, {"1.0000", 1, "", {}}},
        TCalcRow{"XBeforeAName", "2xpi", {}, {"6.2832", 6.283185307179586477L, "", {}}},
        TCalcRow{"NameWithADigitAfterIt", "x2", IgnoringErrors(), {"2.0000", 2, "", {}}},
        TCalcRow{"Root", "8@3", {}, {"2.0000", 2, "", {}}},
        TCalcRow{"NestedInverseFunctions", "arcsin(sin(0.5))", {}, {"0.5000", 0.5L, "", {}}},
        TCalcRow{"InverseInsideAPower", "arctan(pi^2)", {}, {"1.4698", 1.4698197435242424L, "", {}}},
        TCalcRow{"HyperbolicNames", "hypinvsin(sinh(1))", {}, {"1.0000", 1, "", {}}},
        TCalcRow{"AllOtherFunctions",
                 "abs(-2)+floor(2.5)+ceil(2.5)+sgn(-3)+gamma(4)+lngamma(1)+lg2(8)",
                 {},
                 {"15.0000", 15, "", {}}},
        TCalcRow{"LeadingMinusBracket", "-(2+3)*2", {}, {"-10.0000", -10, "", {}}},
        TCalcRow{"MinusBeforeAConstant", "-pi", {}, {"-3.1416", -3.141592653589793239L, "", {}}},
        TCalcRow{"MinusBeforeAFunction", "3*-sqrt(4)", {}, {"-6.0000", -6, "", {}}},
        TCalcRow{"MinusBeforeABracketAfterADivision", "8/-(2)", {}, {"-4.0000", -4, "", {}}},
        TCalcRow{"MinusBeforeAConstantInAPower", "2^-pi", {}, {"0.1133", 0.11331473229676088L, "", {}}},
        TCalcRow{"MinusBeforeTheMemory", "3 madd 1+-mr", {}, {"-2.0000", -2, "", {}}},
        TCalcRow{"ExponentTooLarge", "1e5000", {}, {"Error!", 0, "Floating point overflow", ErrorTape()}},
        TCalcRow{"ExponentTooSmallIsZero", "1e-5000+1", {}, {"1.0000", 1, "", {}}},
        TCalcRow{"MemoryNames", "5madd", {}, {"5.0000", 5, "", {}}},
        TCalcRow{"Empty", "", {}, {"0", 0, "", {{"=", "0"}}}},
        TCalcRow{"OperatorsAlone", "*/^", {}, {"0", 0, "", {{"=", "0"}}}},
        TCalcRow{"UnknownName", "foo", {}, {"Error!", 0, "Unknown Function - foo", ErrorTape()}},
        TCalcRow{"UnknownNameWithADigit", "foo1", {}, {"Error!", 0, "Unknown Function - foo1", ErrorTape()}},
        TCalcRow{"UnknownNameIgnored", "foo", IgnoringErrors(), {"0", 0, "", {{}}}},
        TCalcRow{"ErrorEndsTheEvaluation", "5/0+3", {}, {"Error!", 0, "Division by Zero", ErrorTape()}},
        TCalcRow{"MissingOperandSkippedWhenIgnoring", "5+*3", IgnoringErrors(), {"15.0000", 15, "", {}}}),
    RowName);

// Evaluate's status: a fault counts whether the engine raised it or passed over it under IgnoreError.
struct TStatusRow {
    // The row name becomes the test name through the lambda passed to each instantiation.
    const char* Name;
    const char* Input;
    bool IgnoreError;
    // Expected Result.Value, which is compared as a double.
    long double Value;
    // Expected error text. An empty text means the run must report Ok.
    const char* ErrorText;
};

class EvaluateStatus : public testing::TestWithParam<TStatusRow> {};

TEST_P(EvaluateStatus, ValueAndStatusOfOneRun) {
    const TStatusRow& Row = GetParam();
    TCalcFixture Calc;
    Calc.Engine.SetIgnoreError(Row.IgnoreError);
    const TQOREvaluation Result = Calc.Engine.Evaluate(Row.Input);
    EXPECT_DOUBLE_EQ(static_cast<double>(Row.Value), static_cast<double>(Result.Value));
    EXPECT_EQ(Row.ErrorText, Result.ErrorText);
    // Ok must be true exactly when no error text is expected, whichever way IgnoreError is set.
    EXPECT_EQ(std::string(Row.ErrorText).empty(), Result.Ok);
}

// Under IgnoreError a fault still sets the error text and clears Ok; only the value changes. For
// example, "5+*3" skips the missing operand and gives 5 * 3 = 15 instead of 0. Rows such as "2pi"
// show that a number placed before a constant is dropped, leaving pi with Invalid Equation.
INSTANTIATE_TEST_SUITE_P(
    Statuses, EvaluateStatus,
    testing::Values(
        TStatusRow{"Sound", "2+3", false, 5, ""}, TStatusRow{"SoundIgnoring", "2+3", true, 5, ""},
        TStatusRow{"Raised", "1/0", true, 0, "Division by Zero"},
        TStatusRow{"UnknownName", "foo", false, 0, "Unknown Function - foo"},
        TStatusRow{"UnknownNameReadAsZero", "foo", true, 0, "Unknown Function - foo"},
        TStatusRow{"MissingOperand", "5+*3", false, 0, "Invalid Equation"},
        TStatusRow{"MissingOperandSkipped", "5+*3", true, 15, "Invalid Equation"},
        TStatusRow{"RootWithoutRadicand", "@3", false, 3, "Invalid Equation"},
        TStatusRow{"SquareRootOfNegativeGivenAsZero", "sqrt(-4)", false, 0, "Square Root of Negative"},
        TStatusRow{"SquareRootOfNegativeRaised", "sqrt(-4)", true, 0, "Square Root of Negative"},
        TStatusRow{"NumberBeforeAConstantDropped", "2pi", false, 3.141592653589793239L, "Invalid Equation"},
        TStatusRow{"NumberBeforeABracketDropped", "2(3)", false, 3, "Invalid Equation"},
        TStatusRow{"NumberBeforeAFunctionDropped", "2sqrt(9)", false, 3, "Invalid Equation"},
        TStatusRow{"OperandsLeftUncombined", "pi2", false, 2, "Invalid Equation"},
        TStatusRow{"SignBeforeABracketIsRead", "+(2)", false, 2, ""}),
    [](const testing::TestParamInfo<TStatusRow>& Info) { return std::string(Info.param.Name); });

// A number reads as one value wherever it stands, or the expression is an error: a mixed number is a
// whole number, blanks and a proper fraction; other numbers side by side, a second decimal mark and a
// grouping mark out of place are no number at all.
INSTANTIATE_TEST_SUITE_P(
    Numbers, EvaluateStatus,
    testing::Values(
        TStatusRow{"MixedNumberAlone", "1 1/2", false, 1.5L, ""},
        TStatusRow{"MixedNumberPlusOne", "1 1/2 + 1", false, 2.5L, ""},
        TStatusRow{"MinusAMixedNumber", "3 - 1 1/2", false, 1.5L, ""},
        TStatusRow{"MixedNumberTimesTwo", "1 1/2*2", false, 3, ""},
        TStatusRow{"SignAppliesToTheWholeMixedNumber", "-1 1/2", false, -1.5L, ""},
        TStatusRow{"MixedNumberAsAPower", "4^1 1/2", false, 8, ""},
        TStatusRow{"MixedNumberAfterX", "2x1 1/2", false, 3, ""},
        TStatusRow{"MixedNumberInBrackets", "(2 3/4)*4", false, 11, ""},
        TStatusRow{"FractionIsADivision", "3/2", false, 1.5L, ""},
        TStatusRow{"GroupedNumbers", "1,234,567+12,345.5", false, 1246912.5L, ""},
        TStatusRow{"XBeforeSeveralDigits", "2x12", false, 24, ""},
        TStatusRow{"TwoNumbers", "5 3", false, 0, "Invalid Number - 5 3"},
        TStatusRow{"TwoNumbersIgnoring", "5 3", true, 0, "Invalid Number - 5 3"},
        TStatusRow{"TwoNumbersInAnExpression", "2*1.5 2", false, 0, "Invalid Number - 1.5 2"},
        TStatusRow{"ImproperFractionAfterAWholeNumber", "3 5/2", false, 0, "Invalid Number - 3 5"},
        TStatusRow{"DecimalBeforeAFraction", "1.5 1/2", false, 0, "Invalid Number - 1.5 1"},
        TStatusRow{"SecondDecimalMark", "1.5.2", false, 0, "Invalid Number - 1.5.2"},
        TStatusRow{"DecimalMarkInAnExponent", "1e5.5", false, 0, "Invalid Number - 1e5.5"},
        TStatusRow{"DecimalMarkAlone", "5+.", false, 0, "Invalid Number - ."},
        TStatusRow{"GroupingMarkBetweenTwoDigits", "1,5", false, 0, "Invalid Number - 1,5"},
        TStatusRow{"GroupingMarkAfterFourDigits", "1234,567+1", false, 0, "Invalid Number - 1234,567"},
        TStatusRow{"GroupingMarkInTheFraction", "1.234,567", false, 0, "Invalid Number - 1.234,567"},
        TStatusRow{"GroupingMarkOutsideANumber", "5,+1", false, 0, "Invalid Number - ,"},
        TStatusRow{"VariableBesideADigit", "2var0", false, 0, "Invalid Equation"}),
    [](const testing::TestParamInfo<TStatusRow>& Info) { return std::string(Info.param.Name); });

TEST(Evaluate, MixedNumberIsOneValueWithoutPrecedence) {
    TCalcFixture Calc;
    Calc.Apply({.Precedence = false});
    // Without precedence, a mixed number is still read as one value: 1 1/2 + 1 = 2.5 and 3 - 1 1/2
    // = 1.5.
    EXPECT_EQ(2.5L, Calc.Engine.Evaluate("1 1/2+1").Value);
    EXPECT_EQ(1.5L, Calc.Engine.Evaluate("3-1 1/2").Value);
}

// However long the digits, a number beyond Extended is an overflow, never a 0 with success.
TEST(Evaluate, EveryNumberBeyondTheRangeOverflows) {
    TCalcFixture Calc;
    // A number of 4933 nines is about 1e4933, just past the top of the range. A number of 4932
    // nines, at about 1e4932, stays inside it.
    const std::string Texts[] = {std::string(4933, '9'),
                                 std::string(100000, '9'),
                                 "-" + std::string(4933, '9'),
                                 std::string(4933, '9') + ".5",
                                 "2+" + std::string(5000, '1'),
                                 "1e5000",
                                 "1,000" + [] {
                                     std::string Groups;
                                     // 1700 groups of ",000" after "1,000" give a number of 5104
                                     // digits. Every group is well formed, so only its size can
                                     // make it fail.
                                     for (int I = 0; I < 1700; ++I) {
                                         Groups += ",000";
                                     }
                                     return Groups;
                                 }()};
    for (const std::string& Text : Texts) {
        // IgnoreError must not turn an overflow into success, so each text is tried both ways.
        for (const bool Ignore : {false, true}) {
            Calc.Engine.SetIgnoreError(Ignore);
            const TQOREvaluation Result = Calc.Engine.Evaluate(Text);
            EXPECT_FALSE(Result.Ok) << Text.size();
            EXPECT_EQ("Floating point overflow", Result.ErrorText) << Text.size();
        }
    }
    EXPECT_TRUE(Calc.Engine.Evaluate(std::string(4932, '9')).Ok) << "still inside the range";
}

TEST(Evaluate, RunsTheExpressionOnceAndStartsEachStatusAfresh) {
    TCalcFixture Calc;
    Calc.Engine.SetIgnoreError(true);
    // Memory receives 5 exactly once, which shows the expression runs a single time. The run's
    // value is 0.
    const TQOREvaluation Added = Calc.Engine.Evaluate("5 madd -5");
    EXPECT_TRUE(Added.Ok);
    EXPECT_EQ(0, Added.Value);
    EXPECT_EQ(5, Calc.Engine.Memory());
    // The unknown name fails here, and the next Evaluate must not inherit that failure.
    EXPECT_FALSE(Calc.Engine.Evaluate("foo").Ok);
    // A fault passed over by a key outside an evaluation does not mark the next one either.
    Calc.Press("sqrt 4 +/- =");
    // Recalling memory gives the 5 stored above. Ok must be true despite the failed evaluation and
    // the passed-over key fault before it.
    const TQOREvaluation Recalled = Calc.Engine.Evaluate("mr");
    EXPECT_TRUE(Recalled.Ok) << Recalled.ErrorText;
    EXPECT_EQ(5, Recalled.Value);
}

TEST(EvaluateStr, NeverThrowsAndLeavesTheEngineReady) {
    TCalcFixture Calc;
    // A fixed seed of 7 makes the random input the same on every run.
    std::mt19937 Random(7);
    const auto Bytes = [&](std::size_t Count) {
        std::string Text(Count, ' ');
        for (char& Ch : Text) {
            // Random() % 256 can produce any byte, including NUL and bytes above 127.
            Ch = static_cast<char>(Random() % 256);
        }
        return Text;
    };
    // Each case pushes size, nesting or repetition: 100000 brackets, a million digits, long runs
    // of operators, 200000 unclosed "sin(" calls, and raw bytes.
    const std::string Cases[] = {
        std::string(100000, '(') + "1" + std::string(100000, ')'),
        std::string(100000, '(') + "2",
        std::string(1000000, '7'),
        "0." + std::string(1000000, '0') + "1",
        std::string(1000000, '+') + "1",
        "1" + std::string(1000000, '-'),
        [] {
            std::string Text;
            for (int I = 0; I < 250000; ++I) {
                Text += "1e+-";
            }
            return Text;
        }(),
        [] {
            std::string Text;
            for (int I = 0; I < 200000; ++I) {
                Text += "sin(";
            }
            return Text;
        }(),
        std::string(1000000, 'a'),
        Bytes(1000000),
        std::string("\0\xff\x80\x01", 4),
    };
    for (const std::string& Text : Cases) {
        for (bool Ignore : {false, true}) {
            Calc.Engine.SetIgnoreError(Ignore);
            EXPECT_NO_THROW(Calc.Engine.EvaluateStr(Text)) << Text.substr(0, 20);
            // After any input, even one that fails, "2+2" must give 4. So no pending operator,
            // bracket or error may survive into the next evaluation.
            EXPECT_DOUBLE_EQ(4, static_cast<double>(Calc.Engine.EvaluateStr("2+2")));
        }
    }
}

TEST(EvaluateStr, ReportsTheErrorOnceWithTheEvent) {
    TCalcFixture Calc;
    int Errors = 0;
    Calc.Engine.OnError = [&](TObject*) { ++Errors; };
    // Division by zero fires OnError once. The trailing "*5" adds no second report.
    Calc.Engine.EvaluateStr("(1+2)/0*5");
    EXPECT_EQ(1, Errors);
    Calc.Engine.SetIgnoreError(true);
    // With IgnoreError, an unknown name fires no event and leaves LastError empty.
    Calc.Engine.EvaluateStr("bar");
    EXPECT_EQ(1, Errors);
    EXPECT_EQ("", Calc.Engine.LastError());
}

TEST(EvaluateStr, VariablesKeepEveryDigitWhateverTheirSize) {
    TCalcFixture Calc;
    // Some values lie far outside the range of double, such as 2.5e-4000 and -1e4000. The exact
    // comparison requires var3 to return the stored long double unchanged.
    const long double Values[] = {1e-25L, -1.0L / 3, 2.5e-4000L, 123456789.123456789L, -1e4000L};
    for (const long double Value : Values) {
        Calc.Engine.SetVariable(3, Value);
        EXPECT_EQ(Value, Calc.Engine.EvaluateStr("var3")) << static_cast<double>(Value);
    }
    Calc.Engine.SetVariable(3, 1e-25L);
    // 1e-25 * 1e25 + 1 = 2.
    EXPECT_DOUBLE_EQ(2, static_cast<double>(Calc.Engine.EvaluateStr("var3*1e25+1")));
    // A variable is a value of its own, not digits that join the number beside it.
    Calc.Engine.SetVariable(3, 5);
    // "2var3" is an error, not 25. Meanwhile "-var3*2" applies the sign to the variable: -5 * 2 =
    // -10.
    EXPECT_FALSE(Calc.Engine.Evaluate("2var3").Ok);
    EXPECT_EQ(-10, Calc.Engine.Evaluate("-var3*2").Value);
}

TEST(EvaluateStr, ReadsTheSeparatorsOfTheFormatter) {
    TCalcFixture Calc;
    TFormatSettings Comma;
    // These settings use a decimal comma, a no-break space as the grouping mark and "EUR" as the
    // currency.
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = "\u00a0";
    Comma.CurrencyString = "EUR";
    Calc.Formatter.CustomSettings()->SetFormatSettings(Comma);
    Calc.Engine.SetVariable(0, 0.25L);
    // The currency text matches regardless of case. So "1 234,5 eur" is 1234.5, plus var0 = 0.25
    // gives 1234.75, and the display uses the comma.
    EXPECT_DOUBLE_EQ(1234.75, static_cast<double>(Calc.Engine.EvaluateStr("1\u00a0234,5 eur + var0")));
    EXPECT_EQ("1234,7500", Calc.Engine.GetDisplayStr());
    // With a decimal comma, the second comma in "1,5,2" is a second decimal mark.
    EXPECT_EQ("Invalid Number - 1,5,2", Calc.Engine.Evaluate("1,5,2").ErrorText);
    EXPECT_EQ(2.5L, Calc.Engine.Evaluate("1 1/2+1").Value);
    // Grouping marks in the lakh style read while the formatter writes them so.
    EXPECT_EQ("Invalid Number - 12\u00a034\u00a0567", Calc.Engine.Evaluate("12\u00a034\u00a0567").ErrorText);
    Calc.Formatter.SetLakhFormatting(true);
    // After SetLakhFormatting(true), the groups 12, 34 and 567 read as 1234567, and adding 1 gives
    // 1234568.
    EXPECT_EQ(1234568, Calc.Engine.Evaluate("12\u00a034\u00a0567+1").Value);
}

} // namespace
} // namespace qor::test
