// The dispatch table of the calculator engine: what each operation is and does.
#include "QOR.Calculator.Engine.h"

#include <array>

namespace qor {

namespace {
using E = TQORCalcEngine;
using O = TQORCalcOp;
// Pending functions bind tighter than every operator.
constexpr int FunctionRank = 4;
} // namespace

// Looks up an operation's row by its underlying value, so a row is found with one index and no
// search. Any value past the last operation gets the fallback row instead of reading outside the
// table.
const TQORCalcEngine::TOpRow& TQORCalcEngine::Row(TQORCalcOp Op) {
    // A row built like the digit rows, with only Op set. It is static so that the reference
    // returned for an out-of-range value stays valid after the call.
    static constexpr TOpRow Digit{.Op = O::Digit0};
    static constexpr std::array<TOpRow, QORCalcOpCount> Rows = {{
        {.Op = O::Digit0},
        {.Op = O::Digit1},
        {.Op = O::Digit2},
        {.Op = O::Digit3},
        {.Op = O::Digit4},
        {.Op = O::Digit5},
        {.Op = O::Digit6},
        {.Op = O::Digit7},
        {.Op = O::Digit8},
        {.Op = O::Digit9},
        {.Op = O::DecimalSeparator, .Key = &E::InputDecimalSeparator},
        {.Op = O::ThousandsSeparator, .Key = &E::InputThousandsSeparator},
        {.Op = O::Backspace, .Key = &E::InputBackspace},
        {.Op = O::ChangeSign, .Key = &E::DoChangeSign},
        {.Op = O::Exponent, .Key = &E::DoExp},
        {.Op = O::Pi, .Key = &E::InputPi},
        {.Op = O::NaturalConstant, .Key = &E::InputNaturalConstant},
        {.Op = O::Random, .Key = &E::InputRandom},
        {.Op = O::Add, .Key = &E::DoAdd, .Rank = 1, .Symbol = '+'},
        {.Op = O::Subtract, .Key = &E::DoSubtract, .Rank = 1, .Symbol = '-'},
        {.Op = O::Multiply, .Key = &E::DoMultiply, .Rank = 2, .Symbol = '*'},
        {.Op = O::Divide, .Key = &E::DoDivide, .Rank = 2, .Symbol = '/'},
        {.Op = O::Power, .Key = &E::DoPower, .Rank = 3, .Paper = ectXpwrYPaper, .ReadsInv = true},
        {.Op = O::Root, .Key = &E::DoRoot, .Rank = 3, .Paper = ectXpwrInvYPaper},
        {.Op = O::Percent, .Key = &E::DoPercent, .Rank = 3, .Symbol = '%'},
        {.Op = O::LeftBracket, .Key = &E::InputLeftBracket},
        {.Op = O::RightBracket, .Key = &E::InputRightBracket},
        {.Op = O::Result, .Key = &E::DoResult},
        {.Op = O::Equals, .Key = &E::DoEquals},
        {.Op = O::Sin,
         .Key = &E::DoSin,
         .Rank = FunctionRank,
         .Calc = &E::CalcSin,
         .WriteName = &E::WriteSinName,
         .Paper = ectSinPaper,
         .ReadsInv = true,
         .ReadsHyp = true,
         .Trigonometric = true,
         .KeepsToggles = true},
        {.Op = O::Cos,
         .Key = &E::DoCos,
         .Rank = FunctionRank,
         .Calc = &E::CalcCos,
         .WriteName = &E::WriteCosName,
         .Paper = ectCosPaper,
         .ReadsInv = true,
         .ReadsHyp = true,
         .Trigonometric = true,
         .KeepsToggles = true},
        {.Op = O::Tan,
         .Key = &E::DoTan,
         .Rank = FunctionRank,
         .Calc = &E::CalcTan,
         .WriteName = &E::WriteTanName,
         .Paper = ectTanPaper,
         .ReadsInv = true,
         .ReadsHyp = true,
         .Trigonometric = true,
         .KeepsToggles = true},
        {.Op = O::Log,
         .Key = &E::DoLog,
         .Rank = FunctionRank,
         .Calc = &E::CalcLog,
         .WriteName = &E::WriteLogName,
         .Paper = ectLogPaper,
         .ReadsInv = true,
         .KeepsToggles = true},
        {.Op = O::Lg2,
         .Key = &E::DoLg2,
         .Rank = FunctionRank,
         .Calc = &E::CalcLg2,
         .WriteName = &E::WriteLg2Name,
         .Paper = ectLog2Paper,
         .ReadsInv = true,
         .KeepsToggles = true},
        {.Op = O::Ln,
         .Key = &E::DoLN,
         .Rank = FunctionRank,
         .Calc = &E::CalcLn,
         .WriteName = &E::WriteLnName,
         .Paper = ectLnPaper,
         .ReadsInv = true,
         .KeepsToggles = true},
        // Inv turns the square root into the square and back before either is applied.
        {.Op = O::SquareRoot,
         .Key = &E::DoSqRoot,
         .Rank = FunctionRank,
         .Calc = &E::CalcSqRoot,
         .Paper = ectSqrtPaper,
         .ReadsInv = true},
        {.Op = O::Square,
         .Key = &E::DoSquare,
         .Rank = FunctionRank,
         .Calc = &E::CalcSquare,
         .Paper = ectSquarePaper,
         .ReadsInv = true},
        {.Op = O::Invert, .Key = &E::DoInvert, .Paper = ectInvertPaper},
        {.Op = O::Abs, .Key = &E::DoAbs, .Rank = FunctionRank, .Calc = &E::CalcAbs, .Paper = ectAbsPaper},
        {.Op = O::Floor,
         .Key = &E::DoFloor,
         .Rank = FunctionRank,
         .Calc = &E::CalcFloor,
         .Paper = ectFloorPaper},
        {.Op = O::Ceiling,
         .Key = &E::DoCeiling,
         .Rank = FunctionRank,
         .Calc = &E::CalcCeiling,
         .Paper = ectCeilingPaper},
        {.Op = O::Sign, .Key = &E::DoSign, .Rank = FunctionRank, .Calc = &E::CalcSign, .Paper = ectSignPaper},
        {.Op = O::Gamma,
         .Key = &E::DoGamma,
         .Rank = FunctionRank,
         .Calc = &E::CalcGamma,
         .Paper = ectGammaPaper},
        {.Op = O::LnGamma,
         .Key = &E::DoLnGamma,
         .Rank = FunctionRank,
         .Calc = &E::CalcLnGamma,
         .Paper = ectLnGammaPaper},
        {.Op = O::Inv, .Key = &E::DoInv},
        {.Op = O::Hyp, .Key = &E::DoHyp},
        {.Op = O::AngleMode, .Key = &E::ToggleAngleMode},
        {.Op = O::MemoryClear, .Key = &E::MemoryClear},
        {.Op = O::MemoryRecall, .Key = &E::MemoryRecall},
        {.Op = O::MemoryAdd, .Key = &E::MemoryAdd},
        {.Op = O::MemorySubtract, .Key = &E::MemorySubtract},
        {.Op = O::ClearEntry, .Key = &E::ClearDisplay},
        {.Op = O::AllClear, .Key = &E::AllClear},
        {.Op = O::ClearHistory, .Key = &E::ClearHistory},
    }};
    // Checked at compile time, so a new operation without its row, or a row out of order, stops
    // the build. If there are fewer initializers than QORCalcOpCount, the remaining rows are
    // value-initialized with Op equal to Digit0 (0). The check then fails at the first of them, so
    // missing rows are caught as well.
    static_assert(
        [] {
            for (std::size_t I = 0; I < Rows.size(); ++I) {
                if (static_cast<std::size_t>(Rows[I].Op) != I) {
                    return false;
                }
            }
            return true;
        }(),
        "one row per operation, in the order of TQORCalcOp");
    // The operation type is std::uint8_t, so a cast number can be anything up to 255. Every index
    // from QORCalcOpCount upward takes the fallback.
    const auto Index = static_cast<std::size_t>(Op);
    return Index < Rows.size() ? Rows[Index] : Digit;
}

// Digits go straight to InputDigit, and every other operation runs its row's Key, a
// member-function pointer called on this engine. The digit rows carry no Key, so the digits can
// only be reached through this early branch.
void TQORCalcEngine::Perform(TQORCalcOp Op) {
    // This test relies on the ten digits being the first enumerators, in order.
    if (Op <= TQORCalcOp::Digit9) {
        // Turns the operation into its digit by subtraction; for example, Digit7 gives 7 - 0 = 7.
        InputDigit(static_cast<int>(Op) - static_cast<int>(TQORCalcOp::Digit0));
        return;
    }
    // A value outside the enumeration (a cast number) has no key and does nothing.
    if (const auto Key = Row(Op).Key) {
        (this->*Key)();
    }
}

} // namespace qor
