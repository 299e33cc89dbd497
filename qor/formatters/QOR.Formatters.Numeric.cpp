#include "QOR.Formatters.Numeric.h"

#include "QOR.Formatters.Digits.h"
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

constexpr int MaxSciDigits = 18;

// Scratch text: on the stack for the usual sizes, on the heap beyond.
class TTextBuffer {
public:
    TTextBuffer() = default;
    TTextBuffer(const TTextBuffer&) = delete;
    TTextBuffer& operator=(const TTextBuffer&) = delete;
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
    size_t Next = Head % Width == 0 ? Width : Head % Width;
    Out = Put(Out, Digits.substr(0, Next));
    for (; Next < Head; Next += Width) {
        Out = Put(Put(Out, Separator), Digits.substr(Next, Width));
    }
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
    return std::fabs(Value) < static_cast<T>(ProfileOf<T>::ZeroThreshold) ? TKind::Zero : TKind::Number;
}

// A not-a-number carries the negative mark, as the platform's unordered comparison made it.
template <typename T> bool Negative(T Value) {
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
        Dec = digits::Round(std::fabs(Value), digits::NoDecimalLimit, std::min(N, ProfileOf<T>::Digits));
        if (Value < 0) {
            Text += '-';
        }
    }
    Text += Dec.Count > 0 ? Dec.Digits[0] : '0';
    Text += S.DecimalSeparator;
    for (int I = 1; I < N; ++I) {
        Text += Dec.Digit(I);
    }
    const int Exponent = Dec.Count > 0 ? Dec.Exponent : 0;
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
            const int N = std::clamp(Decimals + 1, 2, MaxSciDigits);
            Text = ExponentText(S, N, Value, Kind);
            if (Options.TrimTrailingZeroes && Decimals > 0) {
                TrimZeros(Text, Text.rfind('E'), S.DecimalSeparator);
            }
        }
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
        Decimals = std::clamp(Decimals, 0, 255);
        const TKind Kind = KindOf(Value);
        if (Kind == TKind::Zero) {
            return Options.BlankWhenZero ? std::string() : ZeroText(S, Decimals, Options.TrimTrailingZeroes);
        }
        digits::TDecimal Dec;
        if (Kind == TKind::Number) {
            Dec = digits::Round(std::fabs(Value), Decimals, ProfileOf<T>::Digits);
            if (Dec.Count > 0 && Dec.Exponent >= ProfileOf<T>::Digits) {
                return SciStr(S, Decimals, Options, Value);
            }
        }
        // The integer digits (fewer than the profile's), padded with the zeros the rounding removed.
        char Integer[MaxSciDigits + 2];
        size_t IntegerLength = 1;
        Integer[0] = '0';
        if (Dec.Count > 0 && Dec.Exponent >= 0) {
            IntegerLength = static_cast<size_t>(Dec.Exponent) + 1;
            for (size_t I = 0; I < IntegerLength; ++I) {
                Integer[I] = Dec.Digit(static_cast<int>(I));
            }
        }
        const std::string_view Thousands =
            Grouped ? std::string_view(S.ThousandSeparator) : std::string_view();
        TTextBuffer Buffer;
        char* const Start = Buffer.Reserve(8 + IntegerLength * (1 + Thousands.size()) +
                                           S.DecimalSeparator.size() + static_cast<size_t>(Decimals));
        char* Out = Start;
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
                int Last = Decimals;
                if (Options.TrimTrailingZeroes) {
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
        return std::string(Start, Out);
    } catch (...) {
        return {};
    }
}

// ---------------------------------------------------------------------------------------------------------
// Parsing

// Text with every occurrence of Remove taken out: the text itself when there is none, else a copy in Buffer.
std::string_view Without(std::string_view Text, std::string_view Remove, TTextBuffer& Buffer) {
    size_t At = Remove.empty() ? std::string_view::npos : Text.find(Remove);
    if (At == std::string_view::npos) {
        return Text;
    }
    char* const Start = Buffer.Reserve(Text.size());
    char* Out = Start;
    while (At != std::string_view::npos) {
        Out = Put(Out, Text.substr(0, At));
        Text.remove_prefix(At + Remove.size());
        At = Text.find(Remove);
    }
    Out = Put(Out, Text);
    return {Start, static_cast<size_t>(Out - Start)};
}

// What the platform's conversion accepts: optional sign, digits with one optional decimal separator (at
// least one digit), optional exponent with its digits; blanks around are trimmed before.
struct TNumberScan {
    bool Plus = false;       // a leading "+", which std::from_chars does not take
    long long Magnitude = 0; // decimal order, to tell an underflow from an overflow
};

bool ScanNumber(std::string_view Text, std::string_view Separator, TNumberScan& Scan) {
    size_t I = 0;
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) {
        Scan.Plus = Text[I] == '+';
        ++I;
    }
    bool Point = false;
    long long Digits = 0;
    long long IntegerDigits = 0;
    long long FirstNonZero = -1;
    while (I < Text.size()) {
        const char C = Text[I];
        if (C >= '0' && C <= '9') {
            if (C != '0' && FirstNonZero < 0) {
                FirstNonZero = Digits;
            }
            ++Digits;
            IntegerDigits += Point ? 0 : 1;
            ++I;
        } else if (!Point && !Separator.empty() && C == Separator[0] &&
                   (Separator.size() == 1 || Text.substr(I, Separator.size()) == Separator)) {
            Point = true;
            I += Separator.size();
        } else {
            break;
        }
    }
    if (Digits == 0) {
        return false;
    }
    long long Exponent = 0;
    if (I < Text.size() && (Text[I] == 'e' || Text[I] == 'E')) {
        ++I;
        const bool ExpNegative = I < Text.size() && Text[I] == '-';
        if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) {
            ++I;
        }
        const size_t ExpStart = I;
        while (I < Text.size() && Text[I] >= '0' && Text[I] <= '9') {
            // Saturates: an exponent this large is out of range either way.
            Exponent = std::min(Exponent * 10 + (Text[I] - '0'), 1'000'000'000LL);
            ++I;
        }
        if (I == ExpStart) {
            return false;
        }
        Exponent = ExpNegative ? -Exponent : Exponent;
    }
    Scan.Magnitude = FirstNonZero < 0 ? 0 : IntegerDigits - FirstNonZero + Exponent;
    return I == Text.size();
}

// The scanned number as std::from_chars reads it: "." for the separator and no "+".
std::string_view StandardNumber(std::string_view Text, std::string_view Separator, const TNumberScan& Scan,
                                TTextBuffer& Buffer) {
    if (Scan.Plus) {
        Text.remove_prefix(1);
    }
    if (Separator == ".") {
        return Text;
    }
    char* const Start = Buffer.Reserve(Text.size());
    char* Out = Start;
    const size_t At = Separator.empty() ? std::string_view::npos : Text.find(Separator);
    if (At == std::string_view::npos) {
        Out = Put(Out, Text);
    } else {
        Out = Put(Out, Text.substr(0, At));
        *Out++ = '.';
        Out = Put(Out, Text.substr(At + Separator.size()));
    }
    return {Start, static_cast<size_t>(Out - Start)};
}

template <typename T> bool StrToFloat(const TFormatSettings& S, std::string_view Source, T& Value) {
    Value = 0;
    try {
        TTextBuffer NoPercent;
        TTextBuffer NoGrouping;
        TTextBuffer NoOpen;
        TTextBuffer NoClose;
        TTextBuffer Standard;
        // Most texts hold none of the characters to remove: one look saves four searches.
        const char Grouping = S.ThousandSeparator.empty() ? '%' : S.ThousandSeparator[0];
        const bool Marked = std::any_of(Source.begin(), Source.end(), [Grouping](char C) {
            return C == '%' || C == '(' || C == ')' || C == Grouping;
        });
        std::string_view V = QORTrimmed(
            Marked ? Without(Without(Source, "%", NoPercent), S.ThousandSeparator, NoGrouping) : Source);
        if (V.empty()) {
            return false;
        }
        bool IsNegative = false;
        if (Marked) {
            const std::string_view Unbracketed = Without(Without(V, "(", NoOpen), ")", NoClose);
            IsNegative = Unbracketed.size() != V.size();
            V = QORTrimmed(Unbracketed);
        }
        while (!V.empty() && V.front() == '-') {
            V.remove_prefix(1);
            IsNegative = true;
        }
        while (!V.empty() && V.back() == '-') {
            V.remove_suffix(1);
            IsNegative = true;
        }
        const std::string_view Dec = S.DecimalSeparator;
        for (bool Stripped = true; Stripped && !V.empty();) {
            Stripped = false;
            const char Last = V.back();
            if (Last == 'e' || Last == 'E' || Last == '-' || Last == '+') {
                V.remove_suffix(1);
                Stripped = true;
            } else if (!Dec.empty() && Last == Dec.back() && V.ends_with(Dec)) {
                V.remove_suffix(Dec.size());
                Stripped = true;
            }
            if (Stripped) {
                V = QORTrimmed(V);
            }
        }
        TNumberScan Scan;
        V = QORTrimmed(V);
        if (V.empty() || !ScanNumber(V, Dec, Scan)) {
            return false;
        }
        const std::string_view Number = StandardNumber(V, Dec, Scan, Standard);
        T Result = 0;
        const auto Read = std::from_chars(Number.data(), Number.data() + Number.size(), Result);
        if (Read.ec == std::errc::result_out_of_range) {
            // Too small to hold is zero; too large is not a number the profile can show.
            if (Scan.Magnitude > 0) {
                return false;
            }
            Result = 0;
        } else if (Read.ec != std::errc{} || Read.ptr != Number.data() + Number.size()) {
            return false;
        }
        Value = IsNegative ? -Result : Result;
        return true;
    } catch (...) {
        Value = 0;
        return false;
    }
}

} // namespace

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
    char* const Start = Buffer.Reserve(Digits.size() * (1 + Separator.size()) + 1);
    return std::string(Start, PutGrouped(Start, Digits, Separator, Lakh));
}

bool TolerantStrToFloat(const TFormatSettings& Settings, std::string_view Text, double& Value) {
    return StrToFloat(Settings, Text, Value);
}
bool TolerantStrToFloat(const TFormatSettings& Settings, std::string_view Text, long double& Value) {
    return StrToFloat(Settings, Text, Value);
}

std::string IntToPlainStr(const TFormatSettings&, const TQORIntegerOptions& Options, std::int64_t Value) {
    if (Options.BlankWhenZero && Value == 0) {
        return {};
    }
    char Buffer[24];
    const auto Written = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    std::string Text(Buffer, Written.ptr);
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
    if (Value < 0) {
        Text.insert(0, 1, '-');
    } else if (Options.ShowPlusSign && Value > 0) {
        Text.insert(0, 1, '+');
    }
    return Text;
}

bool TolerantStrToInt(const TFormatSettings& Settings, std::string_view Source, int& Value) {
    Value = 0;
    try {
        TTextBuffer NoGrouping;
        const std::string_view Text = QORTrimmed(Without(Source, Settings.ThousandSeparator, NoGrouping));
        if (Text.empty()) {
            return false;
        }
        size_t I = 0;
        bool IsNegative = false;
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
        bool Whole = Digits > 0 && I == Text.size();
        const std::int64_t Signed = IsNegative ? -Accumulator : Accumulator;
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
        Value = 0;
        return false;
    }
}

std::vector<std::string> FloatToStrings(const TFormatSettings& Settings, const TQORPartsOptions& Options,
                                        double Value, std::span<const double> Factors) {
    const TQORFloatOptions Plain{.TrimTrailingZeroes = Options.TrimTrailingZeroes};
    const auto Text = [&](int Decimals, double X) { return FloatToPlainStr(Settings, Decimals, Plain, X); };
    const size_t Count = Factors.size();
    std::vector<std::string> Parts(Count + 1);
    if (Count == 0) {
        Parts[0] = Text(0, std::trunc(std::fabs(Value)));
    } else {
        // Whole counts of every part but the last, which keeps the fraction.
        std::vector<double> Whole(Count);
        double X = std::fabs(Value);
        for (size_t I = 0; I < Count; ++I) {
            Whole[I] = std::trunc(X);
            X = Factors[I] * (X - Whole[I]);
        }
        Parts[Count] = Text(Options.DecimalPlaces, X);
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
            if (!(Factor >= TDoubleProfile::ZeroThreshold)) {
                RaiseMathError(emtValueGZero);
            }
            // The integer digits of the factor: one below 10 (a factor below 1 has no digits to pad to, and
            // its negative logarithm must not reach the unsigned width); at most 309 for the largest double.
            const double Digits = Factor < 10 ? 1 : std::trunc(std::log10(std::min(Factor, DBL_MAX))) + 1;
            const size_t Width = static_cast<size_t>(Digits);
            const size_t Point = Parts[I].find(Settings.DecimalSeparator);
            const size_t IntegerDigits =
                Settings.DecimalSeparator.empty() || Point == std::string::npos ? Parts[I].size() : Point;
            if (IntegerDigits < Width) {
                Parts[I].insert(0, Width - IntegerDigits, '0');
            }
        }
    }
    if (Value < 0) {
        Parts[0].insert(0, 1, '-');
    }
    return Parts;
}

std::vector<std::string> FloatToStrings(const TFormatSettings& Settings, const TQORPartsOptions& Options,
                                        double Value, std::initializer_list<double> Factors) {
    return FloatToStrings(Settings, Options, Value, std::span<const double>(Factors.begin(), Factors.size()));
}

// ---------------------------------------------------------------------------------------------------------

TQORIntegerFormatter::TQORIntegerFormatter() {
    TQORIntegerFormatter::Reset();
}

void TQORIntegerFormatter::Reset() {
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
    return {
        .BlankWhenZero = BlankWhenZero(), .ShowPlusSign = ShowPlusSign(), .LakhFormatting = LakhFormatting()};
}

std::string TQORIntegerFormatter::IntToStr(int Value) const {
    std::unique_ptr<TFormatSettings> Scratch;
    const TFormatSettings& S = Settings(Scratch);
    return ShowThousands() ? IntToGroupedStr(S, IntegerOptions(), Value)
                           : IntToPlainStr(S, IntegerOptions(), Value);
}

int TQORIntegerFormatter::StrToInt(std::string_view ValueStr) const {
    std::unique_ptr<TFormatSettings> Scratch;
    int Value = 0;
    TolerantStrToInt(Settings(Scratch), ValueStr, Value);
    return Value;
}

// ---------------------------------------------------------------------------------------------------------

TQORFloatFormatter::TQORFloatFormatter() {
    TQORFloatFormatter::Reset();
}

void TQORFloatFormatter::Reset() {
    TQORIntegerFormatter::Reset();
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
    SetOption(FDecimalPlaces, Value);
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
    if (SciOnly) {
        if (SciRange() && !Scientific()) {
            Options.BracketsForNegative = false;
            return FloatToPlainStr(S, Decimals, Options, Value);
        }
        return FloatToSciStr(S, Decimals, Options, Value);
    }
    if (SciRange() && Scientific()) {
        return FloatToSciStr(S, Decimals, Options, Value);
    }
    return ShowThousands() ? FloatToGroupedStr(S, Decimals, Options, Value)
                           : FloatToPlainStr(S, Decimals, Options, Value);
}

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

double TQORFloatFormatter::StrToDouble(std::string_view ValueStr) const {
    std::unique_ptr<TFormatSettings> Scratch;
    double Value = 0;
    TolerantStrToFloat(Settings(Scratch), ValueStr, Value);
    return Value;
}

long double TQORFloatFormatter::StrToExtended(std::string_view ValueStr) const {
    std::unique_ptr<TFormatSettings> Scratch;
    long double Value = 0;
    TolerantStrToFloat(Settings(Scratch), ValueStr, Value);
    return Value;
}

std::vector<std::string> TQORFloatFormatter::Parts(double Value, std::span<const double> Factors) const {
    std::unique_ptr<TFormatSettings> Scratch;
    return FloatToStrings(Settings(Scratch),
                          {.LeadingZeroes = LeadingZeroes(),
                           .TrimTrailingZeroes = TrimTrailingZeroes(),
                           .DecimalPlaces = DecimalPlaces()},
                          Value, Factors);
}

void TQORFloatFormatter::DoubleToStrings(double Value, double Factor, std::string& Str1,
                                         std::string& Str2) const {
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
    const double Factors[] = {Factor1, Factor2, Factor3};
    std::vector<std::string> P = Parts(Value, Factors);
    Str1 = std::move(P[0]);
    Str2 = std::move(P[1]);
    Str3 = std::move(P[2]);
    Str4 = std::move(P[3]);
}

// ---------------------------------------------------------------------------------------------------------

TQORCurrencyFormatter::TQORCurrencyFormatter() {
    TQORCurrencyFormatter::Reset();
}

void TQORCurrencyFormatter::Reset() {
    TQORIntegerFormatter::Reset();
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
