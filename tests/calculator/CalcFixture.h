// An engine on a fixed format record (full stop, comma), driven by key names, for the calculator tests.
#pragma once

#include "QOR.Calculator.Engine.h"
#include "QOR.Formatters.Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor::test {

struct TCalcOptions {
    bool Precedence = true;
    bool PrefixFunctions = true;
    bool BinaryPercent = false;
    bool IgnoreError = false;
    bool OperatorSameLine = false;
    TQORAngleMode AngleMode = amRadians;
};

inline TCalcOptions Degrees() {
    return {.AngleMode = amDegrees};
}
inline TCalcOptions IgnoringErrors() {
    return {.IgnoreError = true};
}
inline TCalcOptions Immediate(TQORAngleMode Mode = amRadians) {
    return {.PrefixFunctions = false, .AngleMode = Mode};
}

class TCalcFixture {
public:
    TCalcFixture() {
        Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
        Engine.SetFormatter(&Formatter);
    }

    void Apply(const TCalcOptions& Options) {
        Engine.SetPrecedence(Options.Precedence);
        Engine.SetPrefixFunctions(Options.PrefixFunctions);
        Engine.SetBinaryPercent(Options.BinaryPercent);
        Engine.SetIgnoreError(Options.IgnoreError);
        Engine.SetOperatorSameLine(Options.OperatorSameLine);
        Engine.SetAngleMode(Options.AngleMode);
    }

    // Keys separated by blanks. A number types its digits and decimal points; the other names are the
    // calculator's keys.
    void Press(std::string_view Keys);

    TQORFloatFormatter Formatter;
    TQORCalcEngine Engine;
};

// What a row expects after its keys or its expression.
struct TCalcOutcome {
    std::string Display;
    long double Result = 0;
    std::string Error;
    // Checked when given.
    std::optional<std::vector<std::string>> Tape;
};

inline void ExpectOutcome(const TCalcFixture& Calc, const TCalcOutcome& Expected, long double Result) {
    EXPECT_EQ(Expected.Display, Calc.Engine.GetDisplayStr());
    EXPECT_NEAR(static_cast<double>(Expected.Result), static_cast<double>(Result),
                1e-14 * std::max(1.0, std::fabs(static_cast<double>(Expected.Result))));
    EXPECT_EQ(Expected.Error, Calc.Engine.LastError());
    if (Expected.Tape) {
        EXPECT_EQ(*Expected.Tape, Calc.Engine.History());
    }
}

// One row of a table: key names or an expression, the options, and the outcome.
struct TCalcRow {
    const char* Name;
    const char* Input;
    TCalcOptions Options;
    TCalcOutcome Expected;
};

inline void PrintTo(const TCalcRow& Row, std::ostream* Out) {
    *Out << Row.Input;
}

inline std::string RowName(const testing::TestParamInfo<TCalcRow>& Info) {
    return Info.param.Name;
}

// The tape after an error.
inline std::vector<std::string> ErrorTape() {
    return {"- - - - ERROR - - - -"};
}

} // namespace qor::test
