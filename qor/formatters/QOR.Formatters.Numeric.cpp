/*
 * Turns integers and floating values into text for the formatter classes, and reads integer text
 * back. Fixed-point text rounds the magnitude into a decimal digit record, then joins sign,
 * grouped integer digits and decimals in a scratch buffer. A value whose integer part holds more
 * digits than its type's profile goes to scientific text instead. Float text is read through the
 * number reader, while integers are read here with hex prefixes and grouping marks handled.
 * FloatToStrings splits a value into whole counts by a chain of factors and carries rounding
 * upward, and the formatter classes pass their settings and options into these free functions.
 */
#include "QOR.Formatters.Numeric.h"

#include "QOR.Formatters.Digits.h"
#include "QOR.Formatters.NumberReader.h"
#include "QOR.Math.Globals.h"
#include "QOR.Resources.Math.h"
#include "QOR.Text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace qor {

namespace {

// Upper bound on the significant digits of scientific text; it also sizes FixedStr's integer-digit
// array at twenty characters.
constexpr int MaxSciDigits = 18;

// Scratch text: on the stack for the usual sizes, on the heap beyond.
class TTextBuffer {
public:
    TTextBuffer() = default;
    TTextBuffer(const TTextBuffer&) = delete;
    TTextBuffer& operator=(const TTextBuffer&) = delete;
    // Returns the stack array when Size fits its 192 bytes, else a new heap block owned by the
    // buffer; a second large request frees the earlier block, so only the last pointer stays
    // valid.
    char* Reserve(size_t Size) {
        if (Size <= sizeof FStack) {
            return FStack;
        }
        FHeap = std::make_unique<char[]>(Size);
        return FHeap.get();
    }

private:
    char FStack[192];
    std::unique_ptr<char[]> FHeap;
};

// Copies Text without a terminator and returns the position after it, so calls can be chained.
char* Put(char* Out, std::string_view Text) {
    std::memcpy(Out, Text.data(), Text.size());
    return Out + Text.size();
}

// Writes the digits grouped by Separator: threes from the right, or in lakh style the last three and then
// twos. Room needed: the digits plus one separator per two digits.
char* PutGrouped(char* Out, std::string_view Digits, std::string_view Separator, bool Lakh) {
    const size_t Length = Digits.size();
    if (Length <= 3) {
        return Put(Out, Digits);
    }
    const size_t Width = Lakh ? 2 : 3;
    const size_t Head = Length - 3;
    // Next is the width of the leading group. For seven digits Head is 4, which gives 1 for threes
    // (1,234,567) and 2 for twos (12,34,567).
    size_t Next = Head % Width == 0 ? Width : Head % Width;
    Out = Put(Out, Digits.substr(0, Next));
    for (; Next < Head; Next += Width) {
        Out = Put(Put(Out, Separator), Digits.substr(Next, Width));
    }
    // Both styles end with the last three digits, written after the loop.
    return Put(Put(Out, Separator), Digits.substr(Head));
}

// The text of the zero value: "0", or with trailing zeros kept "0.0000".
std::string ZeroText(const TFormatSettings& S, int Decimals, bool Trim) {
    std::string Text = "0";
    if (Decimals > 0 && !Trim) {
        Text += S.DecimalSeparator;
        Text.append(static_cast<size_t>(Decimals), '0');
    }
    return Text;
}

// Drops trailing zeros of the Length characters after Start, then a separator left at the end.
void TrimZeros(std::string& Text, size_t End, std::string_view Separator) {
    // Walks back from End over '0' characters, then also drops a Separator ending there. In
    // scientific text End is the 'E', so 1.2300E+5 becomes 1.23E+5 and 1.000E+2 becomes 1E+2.
    size_t Keep = End;
    while (Keep > 0 && Text[Keep - 1] == '0') {
        --Keep;
    }
    if (Keep >= Separator.size() &&
        std::string_view(Text).substr(Keep - Separator.size(), Separator.size()) == Separator) {
        Keep -= Separator.size();
    }
    Text.erase(Keep, End - Keep);
}

// How a value is written: as a number, as zero, or as INF/NAN.
enum class TKind { Number, Zero, Infinite, NotANumber };

template <typename T> TKind KindOf(T Value) {
    if (std::isnan(Value)) {
        // In the Double profile a not-a-number reads as zero.
        return std::is_same_v<T, double> ? TKind::Zero : TKind::NotANumber;
    }
    if (std::isinf(Value)) {
        return TKind::Infinite;
    }
    // Magnitudes below the profile's ZeroThreshold are written as zero, so tiny remainders of
    // arithmetic show as 0.
    return std::fabs(Value) < static_cast<T>(ProfileOf<T>::ZeroThreshold) ? TKind::Zero : TKind::Number;
}

// A not-a-number carries the negative mark, as the platform's unordered comparison made it.
template <typename T> bool Negative(T Value) {
    // FixedStr therefore writes a not-a-number with a minus sign, or with an opening bracket.
    return std::isnan(Value) || Value < 0;
}

const char* SpecialText(TKind Kind) {
    return Kind == TKind::Infinite ? "INF" : "NAN";
}

// The exponent text of Value with N significant digits, the mantissa rounded half away from zero.
template <typename T> std::string ExponentText(const TFormatSettings& S, int N, T Value, TKind Kind) {
    std::string Text;
    digits::TDecimal Dec;
    if (Kind == TKind::Number) {
        // Only significant digits are rounded, capped at the profile's Digits. Zero, INF and NAN
        // skip rounding and keep the default record.
        Dec = digits::Round(std::fabs(Value), digits::NoDecimalLimit, std::min(N, ProfileOf<T>::Digits));
        if (Value < 0) {
            Text += '-';
        }
    }
    // The first significant digit, the decimal mark, then N-1 more digits: N=3 for 12345 gives
    // 1.23 before the exponent.
    Text += Dec.Count > 0 ? Dec.Digits[0] : '0';
    Text += S.DecimalSeparator;
    for (int I = 1; I < N; ++I) {
        Text += Dec.Digit(I);
    }
    // A record without digits writes exponent 0.
    const int Exponent = Dec.Count > 0 ? Dec.Exponent : 0;
    // The sign is '+' for zero and above, and the magnitude follows unpadded, as in 1.23E+4 or
    // 2.50E-3.
    Text += Exponent < 0 ? "E-" : "E+";
    char Buffer[16];
    const auto Written = std::to_chars(Buffer, Buffer + sizeof Buffer, std::abs(Exponent));
    Text.append(Buffer, Written.ptr);
    return Text;
}

template <typename T>
std::string SciStr(const TFormatSettings& S, int Decimals, const TQORFloatOptions& Options, T Value) {
    try {
        const TKind Kind = KindOf(Value);
        if (Kind == TKind::Zero && Options.BlankWhenZero) {
            return {};
        }
        std::string Text;
        if (Kind == TKind::Infinite || Kind == TKind::NotANumber) {
            Text = Negative(Value) ? std::string("-") + SpecialText(Kind) : SpecialText(Kind);
        } else {
            // Decimals counts digits after the mark, so N is one more, kept between 2 and
            // MaxSciDigits. Decimals 0 still writes one decimal (1.2E+4), and Decimals 4 writes
            // 1.2346E+4.
            const int N = std::clamp(Decimals + 1, 2, MaxSciDigits);
            Text = ExponentText(S, N, Value, Kind);
            // Trimming is skipped at Decimals 0, so the single decimal stays.
            if (Options.TrimTrailingZeroes && Decimals > 0) {
                TrimZeros(Text, Text.rfind('E'), S.DecimalSeparator);
            }
        }
        // A not-a-number compares false here and never gets the plus sign.
        if (Options.ShowPlusSign && Value > 0) {
            Text.insert(0, 1, '+');
        }
        return Text;
    } catch (...) {
        return {};
    }
}

// The fixed text of the magnitude, grouped or not; the scientific text when it has too many integer digits.
template <typename T>
std::string FixedStr(const TFormatSettings& S, int Decimals, const TQORFloatOptions& Options, T Value,
                     bool Grouped) {
    try {
        // Negative counts become 0 and large ones 255, which bounds the buffer size reserved
        // below.
        Decimals = std::clamp(Decimals, 0, 255);
        const TKind Kind = KindOf(Value);
        // Zero ignores the sign, plus and bracket options: it is either blank or ZeroText.
        if (Kind == TKind::Zero) {
            return Options.BlankWhenZero ? std::string() : ZeroText(S, Decimals, Options.TrimTrailingZeroes);
        }
        digits::TDecimal Dec;
        if (Kind == TKind::Number) {
            Dec = digits::Round(std::fabs(Value), Decimals, ProfileOf<T>::Digits);
            // Exponent is the power of ten of the first digit. An exponent of Digits or more means
            // more integer digits than the profile holds, so the value is written as scientific
            // text.
            if (Dec.Count > 0 && Dec.Exponent >= ProfileOf<T>::Digits) {
                return SciStr(S, Decimals, Options, Value);
            }
        }
        // The integer digits (fewer than the profile's), padded with the zeros the rounding removed.
        char Integer[MaxSciDigits + 2];
        size_t IntegerLength = 1;
        Integer[0] = '0';
        // Only values of 1 and above fill the integer digits; a negative exponent or a record
        // without digits keeps the single '0'.
        if (Dec.Count > 0 && Dec.Exponent >= 0) {
            IntegerLength = static_cast<size_t>(Dec.Exponent) + 1;
            for (size_t I = 0; I < IntegerLength; ++I) {
                Integer[I] = Dec.Digit(static_cast<int>(I));
            }
        }
        const std::string_view Thousands =
            Grouped ? std::string_view(S.ThousandSeparator) : std::string_view();
        TTextBuffer Buffer;
        // The 8 covers a sign or both brackets plus INF or NAN. Each integer digit gets room for
        // one separator, more than grouping ever uses.
        char* const Start = Buffer.Reserve(8 + IntegerLength * (1 + Thousands.size()) +
                                           S.DecimalSeparator.size() + static_cast<size_t>(Decimals));
        char* Out = Start;
        // An opening bracket replaces the minus sign, and the closing one is added after the
        // digits.
        const bool IsNegative = Negative(Value);
        if (IsNegative) {
            *Out++ = Options.BracketsForNegative ? '(' : '-';
        } else if (Options.ShowPlusSign && Value > 0) {
            *Out++ = '+';
        }
        if (Kind != TKind::Number) {
            Out = Put(Out, SpecialText(Kind));
        } else {
            const std::string_view Digits(Integer, IntegerLength);
            Out = Grouped ? PutGrouped(Out, Digits, Thousands, Options.LakhFormatting) : Put(Out, Digits);
            if (Decimals > 0) {
                // Digit index of the first decimal: the exponent counts the integer digits.
                const int First = Dec.Count > 0 ? Dec.Exponent + 1 : 0;
                // Example: 12.345 has digits 12345 and exponent 1, so First is 2 and the decimals
                // start at '3'. For 0.05, First is -1.
                int Last = Decimals;
                if (Options.TrimTrailingZeroes) {
                    // Trailing zeros among the wanted decimals are dropped. If every decimal is
                    // zero no mark is written, so 12.00 becomes 12.
                    while (Last > 0 && Dec.Digit(First + Last - 1) == '0') {
                        --Last;
                    }
                }
                if (Last > 0) {
                    Out = Put(Out, S.DecimalSeparator);
                    for (int I = 0; I < Last; ++I) {
                        *Out++ = Dec.Digit(First + I);
                    }
                }
            }
        }
        if (IsNegative && Options.BracketsForNegative) {
            *Out++ = ')';
        }
        // The result is copied out before the scratch buffer goes out of scope.
        return std::string(Start, Out);
    } catch (...) {
        return {};
    }
}

} // namespace

// These four wrappers choose plain or grouped fixed text for each type; scientific text comes from
// FloatToSciStr.
std::string FloatToPlainStr(const TFormatSettings& Settings, int DecimalPlaces,
                            const TQORFloatOptions& Options, double Value) {
    return FixedStr(Settings, DecimalPlaces, Options, Value, false);
}
std::string FloatToPlainStr(const TFormatSettings& Settings, int DecimalPlaces,
                            const TQORFloatOptions& Options, long double Value) {
    return FixedStr(Settings, DecimalPlaces, Options, Value, false);
}
std::string FloatToGroupedStr(const TFormatSettings& Settings, int DecimalPlaces,
                              const TQORFloatOptions& Options, double Value) {
    return FixedStr(Settings, DecimalPlaces, Options, Value, true);
}
std::string FloatToGroupedStr(const TFormatSettings& Settings, int DecimalPlaces,
                              const TQORFloatOptions& Options, long double Value) {
    return FixedStr(Settings, DecimalPlaces, Options, Value, true);
}
std::string FloatToSciStr(const TFormatSettings& Settings, int DecimalPlaces, const TQORFloatOptions& Options,
                          double Value) {
    return SciStr(Settings, DecimalPlaces, Options, Value);
}
std::string FloatToSciStr(const TFormatSettings& Settings, int DecimalPlaces, const TQORFloatOptions& Options,
                          long double Value) {
    return SciStr(Settings, DecimalPlaces, Options, Value);
}

std::string GroupDigits(std::string_view Digits, std::string_view Separator, bool Lakh) {
    TTextBuffer Buffer;
    // Each digit gets room for one separator, plus a spare byte, which covers any grouping
    // PutGrouped writes.
    char* const Start = Buffer.Reserve(Digits.size() * (1 + Separator.size()) + 1);
    return std::string(Start, PutGrouped(Start, Digits, Separator, Lakh));
}

bool TolerantStrToFloat(const TFormatSettings& Settings, std::string_view Text, double& Value) {
    // Value is taken as read, 0 unless the whole text is one number, and only an Ok reading
    // returns true.
    const TQORNumberRead<double> Read = QORReadDouble(Settings, Text);
    Value = Read.Value;
    return Read.Ok();
}
bool TolerantStrToFloat(const TFormatSettings& Settings, std::string_view Text, long double& Value) {
    const TQORNumberRead<long double> Read = QORReadNumber(Settings, Text);
    Value = Read.Value;
    return Read.Ok();
}

std::string IntToPlainStr(const TFormatSettings&, const TQORIntegerOptions& Options, std::int64_t Value) {
    if (Options.BlankWhenZero && Value == 0) {
        return {};
    }
    // Settings are unused because plain text has no grouping. 24 characters hold any int64 with
    // its sign.
    char Buffer[24];
    const auto Written = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    std::string Text(Buffer, Written.ptr);
    // Only values above zero get the plus sign.
    if (Options.ShowPlusSign && Value > 0) {
        Text.insert(0, 1, '+');
    }
    return Text;
}

std::string IntToGroupedStr(const TFormatSettings& Settings, const TQORIntegerOptions& Options,
                            std::int64_t Value) {
    if (Options.BlankWhenZero && Value == 0) {
        return {};
    }
    // The magnitude as unsigned, so the most negative value has one too.
    const std::uint64_t Magnitude =
        Value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(Value) : static_cast<std::uint64_t>(Value);
    char Buffer[24];
    const auto Written = std::to_chars(Buffer, Buffer + sizeof Buffer, Magnitude);
    std::string Text = GroupDigits(std::string_view(Buffer, static_cast<size_t>(Written.ptr - Buffer)),
                                   Settings.ThousandSeparator, Options.LakhFormatting);
    // The sign is attached after grouping, so it stays outside the groups.
    if (Value < 0) {
        Text.insert(0, 1, '-');
    } else if (Options.ShowPlusSign && Value > 0) {
        Text.insert(0, 1, '+');
    }
    return Text;
}

bool TolerantStrToInt(const TFormatSettings& Settings, std::string_view Source, int& Value,
                      const TQORNumberRules& Rules) {
    // Value starts at 0, so every early return leaves it 0.
    Value = 0;
    try {
        std::string Text(QORTrimmed(Source));
        if (Text.empty()) {
            return false;
        }
        size_t I = 0;
        bool IsNegative = false;
        // At most one sign, then a hex prefix: '$', 'x' or 'X' alone, or 0x/0X. Without a prefix
        // the base is 10.
        if (Text[I] == '-' || Text[I] == '+') {
            IsNegative = Text[I] == '-';
            ++I;
        }
        int Base = 10;
        if (I < Text.size() && (Text[I] == '$' || Text[I] == 'x' || Text[I] == 'X')) {
            Base = 16;
            ++I;
        } else if (Text.substr(I, 2) == "0x" || Text.substr(I, 2) == "0X") {
            Base = 16;
            I += 2;
        }
        // Grouping marks where they may stand are left out; one out of place ends the reading there.
        const std::string_view Mark = Settings.ThousandSeparator;
        // The literal scan, under the caller's rules, tells how far the digits and marks run and
        // whether each mark stands in place.
        const TQORNumberLiteral Literal =
            QORScanNumberLiteral(Settings, std::string_view(Text).substr(I), Rules);
        // Marks are removed only in base 10 and only inside a sound literal; otherwise the digit
        // loop stops at the first mark. Example: 1,234,567 with ',' becomes 1234567.
        if (Base == 10 && Literal.Sound && !Mark.empty()) {
            size_t End = I + Literal.Length;
            // Each search restarts where the erased mark stood, and End shrinks with every erase
            // so the scan stays inside the literal.
            for (size_t At = Text.find(Mark, I); At < End; At = Text.find(Mark, At)) {
                Text.erase(At, Mark.size());
                End -= Mark.size();
            }
        }
        std::int64_t Accumulator = 0;
        int Digits = 0;
        for (; I < Text.size(); ++I) {
            const char C = Text[I];
            int Digit = -1;
            if (C >= '0' && C <= '9') {
                Digit = C - '0';
            } else if (Base == 16 && C >= 'a' && C <= 'f') {
                Digit = C - 'a' + 10;
            } else if (Base == 16 && C >= 'A' && C <= 'F') {
                Digit = C - 'A' + 10;
            }
            if (Digit < 0 || Accumulator > (std::numeric_limits<std::int64_t>::max() - Digit) / Base) {
                break;
            }
            Accumulator = Accumulator * Base + Digit;
            ++Digits;
        }
        // True only with at least one digit and every character used. Value keeps the digits read
        // before a stop, so 12x gives 12 and false.
        bool Whole = Digits > 0 && I == Text.size();
        const std::int64_t Signed = IsNegative ? -Accumulator : Accumulator;
        // Readings outside int are clamped to its limits and fail: 3000000000 gives the int
        // maximum and false.
        if (Signed > std::numeric_limits<int>::max()) {
            Value = std::numeric_limits<int>::max();
            Whole = false;
        } else if (Signed < std::numeric_limits<int>::min()) {
            Value = std::numeric_limits<int>::min();
            Whole = false;
        } else {
            Value = static_cast<int>(Signed);
        }
        return Whole;
    } catch (...) {
        // Any exception resets Value to 0 and fails the reading.
        Value = 0;
        return false;
    }
}

std::vector<std::string> FloatToStrings(const TFormatSettings& Settings, const TQORPartsOptions& Options,
                                        double Value, std::span<const double> Factors) {
    // Parts are written plain from the magnitude, without grouping, plus or brackets; the sign
    // goes on the first part at the end.
    const TQORFloatOptions Plain{.TrimTrailingZeroes = Options.TrimTrailingZeroes};
    const auto Text = [&](int Decimals, double X) { return FloatToPlainStr(Settings, Decimals, Plain, X); };
    const size_t Count = Factors.size();
    std::vector<std::string> Parts(Count + 1);
    if (Count == 0) {
        // Without factors the only part is the truncated magnitude.
        Parts[0] = Text(0, std::trunc(std::fabs(Value)));
    } else {
        // Whole counts of every part but the last, which keeps the fraction.
        std::vector<double> Whole(Count);
        double X = std::fabs(Value);
        // Each step keeps the whole count and scales the remainder by the next factor. For 1.5
        // with factors 60 and 60, the whole counts are 1 and 30 and the last part is 0.
        for (size_t I = 0; I < Count; ++I) {
            Whole[I] = std::trunc(X);
            X = Factors[I] * (X - Whole[I]);
        }
        Parts[Count] = Text(Options.DecimalPlaces, X);
        // If rounding the last part writes the factor itself, it becomes zero and carries one. For
        // 1.99999 with factor 60 and no decimals, 59.9994 is written 60, so the parts are 2 and 0.
        if (Parts[Count] == Text(Options.DecimalPlaces, Factors[Count - 1])) {
            Parts[Count] = Text(Options.DecimalPlaces, 0.0);
            Whole[Count - 1] += 1;
        }
        // Carries run upward: a whole count that reaches its factor moves into the part before.
        for (size_t I = Count - 1; I >= 1; --I) {
            const double Factor = Factors[I - 1];
            if (Whole[I] >= Factor) {
                Whole[I] -= Factor;
                Whole[I - 1] += 1;
            }
            Parts[I] = Text(0, Whole[I]);
            // A whole count whose text matches its factor's text carries in the same way.
            if (Parts[I] == Text(0, Factor)) {
                Parts[I] = Text(0, 0.0);
                Whole[I - 1] += 1;
            }
        }
        Parts[0] = Text(0, Whole[0]);
    }
    if (Options.LeadingZeroes) {
        for (size_t I = 1; I <= Count; ++I) {
            const double Factor = Factors[I - 1];
            // Each factor must reach the Double profile's ZeroThreshold. A not-a-number fails this
            // test too, and both go to RaiseMathError before any logarithm is taken.
            if (!(Factor >= TDoubleProfile::ZeroThreshold)) {
                RaiseMathError(emtValueGZero);
            }
            // The integer digits of the factor: one below 10 (a factor below 1 has no digits to pad to, and
            // its negative logarithm must not reach the unsigned width); at most 309 for the largest double.
            const double Digits = Factor < 10 ? 1 : std::trunc(std::log10(std::min(Factor, DBL_MAX))) + 1;
            // Example: a factor of 60 gives width 2, so a part of 5 is padded to 05; a factor of
            // 100 gives width 3.
            const size_t Width = static_cast<size_t>(Digits);
            const size_t Point = Parts[I].find(Settings.DecimalSeparator);
            // Only digits before the decimal mark count, so 5.25 at width 2 becomes 05.25.
            const size_t IntegerDigits =
                Settings.DecimalSeparator.empty() || Point == std::string::npos ? Parts[I].size() : Point;
            if (IntegerDigits < Width) {
                Parts[I].insert(0, Width - IntegerDigits, '0');
            }
        }
    }
    // The minus goes on the first part only, after any padding.
    if (Value < 0) {
        Parts[0].insert(0, 1, '-');
    }
    return Parts;
}

std::vector<std::string> FloatToStrings(const TFormatSettings& Settings, const TQORPartsOptions& Options,
                                        double Value, std::initializer_list<double> Factors) {
    // Forwards the list as a span to the general overload.
    return FloatToStrings(Settings, Options, Value, std::span<const double>(Factors.begin(), Factors.size()));
}

// ---------------------------------------------------------------------------------------------------------

TQORIntegerFormatter::TQORIntegerFormatter() {
    // The qualified call runs this class's Reset, not a derived override.
    TQORIntegerFormatter::Reset();
}

void TQORIntegerFormatter::Reset() {
    // Base options are reset first, then this class's options, each through its setter.
    TQORBaseDataFormatter::Reset();
    SetShowPlusSign(false);
    SetLakhFormatting(false);
    SetShowThousands(false);
}

bool TQORIntegerFormatter::UsingDefaults() const {
    return TQORBaseDataFormatter::UsingDefaults() && !FShowPlusSign && !FLakhFormatting && !FShowThousands;
}

void TQORIntegerFormatter::SetShowPlusSign(bool Value) {
    SetOption(FShowPlusSign, Value);
}

void TQORIntegerFormatter::SetShowThousands(bool Value) {
    // Turning grouping off also turns lakh off, and turning lakh on turns grouping on, so lakh
    // never stands without grouping. NotifyChanged runs only on a real change.
    if (Value == FShowThousands) {
        return;
    }
    FShowThousands = Value;
    if (!Value) {
        FLakhFormatting = false;
    }
    NotifyChanged();
}

void TQORIntegerFormatter::SetLakhFormatting(bool Value) {
    if (Value == FLakhFormatting) {
        return;
    }
    FLakhFormatting = Value;
    if (Value) {
        FShowThousands = true;
    }
    NotifyChanged();
}

TQORIntegerOptions TQORIntegerFormatter::IntegerOptions() const {
    // Grouping is chosen by the caller, so it is not among these options.
    return {
        .BlankWhenZero = BlankWhenZero(), .ShowPlusSign = ShowPlusSign(), .LakhFormatting = LakhFormatting()};
}

std::string TQORIntegerFormatter::IntToStr(int Value) const {
    // Scratch is passed to Settings and outlives every use of S in the call.
    std::unique_ptr<TFormatSettings> Scratch;
    const TFormatSettings& S = Settings(Scratch);
    return ShowThousands() ? IntToGroupedStr(S, IntegerOptions(), Value)
                           : IntToPlainStr(S, IntegerOptions(), Value);
}

int TQORIntegerFormatter::StrToInt(std::string_view ValueStr) const {
    std::unique_ptr<TFormatSettings> Scratch;
    int Value = 0;
    // The boolean result is ignored. A failed reading still returns the digits read before the
    // stop or the clamped limit, and 0 for empty or sign-only text.
    TolerantStrToInt(Settings(Scratch), ValueStr, Value, NumberRules());
    return Value;
}

TQORNumberRules TQORIntegerFormatter::NumberRules() const {
    // Only the lakh style is passed; fractions stay off.
    return {.Lakh = LakhFormatting()};
}

// ---------------------------------------------------------------------------------------------------------

TQORFloatFormatter::TQORFloatFormatter() {
    TQORFloatFormatter::Reset();
}

void TQORFloatFormatter::Reset() {
    TQORIntegerFormatter::Reset();
    // DecimalPlaces goes through its setter, which caps it at MaxDecimalPlaces.
    SetDecimalPlaces(DefaultDecimalPlaces);
    SetTrimTrailingZeroes(false);
    SetLeadingZeroes(false);
    SetSciRange(false);
    SetBracketsForNegative(false);
    SetSciMax(DefaultSciMax);
    SetSciMin(DefaultSciMin);
}

bool TQORFloatFormatter::UsingDefaults() const {
    return TQORIntegerFormatter::UsingDefaults() && FDecimalPlaces == DefaultDecimalPlaces &&
           !FTrimTrailingZeroes && !FLeadingZeroes && !FSciRange && !FBracketsForNegative &&
           SameFloat(FSciMax, DefaultSciMax) && SameFloat(FSciMin, DefaultSciMin);
}

void TQORFloatFormatter::SetDecimalPlaces(std::uint8_t Value) {
    SetOption(FDecimalPlaces, std::min(Value, MaxDecimalPlaces));
}
void TQORFloatFormatter::SetTrimTrailingZeroes(bool Value) {
    SetOption(FTrimTrailingZeroes, Value);
}
void TQORFloatFormatter::SetLeadingZeroes(bool Value) {
    SetOption(FLeadingZeroes, Value);
}
void TQORFloatFormatter::SetSciRange(bool Value) {
    SetOption(FSciRange, Value);
}
void TQORFloatFormatter::SetBracketsForNegative(bool Value) {
    SetOption(FBracketsForNegative, Value);
}

void TQORFloatFormatter::SetSciMax(double Value) {
    // The magnitude is stored, and a change is notified only when SameFloat finds the values
    // different.
    if (!SameFloat(std::fabs(Value), FSciMax)) {
        FSciMax = std::fabs(Value);
        NotifyChanged();
    }
}

void TQORFloatFormatter::SetSciMin(double Value) {
    if (!SameFloat(std::fabs(Value), FSciMin)) {
        FSciMin = std::fabs(Value);
        NotifyChanged();
    }
}

TQORFloatOptions TQORFloatFormatter::FloatOptions() const {
    return {.BlankWhenZero = BlankWhenZero(),
            .BracketsForNegative = BracketsForNegative(),
            .ShowPlusSign = ShowPlusSign(),
            .TrimTrailingZeroes = TrimTrailingZeroes(),
            .LakhFormatting = LakhFormatting()};
}

template <typename T> std::string TQORFloatFormatter::FloatToStr(T Value, int Decimals, bool SciOnly) const {
    std::unique_ptr<TFormatSettings> Scratch;
    const TFormatSettings& S = Settings(Scratch);
    TQORFloatOptions Options = FloatOptions();
    // Scientific outside the range, never for a zero.
    const auto Scientific = [&] {
        const T Magnitude = std::fabs(Value);
        return Magnitude >= static_cast<T>(ProfileOf<T>::ZeroThreshold) &&
               (FloatGreater(static_cast<T>(SciMax()), Magnitude) ||
                FloatLess(static_cast<T>(SciMin()), Magnitude));
    };
    // SciOnly writes scientific text unless the range is in use and the value is not scientific.
    // In that case it writes plain text, never grouped and without brackets.
    if (SciOnly) {
        if (SciRange() && !Scientific()) {
            Options.BracketsForNegative = false;
            return FloatToPlainStr(S, Decimals, Options, Value);
        }
        return FloatToSciStr(S, Decimals, Options, Value);
    }
    // Otherwise the text is scientific only with the range in use and the test met; else it is
    // grouped or plain by ShowThousands.
    if (SciRange() && Scientific()) {
        return FloatToSciStr(S, Decimals, Options, Value);
    }
    return ShowThousands() ? FloatToGroupedStr(S, Decimals, Options, Value)
                           : FloatToPlainStr(S, Decimals, Options, Value);
}

// These overloads differ only in double or long double and in where the decimal places come from.
std::string TQORFloatFormatter::DoubleToStr(double Value) const {
    return FloatToStr(Value, DecimalPlaces(), false);
}
std::string TQORFloatFormatter::DoubleToStr(double Value, std::uint8_t vDecimalPlaces) const {
    return FloatToStr(Value, vDecimalPlaces, false);
}
std::string TQORFloatFormatter::ExtendedToStr(long double Value) const {
    return FloatToStr(Value, DecimalPlaces(), false);
}
std::string TQORFloatFormatter::ExtendedToStr(long double Value, std::uint8_t vDecimalPlaces) const {
    return FloatToStr(Value, vDecimalPlaces, false);
}
std::string TQORFloatFormatter::ExtendedToSciStr(long double Value) const {
    return FloatToStr(Value, DecimalPlaces(), true);
}
std::string TQORFloatFormatter::ExtendedToSciStr(long double Value, std::uint8_t vDecimalPlaces) const {
    return FloatToStr(Value, vDecimalPlaces, true);
}

TQORNumberRead<double> TQORFloatFormatter::ReadDouble(std::string_view ValueStr) const {
    std::unique_ptr<TFormatSettings> Scratch;
    // The formatter's rules are used, so lakh grouping is accepted when it is on.
    return QORReadDouble(Settings(Scratch), ValueStr, NumberRules());
}

TQORNumberRead<long double> TQORFloatFormatter::ReadExtended(std::string_view ValueStr) const {
    std::unique_ptr<TFormatSettings> Scratch;
    return QORReadNumber(Settings(Scratch), ValueStr, NumberRules());
}

double TQORFloatFormatter::StrToDouble(std::string_view ValueStr) const {
    // The value is 0 for any failed reading; ReadDouble tells an error from a real zero.
    return ReadDouble(ValueStr).Value;
}

long double TQORFloatFormatter::StrToExtended(std::string_view ValueStr) const {
    return ReadExtended(ValueStr).Value;
}

std::vector<std::string> TQORFloatFormatter::Parts(double Value, std::span<const double> Factors) const {
    std::unique_ptr<TFormatSettings> Scratch;
    // Only leading zeros, trimming and decimal places come from the formatter; grouping, sign and
    // bracket options take no part.
    return FloatToStrings(Settings(Scratch),
                          {.LeadingZeroes = LeadingZeroes(),
                           .TrimTrailingZeroes = TrimTrailingZeroes(),
                           .DecimalPlaces = DecimalPlaces()},
                          Value, Factors);
}

void TQORFloatFormatter::DoubleToStrings(double Value, double Factor, std::string& Str1,
                                         std::string& Str2) const {
    // The outputs are cleared first, so they are empty if Parts throws. Parts returns one string
    // per factor plus one, so each index used exists.
    Str1.clear();
    Str2.clear();
    const double Factors[] = {Factor};
    std::vector<std::string> P = Parts(Value, Factors);
    Str1 = std::move(P[0]);
    Str2 = std::move(P[1]);
}

void TQORFloatFormatter::DoubleToStrings(double Value, double Factor1, double Factor2, std::string& Str1,
                                         std::string& Str2, std::string& Str3) const {
    Str1.clear();
    Str2.clear();
    Str3.clear();
    // Same split with two factors, giving three parts.
    const double Factors[] = {Factor1, Factor2};
    std::vector<std::string> P = Parts(Value, Factors);
    Str1 = std::move(P[0]);
    Str2 = std::move(P[1]);
    Str3 = std::move(P[2]);
}

void TQORFloatFormatter::DoubleToStrings(double Value, double Factor1, double Factor2, double Factor3,
                                         std::string& Str1, std::string& Str2, std::string& Str3,
                                         std::string& Str4) const {
    Str1.clear();
    Str2.clear();
    Str3.clear();
    Str4.clear();
    // Same split with three factors, giving four parts.
    const double Factors[] = {Factor1, Factor2, Factor3};
    std::vector<std::string> P = Parts(Value, Factors);
    Str1 = std::move(P[0]);
    Str2 = std::move(P[1]);
    Str3 = std::move(P[2]);
    Str4 = std::move(P[3]);
}

// ---------------------------------------------------------------------------------------------------------

TQORCurrencyFormatter::TQORCurrencyFormatter() {
    // The qualified call runs this class's Reset.
    TQORCurrencyFormatter::Reset();
}

void TQORCurrencyFormatter::Reset() {
    TQORIntegerFormatter::Reset();
    // The currency symbol is on by default, and UsingDefaults counts only that state as default.
    SetShowCurrencySymbol(true);
}

bool TQORCurrencyFormatter::UsingDefaults() const {
    return TQORIntegerFormatter::UsingDefaults() && FShowCurrencySymbol;
}

void TQORCurrencyFormatter::SetShowCurrencySymbol(bool Value) {
    SetOption(FShowCurrencySymbol, Value);
}

TQORPercentFormatter::TQORPercentFormatter() {
    TQORPercentFormatter::Reset();
}

void TQORPercentFormatter::Reset() {
    // Chains the integer Reset rather than the float one, then sets this class's own symbol and
    // decimal places.
    TQORIntegerFormatter::Reset();
    SetShowPercentSymbol(true);
    SetDecimalPlaces(DefaultDecimalPlaces);
}

bool TQORPercentFormatter::UsingDefaults() const {
    return TQORIntegerFormatter::UsingDefaults() && FShowPercentSymbol &&
           FDecimalPlaces == DefaultDecimalPlaces;
}

void TQORPercentFormatter::SetShowPercentSymbol(bool Value) {
    SetOption(FShowPercentSymbol, Value);
}
void TQORPercentFormatter::SetDecimalPlaces(std::uint8_t Value) {
    SetOption(FDecimalPlaces, Value);
}

} // namespace qor
