// Inches as woodworkers write them: a whole number and the nearest binary fraction ("3 3/8"), and the
// reading of such mixed numbers back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qor {

// The finest fractions offered: halves to sixty-fourths.
inline constexpr int QORFractionDenominators[] = {2, 4, 8, 16, 32, 64};
// Put before a text whose fraction is not the exact value.
inline constexpr std::string_view QORRoundedMark = "≈";

// A value as a whole number and a reduced fraction of at most 1/Denominator; Rounded when that is not the
// value itself.
struct TQORFraction {
    bool Negative = false;
    long long Whole = 0;
    int Numerator = 0;
    int Denominator = 1;
    bool Rounded = false;
};

// Denominator: a power of two from 2 to 64. Values beyond what a whole number holds give Whole 0.
TQORFraction QORNearestFraction(double Value, int Denominator);
bool QORValidFractionDenominator(int Denominator);

// "3 3/8", "3/8", "3", "-1 1/2" (no mark); the sign only when the fraction is not zero.
std::string QORFractionText(const TQORFraction& Fraction);

// Reads "N/D" (whole numbers, D not 0) at I and moves I past it; I stays where it was when there is none.
bool QORReadFractionAt(std::string_view Text, std::size_t& I, double& Value);
// A mixed number typed whole: "3 3/8", "-1 1/2" (a proper fraction after the whole number), "3/8",
// optionally after the rounding mark. False for anything else, so the caller reads the text its usual way.
bool QORTryReadMixedNumber(std::string_view Text, double& Value);
// The text without the rounding mark in front.
std::string_view QORWithoutRoundedMark(std::string_view Text);

} // namespace qor
