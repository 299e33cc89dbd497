// The calculator window's keys: every button with its place, its look and the one engine operation it
// performs, and the characters typed for them. One table; the window builds and lays out its buttons from
// it and never reads a caption back.
#pragma once

#include "QOR.Calculator.Ops.h"

#include <QFont>
#include <QPalette>

#include <array>

namespace revizu {

// How a key looks: the groups a person reads a keypad by.
enum class TKeyGroup { Digit, Operator, Function, Memory, Clear, Equals };

// The keypad's rows below the tool row, top to bottom.
enum TKeyRow : int { krFunction1, krFunction2, krDigits1, krDigits2, krDigits3, krDigits4, krLast };

struct TKeypadKey {
    const char* Name;
    const char* Caption; // UTF-8
    const char* Hint;
    qor::TQORCalcOp Op;
    TKeyGroup Group;
    TKeyRow Row;
    int Column;
    int Span = 1;
};

// Every engine key of the window: its button, its place and the one engine operation it performs.
// PointBtn's caption is the decimal separator in use and RadBtn's the angle mode; both are set when
// the window opens.
inline constexpr std::array<TKeypadKey, 41> KeypadKeys{{
    {"SinBtn", "sin", "Sine of Value", qor::TQORCalcOp::Sin, TKeyGroup::Function, krFunction1, 0},
    {"CosBtn", "cos", "Cosine of Value", qor::TQORCalcOp::Cos, TKeyGroup::Function, krFunction1, 1},
    {"TanBtn", "tan", "Tangent of Value", qor::TQORCalcOp::Tan, TKeyGroup::Function, krFunction1, 2},
    {"PercentBtn", "%", "x Percent of y", qor::TQORCalcOp::Percent, TKeyGroup::Function, krFunction1, 3},
    {"RadBtn", "rad", "Radians or Degrees", qor::TQORCalcOp::AngleMode, TKeyGroup::Function, krFunction1, 4},
    {"InvBtn", "inv", "Inverse Operation", qor::TQORCalcOp::Inv, TKeyGroup::Function, krFunction1, 5},

    {"PowerBtn", "x\u02B8", "Raised to the Power of", qor::TQORCalcOp::Power, TKeyGroup::Function,
     krFunction2, 0},
    {"SquareBtn", "x\u00B2", "Squares the Value", qor::TQORCalcOp::Square, TKeyGroup::Function, krFunction2,
     1},
    {"SqRootBtn", "\u221A", "Square Roots the Value", qor::TQORCalcOp::SquareRoot, TKeyGroup::Function,
     krFunction2, 2},
    {"InvertBtn", "1/x", "Inverts the Value", qor::TQORCalcOp::Invert, TKeyGroup::Function, krFunction2, 3},
    {"LogBtn", "log", "Logarithm to Base 10", qor::TQORCalcOp::Log, TKeyGroup::Function, krFunction2, 4},
    {"LNBtn", "ln", "Natural Logarithm", qor::TQORCalcOp::Ln, TKeyGroup::Function, krFunction2, 5},

    {"SevenBtn", "7", nullptr, qor::TQORCalcOp::Digit7, TKeyGroup::Digit, krDigits1, 0},
    {"EightBtn", "8", nullptr, qor::TQORCalcOp::Digit8, TKeyGroup::Digit, krDigits1, 1},
    {"NineBtn", "9", nullptr, qor::TQORCalcOp::Digit9, TKeyGroup::Digit, krDigits1, 2},
    {"MultiplyBtn", "\u00D7", "Multiply", qor::TQORCalcOp::Multiply, TKeyGroup::Operator, krDigits1, 3},
    {"AllClearBtn", "AC", "All Clear", qor::TQORCalcOp::AllClear, TKeyGroup::Clear, krDigits1, 4},
    {"MemoryClearBtn", "MC", "Clear Memory", qor::TQORCalcOp::MemoryClear, TKeyGroup::Memory, krDigits1, 5},

    {"FourBtn", "4", nullptr, qor::TQORCalcOp::Digit4, TKeyGroup::Digit, krDigits2, 0},
    {"FiveBtn", "5", nullptr, qor::TQORCalcOp::Digit5, TKeyGroup::Digit, krDigits2, 1},
    {"SixBtn", "6", nullptr, qor::TQORCalcOp::Digit6, TKeyGroup::Digit, krDigits2, 2},
    {"DivideBtn", "\u00F7", "Divide", qor::TQORCalcOp::Divide, TKeyGroup::Operator, krDigits2, 3},
    {"ClearBtn", "C", "Clear", qor::TQORCalcOp::ClearEntry, TKeyGroup::Clear, krDigits2, 4},
    {"MemoryAddBtn", "M+", "Add To Memory", qor::TQORCalcOp::MemoryAdd, TKeyGroup::Memory, krDigits2, 5},

    {"OneBtn", "1", nullptr, qor::TQORCalcOp::Digit1, TKeyGroup::Digit, krDigits3, 0},
    {"TwoBtn", "2", nullptr, qor::TQORCalcOp::Digit2, TKeyGroup::Digit, krDigits3, 1},
    {"ThreeBtn", "3", nullptr, qor::TQORCalcOp::Digit3, TKeyGroup::Digit, krDigits3, 2},
    {"AddBtn", "+", "Add", qor::TQORCalcOp::Add, TKeyGroup::Operator, krDigits3, 3},
    {"PiBtn", "\u03C0", "Pi (Constant)", qor::TQORCalcOp::Pi, TKeyGroup::Function, krDigits3, 4},
    {"MemorySubtractBtn", "M-", "Subtract From Memory", qor::TQORCalcOp::MemorySubtract, TKeyGroup::Memory,
     krDigits3, 5},

    {"ZeroBtn", "0", nullptr, qor::TQORCalcOp::Digit0, TKeyGroup::Digit, krDigits4, 0},
    {"PointBtn", ".", nullptr, qor::TQORCalcOp::DecimalSeparator, TKeyGroup::Digit, krDigits4, 1},
    {"ChangeSignBtn", "\u00B1", "Change Sign", qor::TQORCalcOp::ChangeSign, TKeyGroup::Digit, krDigits4, 2},
    {"SubtractBtn", "\u2212", "Subtract", qor::TQORCalcOp::Subtract, TKeyGroup::Operator, krDigits4, 3},
    {"EBtn", "e", "Natural Constant", qor::TQORCalcOp::NaturalConstant, TKeyGroup::Function, krDigits4, 4},
    {"MemoryRecallBtn", "MR", "Memory Recall", qor::TQORCalcOp::MemoryRecall, TKeyGroup::Memory, krDigits4,
     5},

    {"LeftBracketBtn", "(", nullptr, qor::TQORCalcOp::LeftBracket, TKeyGroup::Operator, krLast, 0},
    {"RightBracketBtn", ")", nullptr, qor::TQORCalcOp::RightBracket, TKeyGroup::Operator, krLast, 1},
    {"ExpBtn", "exp", "Scientific Notation", qor::TQORCalcOp::Exponent, TKeyGroup::Function, krLast, 2},
    {"BackSpaceBtn", "\u232B", "BackSpace", qor::TQORCalcOp::Backspace, TKeyGroup::Clear, krLast, 3},
    {"EqualsBtn", "=", nullptr, qor::TQORCalcOp::Equals, TKeyGroup::Equals, krLast, 4, 2},
}};

// The tool row: the buttons that act on the window and the clipboard rather than on the engine.
struct TToolKey {
    const char* Name;
    const char* Picture;
    const char* Hint;
    int Column;
};

inline constexpr std::array<TToolKey, 4> ToolKeys{{
    {"CopyBtn", "Copy24", "Copy Value to ClipBoard", 0},
    {"PasteBtn", "Paste24", "Paste Value from Clipboard", 1},
    {"CancelBtn", "Cancel24", "Exit and Do Not Transfer Result", 4},
    {"ExitBtn", "Ok24", "Exit and Transfer Result", 5},
}};
// The decimals spin with its caption before it, and the memory display with its own.
inline constexpr int DPLabelColumn = 2;
inline constexpr int DPSpinColumn = 3;
inline constexpr int MemoryLabelSpan = 1;

// A key press as a character: what a key with a character clicks, letters as capitals.
struct TCharKey {
    char Char;
    const char* Button;
};

inline constexpr std::array<TCharKey, 26> CharKeys{{
    {'=', "EqualsBtn"},   {'(', "LeftBracketBtn"}, {')', "RightBracketBtn"}, {'*', "MultiplyBtn"},
    {'X', "MultiplyBtn"}, {'+', "AddBtn"},         {'-', "SubtractBtn"},     {'/', "DivideBtn"},
    {'0', "ZeroBtn"},     {'1', "OneBtn"},         {'2', "TwoBtn"},          {'3', "ThreeBtn"},
    {'4', "FourBtn"},     {'5', "FiveBtn"},        {'6', "SixBtn"},          {'7', "SevenBtn"},
    {'8', "EightBtn"},    {'9', "NineBtn"},        {'^', "PowerBtn"},        {'A', "AllClearBtn"},
    {'C', "ClearBtn"},    {'E', "ExpBtn"},         {'I', "InvertBtn"},       {'P', "PiBtn"},
    {'R', "SqRootBtn"},   {'_', "ChangeSignBtn"},
}};

// The button a typed character clicks (letters in either case); null when none.
const char* ButtonOfChar(char Typed);

// A key's colours over the window's palette, so every window style keeps its character.
QPalette KeyPalette(const QPalette& Window, TKeyGroup Group);
// The captions are bold Verdana (or the face the system puts in its place), digits and operators larger.
QFont KeyFont(TKeyGroup Group);

} // namespace revizu
