#include "QOR.Formatters.Digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qor::digits {

namespace {

// Digits and exponent of a scientific text "d.ddde+xx" written by std::to_chars.
struct TScientific {
    const char* Digits = nullptr; // the significant digits without the point, Length of them
    int Length = 0;
    int Exponent = 0;
};

// std::to_chars with a precision writes the correctly rounded decimal expansion of the exact binary value;
// with enough digits it writes that expansion exactly. A long double that holds a double goes the much
// faster double way: its expansion is the same.
template <typename T> TScientific Scientific(T Magnitude, int SigDigits, char* Buffer, size_t Size) {
    std::to_chars_result Written{};
    if constexpr (std::is_same_v<T, long double>) {
        const auto AsDouble = static_cast<double>(Magnitude);
        if (static_cast<long double>(AsDouble) == Magnitude) {
            Written =
                std::to_chars(Buffer, Buffer + Size, AsDouble, std::chars_format::scientific, SigDigits - 1);
        } else {
            Written =
                std::to_chars(Buffer, Buffer + Size, Magnitude, std::chars_format::scientific, SigDigits - 1);
        }
    } else {
        Written =
            std::to_chars(Buffer, Buffer + Size, Magnitude, std::chars_format::scientific, SigDigits - 1);
    }
    // "d" or "d.ddd", then "e" and the signed exponent. Dropping the point leaves the digits contiguous.
    char* End = Written.ptr;
    char* E = std::find(Buffer, End, 'e');
    if (SigDigits > 1) {
        Buffer[1] = Buffer[0];
    }
    TScientific Result;
    Result.Digits = SigDigits > 1 ? Buffer + 1 : Buffer;
    Result.Length = SigDigits;
    std::from_chars(E + (E[1] == '+' ? 2 : 1), End, Result.Exponent);
    return Result;
}

// Whether digits From.. of the text are all zero.
bool ZerosFrom(const TScientific& Text, int From) {
    return std::all_of(Text.Digits + std::max(From, 0), Text.Digits + Text.Length,
                       [](char C) { return C == '0'; });
}

// Significant digits that write Magnitude exactly: its integer digits plus one decimal per fractional bit.
template <typename T> int ExactDigits(T Magnitude, int Exponent) {
    int BinaryExponent = 0;
    std::frexp(Magnitude, &BinaryExponent);
    const int FractionBits = std::max(0, std::numeric_limits<T>::digits - BinaryExponent);
    return std::max(Exponent + 1, 1) + FractionBits + 2;
}

// Rounds up at the guard digit Cut: true when the exact value lies at or above the midpoint.
template <typename T> bool RoundsUp(T Magnitude, const TScientific& Near, int Cut) {
    const char Guard = Near.Digits[Cut];
    if (Guard != '5') {
        return Guard > '5';
    }
    if (!ZerosFrom(Near, Cut + 1)) {
        return true;
    }
    // The rounded digits sit on the midpoint: only the exact expansion tells which side the value is on
    // (an exact tie rounds away from zero).
    const int Exact = ExactDigits(Magnitude, Near.Exponent);
    std::string Buffer(static_cast<size_t>(Exact) + 16, '\0');
    const TScientific Full = Scientific(Magnitude, Exact, Buffer.data(), Buffer.size());
    return Full.Digits[Cut] >= '5';
}

template <typename T> TDecimal RoundMagnitude(T Magnitude, int Decimals, int SigDigits) {
    TDecimal Result;
    if (!(Magnitude > 0)) {
        return Result;
    }
    SigDigits = std::clamp(SigDigits, 1, 18);
    // One guard digit beyond the last one that can be kept.
    char Buffer[48];
    const TScientific Near = Scientific(Magnitude, SigDigits + 1, Buffer, sizeof Buffer);
    const long long Reach = static_cast<long long>(Near.Exponent) + 1 + Decimals;
    const int Cut = static_cast<int>(std::min<long long>(SigDigits, Reach));
    if (Cut < 0) {
        return Result;
    }
    const bool Up = RoundsUp(Magnitude, Near, Cut);
    std::copy(Near.Digits, Near.Digits + Cut, Result.Digits.begin());
    Result.Count = Cut;
    Result.Exponent = Near.Exponent;
    if (Up) {
        int I = Cut - 1;
        while (I >= 0 && Result.Digits[I] == '9') {
            Result.Digits[I] = '0';
            --I;
        }
        if (I >= 0) {
            ++Result.Digits[I];
        } else {
            // Every kept digit was a 9 (or none was kept): the value becomes the next power of ten.
            Result.Digits[0] = '1';
            Result.Count = 1;
            Result.Exponent = Near.Exponent + 1;
        }
    }
    while (Result.Count > 0 && Result.Digits[Result.Count - 1] == '0') {
        --Result.Count;
    }
    return Result;
}

} // namespace

TDecimal Round(double Magnitude, int Decimals, int SigDigits) {
    return RoundMagnitude(Magnitude, Decimals, SigDigits);
}

TDecimal Round(long double Magnitude, int Decimals, int SigDigits) {
    return RoundMagnitude(Magnitude, Decimals, SigDigits);
}

} // namespace qor::digits
