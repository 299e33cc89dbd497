// Any sequence of calculator keys, one key per byte after the first (which chooses the options). The
// engine must never throw, its value must stay finite, and its texts must always be readable.
#include "calc_fuzz_engine.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
using TKey = void (qor::TQORCalcEngine::*)();

// Serves the bytes that are not multiples of 4; DoAdd, DoMultiply, DoEquals, DoExp, DoSubtract and
// DoPower appear twice, so those keys come up more often.
constexpr std::array<TKey, 49> Keys = {
    &qor::TQORCalcEngine::InputDecimalSeparator,
    &qor::TQORCalcEngine::InputThousandsSeparator,
    &qor::TQORCalcEngine::InputBackspace,
    &qor::TQORCalcEngine::DoExp,
    &qor::TQORCalcEngine::DoChangeSign,
    &qor::TQORCalcEngine::InputPi,
    &qor::TQORCalcEngine::InputNaturalConstant,
    &qor::TQORCalcEngine::InputRandom,
    &qor::TQORCalcEngine::MemoryRecall,
    &qor::TQORCalcEngine::DoAdd,
    &qor::TQORCalcEngine::DoSubtract,
    &qor::TQORCalcEngine::DoMultiply,
    &qor::TQORCalcEngine::DoDivide,
    &qor::TQORCalcEngine::DoPower,
    &qor::TQORCalcEngine::DoPercent,
    &qor::TQORCalcEngine::InputLeftBracket,
    &qor::TQORCalcEngine::InputRightBracket,
    &qor::TQORCalcEngine::DoResult,
    &qor::TQORCalcEngine::DoEquals,
    &qor::TQORCalcEngine::DoSin,
    &qor::TQORCalcEngine::DoCos,
    &qor::TQORCalcEngine::DoTan,
    &qor::TQORCalcEngine::DoLog,
    &qor::TQORCalcEngine::DoLg2,
    &qor::TQORCalcEngine::DoLN,
    &qor::TQORCalcEngine::DoSqRoot,
    &qor::TQORCalcEngine::DoSquare,
    &qor::TQORCalcEngine::DoInvert,
    &qor::TQORCalcEngine::DoAbs,
    &qor::TQORCalcEngine::DoFloor,
    &qor::TQORCalcEngine::DoCeiling,
    &qor::TQORCalcEngine::DoSign,
    &qor::TQORCalcEngine::DoGamma,
    &qor::TQORCalcEngine::DoLnGamma,
    &qor::TQORCalcEngine::DoInv,
    &qor::TQORCalcEngine::DoHyp,
    &qor::TQORCalcEngine::ToggleAngleMode,
    &qor::TQORCalcEngine::MemoryClear,
    &qor::TQORCalcEngine::MemoryAdd,
    &qor::TQORCalcEngine::MemorySubtract,
    &qor::TQORCalcEngine::AllClear,
    &qor::TQORCalcEngine::ClearDisplay,
    &qor::TQORCalcEngine::ClearHistory,
    &qor::TQORCalcEngine::DoAdd,
    &qor::TQORCalcEngine::DoMultiply,
    &qor::TQORCalcEngine::DoEquals,
    &qor::TQORCalcEngine::DoExp,
    &qor::TQORCalcEngine::DoSubtract,
    &qor::TQORCalcEngine::DoPower,
};
} // namespace

// Returns 0 for each input it finishes; an uncaught exception from the engine, or the abort below,
// ends the run instead.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    // An empty input has no options byte, so nothing is run.
    if (Size == 0) {
        return 0;
    }
    TCalcFuzzEngine Calc(Data[0]);
    qor::TQORCalcEngine& Engine = Calc.Engine;
    for (size_t I = 1; I < Size; ++I) {
        // Digits are the most common keys.
        const uint8_t Byte = Data[I];
        // Byte 44 enters the digit (44 / 4) % 10 = 1; byte 50 picks Keys[50 % 49] = Keys[1],
        // InputThousandsSeparator.
        if (Byte % 4 == 0) {
            Engine.InputDigit((Byte / 4) % 10);
        } else {
            (Engine.*Keys[Byte % Keys.size()])();
        }
        // Checked after every key, so an abort points at the first key that left the value or the
        // memory infinite or NaN.
        if (!std::isfinite(Engine.AsFloat()) || !std::isfinite(Engine.Memory())) {
            std::abort();
        }
    }
    (void)Engine.GetDisplayStr();
    (void)Engine.GetMemoryContents();
    (void)Engine.History();
    return 0;
}
