// EvaluateStr on any text, in the option combination the first byte chooses. It must neither throw nor
// crash, must give a finite number, and must leave the engine ready for the next expression.
#include "QOR.Calculator.Engine.h"
#include "QOR.Formatters.Numeric.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0) {
        return 0;
    }
    const uint8_t Options = Data[0];
    qor::TQORFloatFormatter Formatter;
    Formatter.CustomSettings()->SetFormatSettings(qor::TFormatSettings{});
    Formatter.SetShowThousands((Options & 0x80) != 0);
    qor::TQORCalcEngine Engine;
    Engine.SetFormatter(&Formatter);
    Engine.SetPrecedence((Options & 0x01) != 0);
    Engine.SetPrefixFunctions((Options & 0x02) != 0);
    Engine.SetBinaryPercent((Options & 0x04) != 0);
    Engine.SetAngleMode(static_cast<qor::TQORAngleMode>(((Options >> 3) & 0x03) % 3));
    Engine.SetIgnoreError((Options & 0x20) != 0);
    Engine.SetOperatorSameLine((Options & 0x40) != 0);
    Engine.SetVariable(1, -21.5L);
    Engine.SetVariable(2, 1e300L);

    const std::string_view Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
    const long double Result = Engine.EvaluateStr(Text);
    if (!std::isfinite(Result)) {
        std::abort();
    }
    // Reading the display and the tape writes their numbers.
    (void)Engine.GetDisplayStr();
    (void)Engine.History();
    if (Engine.EvaluateStr("1+1") != 2) {
        std::abort();
    }
    return 0;
}
