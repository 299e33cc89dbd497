// Exact decimal rounding behind the float routines (internal to the formatters).
#pragma once

#include "QOR.Math.Globals.h"

#include <array>
#include <climits>

namespace qor::digits {

// A non-negative decimal D1.D2D3... × 10^Exponent with at most 18 significant digits, trailing zeros
// removed. Count 0 is zero.
struct TDecimal {
    std::array<char, 20> Digits{};
    int Count = 0;
    int Exponent = 0;

    char Digit(int Index) const { return Index >= 0 && Index < Count ? Digits[Index] : '0'; }
};

inline constexpr int NoDecimalLimit = INT_MAX / 2;

// The exact decimal expansion of the finite Magnitude (≥ 0), rounded half away from zero at the
// Decimals-th decimal or the SigDigits-th significant digit (at most 18), whichever comes first.
TDecimal Round(double Magnitude, int Decimals, int SigDigits);
TDecimal Round(long double Magnitude, int Decimals, int SigDigits);

} // namespace qor::digits
