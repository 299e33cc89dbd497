// Evaluate on any text, in the option combination the first byte chooses (calc_fuzz_engine.h). It must
// neither throw nor crash, must give a finite number with a status that agrees with its error text, must
// give a text that is one number the value (or the overflow) the number reader gives it, and must leave
// the engine ready for the next expression.
#include "calc_fuzz_engine.h"

#include "QOR.Formatters.NumberReader.h"
#include "QOR.Text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0) {
        return 0;
    }
    TCalcFuzzEngine Calc(Data[0]);
    qor::TQORCalcEngine& Engine = Calc.Engine;
    Engine.SetVariable(1, -21.5L);
    Engine.SetVariable(2, 1e300L);

    const std::string_view Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
    const qor::TQOREvaluation Result = Engine.Evaluate(Text);
    // A status agrees with its text, and a raised error is the engine's last error.
    if (!std::isfinite(Result.Value) || Result.Ok != Result.ErrorText.empty() ||
        (!Engine.LastError().empty() && Engine.LastError() != Result.ErrorText)) {
        std::abort();
    }
    // One number alone is what the reader makes of it: however many digits, never a 0 for an overflow.
    const std::string_view Number = qor::QORTrimmed(Text);
    const qor::TQORNumberLiteral Literal = qor::QORScanNumberLiteral(
        Calc.Formatter.CustomSettings()->FormatSettings(), Number, Calc.Formatter.NumberRules());
    if (!Number.empty() && Literal.Length == Number.size() && Literal.Sound) {
        const qor::TQORNumberRead<long double> Read = qor::QORReadNumber(
            Calc.Formatter.CustomSettings()->FormatSettings(), Number, Calc.Formatter.NumberRules());
        if (Read.Ok() != Result.Ok || Read.Value != Result.Value) {
            std::abort();
        }
    }
    // Reading the display and the tape writes their numbers.
    (void)Engine.GetDisplayStr();
    (void)Engine.History();
    if (Engine.EvaluateStr("1+1") != 2) {
        std::abort();
    }
    return 0;
}
