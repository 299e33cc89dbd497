#include "QOR.Conversion.Fractions.h"

#include "QOR.Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace qor {

namespace {

// Whole numbers beyond this lose their units digit in a double: no fraction means anything there.
constexpr double LargestWhole = 9.0e15;

// Digits at I read as a whole number; I moves past them.
bool ReadDigits(std::string_view Text, std::size_t& I, long long& Value) {
    const std::size_t Start = I;
    while (I < Text.size() && QORIsDigit(Text[I])) {
        ++I;
    }
    const auto Result = std::from_chars(Text.data() + Start, Text.data() + I, Value);
    return I > Start && Result.ec == std::errc();
}

} // namespace

bool QORValidFractionDenominator(int Denominator) {
    return std::ranges::find(QORFractionDenominators, Denominator) != std::end(QORFractionDenominators);
}

TQORFraction QORNearestFraction(double Value, int Denominator) {
    TQORFraction Result;
    if (!QORValidFractionDenominator(Denominator) || !std::isfinite(Value) ||
        std::fabs(Value) * Denominator > LargestWhole) {
        return Result;
    }
    const long double Scaled = std::fabs(static_cast<long double>(Value)) * Denominator;
    const long double Steps = std::round(Scaled);
    // A value that was typed as a fraction comes back from a conversion a few units in the last digit
    // away from it: that is no rounding of what the user sees.
    Result.Rounded = std::fabs(Scaled - Steps) > 1e-9L * std::max(1.0L, Scaled);
    const auto Count = static_cast<long long>(Steps);
    Result.Whole = Count / Denominator;
    const auto Rest = static_cast<int>(Count % Denominator);
    const int Common = Rest == 0 ? Denominator : std::gcd(Rest, Denominator);
    Result.Numerator = Rest / Common;
    Result.Denominator = Denominator / Common;
    Result.Negative = std::signbit(Value) && Count != 0;
    return Result;
}

std::string QORFractionText(const TQORFraction& Fraction) {
    std::string Text = Fraction.Negative ? "-" : "";
    if (Fraction.Whole != 0 || Fraction.Numerator == 0) {
        Text += std::to_string(Fraction.Whole);
    }
    if (Fraction.Numerator != 0) {
        if (Fraction.Whole != 0) {
            Text += ' ';
        }
        Text += std::to_string(Fraction.Numerator) + '/' + std::to_string(Fraction.Denominator);
    }
    return Text;
}

bool QORReadFractionAt(std::string_view Text, std::size_t& I, double& Value) {
    std::size_t At = I;
    long long Numerator = 0;
    long long Denominator = 0;
    if (!ReadDigits(Text, At, Numerator) || At == Text.size() || Text[At] != '/') {
        return false;
    }
    ++At;
    if (!ReadDigits(Text, At, Denominator) || Denominator == 0) {
        return false;
    }
    Value = static_cast<double>(static_cast<long double>(Numerator) / Denominator);
    I = At;
    return true;
}

std::string_view QORWithoutRoundedMark(std::string_view Text) {
    Text = QORTrimmed(Text);
    if (Text.starts_with(QORRoundedMark)) {
        Text.remove_prefix(QORRoundedMark.size());
    }
    return Text;
}

bool QORTryReadMixedNumber(std::string_view Text, double& Value) {
    Text = QORTrimmed(QORWithoutRoundedMark(Text));
    std::size_t I = 0;
    const bool Negative = I < Text.size() && Text[I] == '-';
    if (Negative) {
        ++I;
    }
    double Result = 0;
    if (!QORReadFractionAt(Text, I, Result)) {
        long long Whole = 0;
        if (!ReadDigits(Text, I, Whole) || I == Text.size() || !QORIsBlank(Text[I])) {
            return false;
        }
        while (I < Text.size() && QORIsBlank(Text[I])) {
            ++I;
        }
        // A mixed number's fraction is proper: "3 5/2" is two numbers, not 5.5.
        if (!QORReadFractionAt(Text, I, Result) || !(Result < 1)) {
            return false;
        }
        Result += static_cast<double>(Whole);
    }
    if (I != Text.size()) {
        return false;
    }
    Value = Negative ? -Result : Result;
    return true;
}

} // namespace qor
