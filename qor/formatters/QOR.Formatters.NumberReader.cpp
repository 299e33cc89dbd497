#include "QOR.Formatters.NumberReader.h"

#include "QOR.Resources.Math.h"
#include "QOR.Text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace qor {

namespace {

bool MarkAt(std::string_view Text, std::size_t I, std::string_view Mark) {
    return !Mark.empty() && Text.substr(I).starts_with(Mark);
}

bool DigitAt(std::string_view Text, std::size_t I) {
    return I < Text.size() && QORIsDigit(Text[I]);
}

// A grouping mark is one only between digits: "5, 3" and "5 + 3" (with a blank as the mark) end the number.
bool GroupingAt(std::string_view Text, std::size_t I, std::string_view Mark) {
    return MarkAt(Text, I, Mark) && DigitAt(Text, I + Mark.size());
}

// A literal and what its value needs.
struct TScan {
    TQORNumberLiteral Literal;
    bool Marks = false;    // grouping marks to leave out
    bool Exponent = false; // an exponent with its digits
    // The decimal order of the first significant digit (1 for 1 to 9.99, 0 for 0.1 to 0.999), 0 for a
    // zero: tells an overflow from an underflow when the type holds neither.
    long long Magnitude = 0;
};

TScan Scan(const TFormatSettings& S, std::string_view Text, const TQORNumberRules& Rules) {
    const std::string_view Point = S.DecimalSeparator;
    const std::string_view Mark = S.ThousandSeparator;
    TScan Result;
    std::size_t I = 0;
    long long Digits = 0;
    long long IntegerDigits = 0;
    long long FirstNonZero = -1;
    const auto Digit = [&](char C) {
        if (C != '0' && FirstNonZero < 0) {
            FirstNonZero = Digits;
        }
        ++Digits;
        ++I;
    };
    // The integer part, with the sizes of its groups: the first, the last, and whether all between are
    // three (or two) digits long.
    long long Group = 0;
    long long First = 0;
    int Marks = 0;
    bool InnerThrees = true;
    bool InnerTwos = true;
    while (I < Text.size()) {
        if (QORIsDigit(Text[I])) {
            Digit(Text[I]);
            ++IntegerDigits;
            ++Group;
        } else if (Group > 0 && GroupingAt(Text, I, Mark)) {
            if (Marks == 0) {
                First = Group;
            } else {
                InnerThrees = InnerThrees && Group == 3;
                InnerTwos = InnerTwos && Group == 2;
            }
            ++Marks;
            Group = 0;
            I += Mark.size();
        } else {
            break;
        }
    }
    bool Sound = true;
    bool Whole = true;
    if (Marks > 0) {
        const bool Threes = First <= 3 && InnerThrees && Group == 3;
        const bool Lakh = Rules.Lakh && First <= 2 && InnerTwos && Group == 3;
        Sound = Threes || Lakh;
        Result.Marks = true;
    }
    if (MarkAt(Text, I, Point)) {
        I += Point.size();
        Whole = false;
        while (DigitAt(Text, I)) {
            Digit(Text[I]);
        }
    }
    if (Digits == 0) {
        return Result;
    }
    long long Exponent = 0;
    if (I < Text.size() && (Text[I] == 'e' || Text[I] == 'E')) {
        std::size_t J = I + 1;
        const bool Negative = J < Text.size() && Text[J] == '-';
        if (J < Text.size() && (Text[J] == '+' || Text[J] == '-')) {
            ++J;
        }
        const std::size_t Start = J;
        while (DigitAt(Text, J)) {
            // Saturates: an exponent this large is out of range either way.
            Exponent = std::min(Exponent * 10 + (Text[J] - '0'), 1'000'000'000LL);
            ++J;
        }
        // "2e" without digits is no exponent: the reader of a longer text decides what the e is.
        if (J > Start) {
            I = J;
            Whole = false;
            Result.Exponent = true;
            Exponent = Negative ? -Exponent : Exponent;
        }
    }
    // A second decimal mark, or a grouping mark in the fraction or the exponent, would be dropped by any
    // reading: the number is out of shape, and the whole run of digits and marks with it.
    if (!Sound || MarkAt(Text, I, Point) || GroupingAt(Text, I, Mark)) {
        Sound = false;
        while (I < Text.size() && (QORIsDigit(Text[I]) || MarkAt(Text, I, Point) || MarkAt(Text, I, Mark))) {
            I += QORIsDigit(Text[I]) ? 1 : MarkAt(Text, I, Point) ? Point.size() : Mark.size();
        }
    }
    Result.Literal = {.Length = I, .Sound = Sound, .Whole = Whole};
    Result.Magnitude = FirstNonZero < 0 ? 0 : IntegerDigits - FirstNonZero + Exponent;
    return Result;
}

// The value of a sound literal: "." for the decimal mark and no grouping, as std::from_chars reads it.
template <typename T>
TQORNumberRead<T> LiteralValue(const TFormatSettings& S, std::string_view Text, const TScan& Literal) {
    std::string_view Standard = Text.substr(0, Literal.Literal.Length);
    std::string Buffer;
    if (Literal.Marks || S.DecimalSeparator != ".") {
        Buffer.reserve(Standard.size());
        for (std::size_t I = 0; I < Standard.size();) {
            if (QORIsDigit(Standard[I]) || Standard[I] == 'e' || Standard[I] == 'E' || Standard[I] == '+' ||
                Standard[I] == '-') {
                Buffer += Standard[I++];
            } else if (MarkAt(Standard, I, S.DecimalSeparator)) {
                Buffer += '.';
                I += S.DecimalSeparator.size();
            } else {
                I += S.ThousandSeparator.size();
            }
        }
        Standard = Buffer;
    }
    TQORNumberRead<T> Result;
    T Value = 0;
    const auto Read = std::from_chars(Standard.data(), Standard.data() + Standard.size(), Value);
    if (Read.ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is an overflow.
        if (Literal.Magnitude > 0) {
            Result.Status = TQORNumberStatus::Overflow;
            return Result;
        }
        Value = 0;
    } else if (Read.ec != std::errc{} || Read.ptr != Standard.data() + Standard.size()) {
        return Result;
    }
    Result.Value = Value;
    Result.Status = TQORNumberStatus::Ok;
    return Result;
}

// Whole numbers only: the digits of a sound literal without marks.
bool WholeLiteral(const TScan& Literal) {
    return Literal.Literal.Length > 0 && Literal.Literal.Sound && Literal.Literal.Whole && !Literal.Marks;
}

// The fraction "N/D" at the start of Text (whole numbers, D not 0): its length, its value and whether it
// is proper; 0 when there is none.
struct TFraction {
    std::size_t Length = 0;
    long double Value = 0;
    bool Proper = false;
};

// Compares two digit strings as numbers.
int CompareDigits(std::string_view A, std::string_view B) {
    A.remove_prefix(std::min(A.find_first_not_of('0'), A.size()));
    B.remove_prefix(std::min(B.find_first_not_of('0'), B.size()));
    if (A.size() != B.size()) {
        return A.size() < B.size() ? -1 : 1;
    }
    return A.compare(B);
}

TFraction ScanFraction(const TFormatSettings& S, std::string_view Text) {
    TFraction Result;
    const TScan Numerator = Scan(S, Text, {});
    const std::size_t Slash = Numerator.Literal.Length;
    if (!WholeLiteral(Numerator) || Slash >= Text.size() || Text[Slash] != '/') {
        return Result;
    }
    const std::string_view Rest = Text.substr(Slash + 1);
    const TScan Denominator = Scan(S, Rest, {});
    if (!WholeLiteral(Denominator) || Denominator.Magnitude == 0) {
        return Result;
    }
    const std::string_view N = Text.substr(0, Slash);
    const std::string_view D = Rest.substr(0, Denominator.Literal.Length);
    // Both are digits only, so they read; a part too large for Extended makes the fraction meaningless.
    const TQORNumberRead<long double> Top = LiteralValue<long double>(S, Text, Numerator);
    const TQORNumberRead<long double> Bottom = LiteralValue<long double>(S, Rest, Denominator);
    if (!Top.Ok() || !Bottom.Ok()) {
        return Result;
    }
    Result.Length = Slash + 1 + D.size();
    Result.Value = Top.Value / Bottom.Value;
    Result.Proper = CompareDigits(N, D) < 0;
    return Result;
}

// The dangling exponent mark of a number still being typed.
bool DanglingExponent(std::string_view Text) {
    return Text == "e" || Text == "E" || Text == "e+" || Text == "E+" || Text == "e-" || Text == "E-";
}

template <typename T> TQORNumberRead<T> Fail(TQORNumberStatus Status) {
    TQORNumberRead<T> Result;
    Result.Status = Status;
    return Result;
}

// The number itself, after its sign and frame are taken off: a literal, or with Fractions a fraction or a
// mixed number.
template <typename T>
TQORNumberRead<T> ReadBody(const TFormatSettings& S, std::string_view Text, const TQORNumberRules& Rules) {
    const TScan Literal = Scan(S, Text, Rules);
    const std::size_t End = Literal.Literal.Length;
    if (End == 0 || !Literal.Literal.Sound) {
        return Fail<T>(TQORNumberStatus::Invalid);
    }
    const std::string_view Rest = Text.substr(End);
    if (Rest.empty() || (!Literal.Exponent && DanglingExponent(Rest))) {
        return LiteralValue<T>(S, Text, Literal);
    }
    if (!Rules.Fractions || !Literal.Literal.Whole) {
        return Fail<T>(TQORNumberStatus::Invalid);
    }
    TQORNumberRead<long double> Whole{.Value = 0, .Status = TQORNumberStatus::Ok};
    TFraction Fraction = ScanFraction(S, Text);
    if (Fraction.Length == 0) {
        // A mixed number: its whole part, blanks, and a proper fraction.
        const std::string_view Tail = QORTrimmedStart(Rest);
        Fraction = ScanFraction(S, Tail);
        if (Tail.size() == Rest.size() || Fraction.Length != Tail.size() || !Fraction.Proper) {
            return Fail<T>(TQORNumberStatus::Invalid);
        }
        Whole = LiteralValue<long double>(S, Text, Literal);
    } else if (Fraction.Length != Text.size()) {
        return Fail<T>(TQORNumberStatus::Invalid);
    }
    if (!Whole.Ok()) {
        return Fail<T>(Whole.Status);
    }
    const long double Value = Whole.Value + Fraction.Value;
    if (Value > static_cast<long double>(std::numeric_limits<T>::max())) {
        return Fail<T>(TQORNumberStatus::Overflow);
    }
    return {.Value = static_cast<T>(Value), .Status = TQORNumberStatus::Ok};
}

template <typename T>
TQORNumberRead<T> ReadWhole(const TFormatSettings& S, std::string_view Text, const TQORNumberRules& Rules) {
    Text = QORTrimmed(Text);
    if (Text.empty()) {
        return Fail<T>(TQORNumberStatus::Empty);
    }
    if (Text.back() == '%') {
        Text = QORTrimmedEnd(Text.substr(0, Text.size() - 1));
    }
    // One frame of negation: brackets around the number, a sign before it, or a minus after it.
    bool Negative = false;
    if (Text.size() >= 2 && Text.front() == '(' && Text.back() == ')') {
        Negative = true;
        Text = QORTrimmed(Text.substr(1, Text.size() - 2));
    } else if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) {
        Negative = Text.front() == '-';
        Text = QORTrimmedStart(Text.substr(1));
    } else if (Text.size() >= 2 && Text.back() == '-') {
        // Not the sign of an exponent still being typed ("3e-").
        const std::string_view Before = QORTrimmedEnd(Text.substr(0, Text.size() - 1));
        const bool Exponent = !Before.empty() && (Before.back() == 'e' || Before.back() == 'E');
        if (!Exponent) {
            Negative = true;
            Text = Before;
        }
    }
    TQORNumberRead<T> Result = ReadBody<T>(S, Text, Rules);
    if (Result.Ok() && Negative) {
        Result.Value = -Result.Value;
    }
    return Result;
}

} // namespace

TQORNumberRead<long double> QORReadNumber(const TFormatSettings& Settings, std::string_view Text,
                                          const TQORNumberRules& Rules) {
    return ReadWhole<long double>(Settings, Text, Rules);
}

TQORNumberRead<double> QORReadDouble(const TFormatSettings& Settings, std::string_view Text,
                                     const TQORNumberRules& Rules) {
    return ReadWhole<double>(Settings, Text, Rules);
}

std::string QORNumberStatusText(TQORNumberStatus Status) {
    switch (Status) {
    case TQORNumberStatus::Ok:
        return {};
    case TQORNumberStatus::Overflow:
        return SOverflow;
    default:
        return GetMathString(emtInvalidNumber);
    }
}

TQORNumberLiteral QORScanNumberLiteral(const TFormatSettings& Settings, std::string_view Text,
                                       const TQORNumberRules& Rules) {
    return Scan(Settings, Text, Rules).Literal;
}

std::size_t QORScanProperFraction(const TFormatSettings& Settings, std::string_view Text) {
    const TFraction Fraction = ScanFraction(Settings, Text);
    return Fraction.Proper ? Fraction.Length : 0;
}

} // namespace qor
