#include "CalcFixture.h"

#include <cstdint>
#include <random>
#include <string>

namespace qor::test {
namespace {

struct TExpressionRow {
    const char* Name;
    const char* Expression;
    TCalcOptions Options;
    TCalcOutcome Expected;
};

void PrintTo(const TExpressionRow& Row, std::ostream* Out) {
    *Out << Row.Expression;
}

class Evaluate : public testing::TestWithParam<TExpressionRow> {};

TEST_P(Evaluate, DisplayResultErrorAndTape) {
    const TExpressionRow& Row = GetParam();
    TCalcFixture Calc;
    Calc.Apply(Row.Options);
    Calc.Engine.SetVariable(1, 21);
    Calc.Engine.SetVariable(2, 1e20L);
    const long double Result = Calc.Engine.EvaluateStr(Row.Expression);
    ExpectOutcome(Calc, Row.Expected, Result);
}

std::string RowName(const testing::TestParamInfo<TExpressionRow>& Info) {
    return Info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, Evaluate,
    testing::Values(
        TExpressionRow{
            "XMultiplies", "2x3", {}, {"6.0000", 6, "", {{"2.0000", "*", "3.0000", "=", "6.0000"}}}},
        TExpressionRow{"SineInDegrees", "sin(30)", Degrees(), {"0.5000", 0.5L, "", {}}},
        TExpressionRow{"Variable", "var1*2", {}, {"42.0000", 42, "", {}}},
        TExpressionRow{"VariableWithAnExponent", "var2/var1", {}, {"4.7619E+18", 1e20L / 21, "", {}}},
        TExpressionRow{"ExponentInANumber", "1.5e3+1", {}, {"1501.0000", 1501, "", {}}},
        TExpressionRow{"NegativeExponent", "2e-3*1000", {}, {"2.0000", 2, "", {}}},
        TExpressionRow{"PowerWithBlanks", "2 ^ 10", {}, {"1024.0000", 1024, "", {}}},
        TExpressionRow{"TrailingOperatorIgnored", "5+", {}, {"5.0000", 5, "", {}}},
        TExpressionRow{"TrailingOperatorsAndXIgnored", " 5*x- ", {}, {"5.0000", 5, "", {}}},
        TExpressionRow{"UpperCaseNames", "SQRT(16)+PI-pi", {}, {"4.0000", 4, "", {}}},
        TExpressionRow{"CurrencyRemoved", "$5 + $1", {}, {"6.0000", 6, "", {}}},
        TExpressionRow{"GroupingSkipped", "1,234+1", {}, {"1235.0000", 1235, "", {}}},
        TExpressionRow{"ExpIsETotheX", "exp(0)", {}, {"1.0000", 1, "", {}}},
        TExpressionRow{"XBeforeAName", "2xpi", {}, {"6.2832", 6.283185307179586477L, "", {}}},
        TExpressionRow{"NameWithADigitAfterIt", "x2", IgnoringErrors(), {"2.0000", 2, "", {}}},
        TExpressionRow{"Root", "8@3", {}, {"2.0000", 2, "", {}}},
        TExpressionRow{"NestedInverseFunctions", "arcsin(sin(0.5))", {}, {"0.5000", 0.5L, "", {}}},
        TExpressionRow{"InverseInsideAPower", "arctan(pi^2)", {}, {"1.4698", 1.4698197435242424L, "", {}}},
        TExpressionRow{"HyperbolicNames", "hypinvsin(sinh(1))", {}, {"1.0000", 1, "", {}}},
        TExpressionRow{"AllOtherFunctions",
                       "abs(-2)+floor(2.5)+ceil(2.5)+sgn(-3)+gamma(4)+lngamma(1)+lg2(8)",
                       {},
                       {"15.0000", 15, "", {}}},
        TExpressionRow{"LeadingMinusBracket", "-(2+3)*2", {}, {"-10.0000", -10, "", {}}},
        TExpressionRow{"MemoryNames", "5madd", {}, {"5.0000", 5, "", {}}},
        TExpressionRow{"Empty", "", {}, {"0", 0, "", {{"=", "0"}}}},
        TExpressionRow{"OperatorsAlone", "*/^", {}, {"0", 0, "", {{"=", "0"}}}},
        TExpressionRow{"UnknownName", "foo", {}, {"Error!", 0, "Unknown Function - foo", ErrorTape()}},
        TExpressionRow{
            "UnknownNameWithADigit", "foo1", {}, {"Error!", 0, "Unknown Function - foo1", ErrorTape()}},
        TExpressionRow{"UnknownNameIgnored", "foo", IgnoringErrors(), {"0", 0, "", {{}}}},
        TExpressionRow{"ErrorEndsTheEvaluation", "5/0+3", {}, {"Error!", 0, "Division by Zero", ErrorTape()}},
        TExpressionRow{
            "MissingOperandSkippedWhenIgnoring", "5+*3", IgnoringErrors(), {"15.0000", 15, "", {}}}),
    RowName);

TEST(EvaluateStr, NeverThrowsAndLeavesTheEngineReady) {
    TCalcFixture Calc;
    std::mt19937 Random(7);
    const auto Bytes = [&](std::size_t Count) {
        std::string Text(Count, ' ');
        for (char& Ch : Text) {
            Ch = static_cast<char>(Random() % 256);
        }
        return Text;
    };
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
            EXPECT_DOUBLE_EQ(4, static_cast<double>(Calc.Engine.EvaluateStr("2+2")));
        }
    }
}

TEST(EvaluateStr, ReportsTheErrorOnceWithTheEvent) {
    TCalcFixture Calc;
    int Errors = 0;
    Calc.Engine.OnError = [&](TObject*) { ++Errors; };
    Calc.Engine.EvaluateStr("(1+2)/0*5");
    EXPECT_EQ(1, Errors);
    Calc.Engine.SetIgnoreError(true);
    Calc.Engine.EvaluateStr("bar");
    EXPECT_EQ(1, Errors);
    EXPECT_EQ("", Calc.Engine.LastError());
}

TEST(EvaluateStr, ReadsTheSeparatorsOfTheFormatter) {
    TCalcFixture Calc;
    TFormatSettings Comma;
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = "\u00a0";
    Comma.CurrencyString = "EUR";
    Calc.Formatter.CustomSettings()->SetFormatSettings(Comma);
    Calc.Engine.SetVariable(0, 0.25L);
    EXPECT_DOUBLE_EQ(1234.75, static_cast<double>(Calc.Engine.EvaluateStr("1\u00a0234,5 eur + var0")));
    EXPECT_EQ("1234,7500", Calc.Engine.GetDisplayStr());
}

} // namespace
} // namespace qor::test
