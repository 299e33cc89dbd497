// The operations of the calculator engine, one per key of a calculator keypad. A keypad maps its buttons
// to these through one table and hands each to TQORCalcEngine::Perform; the engine dispatches them through
// one table of its own.
#pragma once

#include <cstdint>

namespace qor {

enum class TQORCalcOp : std::uint8_t {
    // Digit0 + n is the digit n (QORDigitOp); the ten stay together in this order.
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    // Entry
    DecimalSeparator,
    ThousandsSeparator,
    Backspace,
    ChangeSign,
    Exponent, // starts the exponent of the entry (1.5 exp 3)
    // Values
    Pi,
    NaturalConstant,
    Random,
    // Operators
    Add,
    Subtract,
    Multiply,
    Divide,
    Power, // x to the power y; with Inv the y-th root, as Root
    Root,  // x to the power 1/y, whatever Inv says
    Percent,
    LeftBracket,
    RightBracket,
    Result, // completes the calculation without writing it to the tape
    Equals,
    // Functions; sin, cos and tan give their inverse and hyperbolic forms by the Inv and Hyp toggles,
    // log, lg2 and ln their powers (10^x, 2^x, e^x) by Inv, the square root the square by Inv
    Sin,
    Cos,
    Tan,
    Log,
    Lg2,
    Ln,
    SquareRoot,
    Square,
    Invert, // 1/x
    Abs,
    Floor,
    Ceiling,
    Sign,
    Gamma,
    LnGamma,
    // Toggles
    Inv,
    Hyp,
    AngleMode, // radians, degrees (and gradians when the engine's GradMode is on) in turn
    // Memory
    MemoryClear,
    MemoryRecall,
    MemoryAdd,
    MemorySubtract,
    // Clearing
    ClearEntry, // the C key: the entry and the display; the calculation stays
    AllClear,   // the AC key: the calculation, the entry and the tape; the memory stays
    ClearHistory,
};

// The number of operations, for tables indexed by them.
inline constexpr int QORCalcOpCount = static_cast<int>(TQORCalcOp::ClearHistory) + 1;

// The operation of a digit key; Digit must be 0..9.
constexpr TQORCalcOp QORDigitOp(int Digit) {
    return static_cast<TQORCalcOp>(static_cast<int>(TQORCalcOp::Digit0) + Digit);
}

} // namespace qor
