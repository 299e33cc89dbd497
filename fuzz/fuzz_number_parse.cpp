// Reading numbers from any bytes, checked against the C library's reader, then every value written in every
// option combination and read back, in both profiles. Properties, beyond no crash and no exception:
// - a text the reader accepts is the number strtold (strtod) makes of it, marks aside;
// - a number strtold finds too large is never read as a number;
// - a written text reads back, and writing that value again gives the same value.
#include "QOR.Formatters.NumberReader.h"
#include "QOR.Formatters.Numeric.h"
#include "QOR.Math.Globals.h"
#include "QOR.Text.h"
#include "fuzz_support.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using fuzzing::Require;
using fuzzing::SettingsFor;

using namespace qor;

std::string ReplaceAll(std::string Text, std::string_view What, std::string_view With) {
    for (size_t At = Text.find(What); !What.empty() && At != std::string::npos;
         At = Text.find(What, At + With.size())) {
        Text.replace(At, What.size(), With);
    }
    return Text;
}

// What the C library makes of the text: the grouping marks taken out, "." for the decimal mark, and the
// forms of a negative (brackets, a sign before or a minus after) and the marks a typist leaves (a percent
// sign, an exponent mark without digits) taken off in the plainest way. Consumed: the library read it all.
struct TReference {
    long double Value = 0;
    bool Consumed = false;
    bool Overflow = false;
};

template <typename T> TReference Reference(const TFormatSettings& S, std::string_view Text) {
    std::string Plain = ReplaceAll(std::string(Text), S.ThousandSeparator, "");
    if (S.DecimalSeparator != ".") {
        // A "." of the text must not become a decimal mark the reader never saw.
        Plain = ReplaceAll(ReplaceAll(Plain, ".", "?"), S.DecimalSeparator, ".");
    }
    std::string_view V = QORTrimmed(Plain);
    bool Negative = false;
    if (!V.empty() && V.back() == '%') {
        V = QORTrimmed(V.substr(0, V.size() - 1));
    }
    if (V.size() >= 2 && V.front() == '(' && V.back() == ')') {
        Negative = true;
        V = QORTrimmed(V.substr(1, V.size() - 2));
    } else if (!V.empty() && (V.front() == '-' || V.front() == '+')) {
        Negative = V.front() == '-';
        V = QORTrimmed(V.substr(1));
    } else if (V.size() >= 2 && V.back() == '-' &&
               std::tolower(QORTrimmedEnd(V.substr(0, V.size() - 1)).back()) != 'e') {
        Negative = true;
        V = QORTrimmed(V.substr(0, V.size() - 1));
    }
    for (const std::string_view Mark : {"e", "E", "e+", "E+", "e-", "E-"}) {
        if (V.size() > Mark.size() && V.ends_with(Mark)) {
            V.remove_suffix(Mark.size());
            break;
        }
    }
    TReference Result;
    const std::string Number(V);
    if (Number.empty() || Number.front() == '-' || Number.front() == '+') {
        return Result;
    }
    char* End = nullptr;
    errno = 0;
    const long double Value =
        std::is_same_v<T, double> ? std::strtod(Number.c_str(), &End) : std::strtold(Number.c_str(), &End);
    Result.Consumed = End == Number.c_str() + Number.size();
    Result.Overflow = errno == ERANGE && std::isinf(Value);
    Result.Value = Negative ? -Value : Value;
    return Result;
}

template <typename T>
TQORNumberRead<T> ReadAs(const TFormatSettings& S, std::string_view Text, const TQORNumberRules& Rules) {
    if constexpr (std::is_same_v<T, double>) {
        return QORReadDouble(S, Text, Rules);
    } else {
        return QORReadNumber(S, Text, Rules);
    }
}

template <typename T>
void RequireAgreement(const TFormatSettings& S, std::string_view Text, const TQORNumberRules& Rules,
                      const TQORNumberRead<T>& Read) {
    const TReference Ref = Reference<T>(S, Text);
    if (Read.Ok()) {
        Require(Ref.Consumed && std::isfinite(Read.Value));
        const long double Smallest = std::is_same_v<T, double> ? DBL_MIN : LDBL_MIN;
        // Below the normal range the reader gives 0 where the library may keep a subnormal.
        Require(static_cast<long double>(Read.Value) == Ref.Value ||
                (Read.Value == 0 && std::fabs(Ref.Value) < Smallest));
    } else {
        Require(Read.Value == 0);
    }
    if (Ref.Consumed && Ref.Overflow) {
        Require(!Read.Ok());
    }
    // The lakh style only adds texts; fractions only add texts with a "/".
    if (!Rules.Lakh && Read.Ok()) {
        const TQORNumberRead<T> Lakh = ReadAs<T>(S, Text, {.Lakh = true});
        Require(Lakh.Ok() && Lakh.Value == Read.Value);
    }
}

// A written text reads back, and the value read is written so that it reads as the same value again.
template <typename T> T Read(const TFormatSettings& S, std::string_view Text, const TQORNumberRules& Rules) {
    const TQORNumberRead<T> Result = ReadAs<T>(S, Text, Rules);
    Require(Result.Ok());
    return Result.Value;
}

template <typename T> void WriteEveryWay(const TFormatSettings& S, int Decimals, T Value) {
    if (!std::isfinite(Value)) {
        return;
    }
    for (int Bits = 0; Bits < 32; ++Bits) {
        const TQORFloatOptions Options{.BlankWhenZero = (Bits & 1) != 0,
                                       .BracketsForNegative = (Bits & 2) != 0,
                                       .ShowPlusSign = (Bits & 4) != 0,
                                       .TrimTrailingZeroes = (Bits & 8) != 0,
                                       .LakhFormatting = (Bits & 16) != 0};
        const TQORNumberRules Rules{.Lakh = Options.LakhFormatting};
        using TWriter = std::string (*)(const TFormatSettings&, int, const TQORFloatOptions&, T);
        for (const TWriter Write :
             {static_cast<TWriter>(FloatToPlainStr), static_cast<TWriter>(FloatToGroupedStr),
              static_cast<TWriter>(FloatToSciStr)}) {
            const std::string Text = Write(S, Decimals, Options, Value);
            if (Text.empty()) {
                continue;
            }
            const T Back = Read<T>(S, Text, Rules);
            const std::string Again = Write(S, Decimals, Options, Back);
            // A value that rounds to zero is written blank the second time.
            Require(Again.empty() ? Back == 0 : Read<T>(S, Again, Rules) == Back);
        }
    }
}

// The value as a factor of composite parts (and as a value split by the factors of feet and inches and
// of time): no crash, no exception but the math error of a factor too small to pad to.
void WriteParts(const TFormatSettings& S, int Decimals, double Value) {
    for (const bool Leading : {false, true}) {
        const TQORPartsOptions Options{.LeadingZeroes = Leading, .DecimalPlaces = Decimals};
        try {
            Require(FloatToStrings(S, Options, 1.5, {Value}).size() == 2);
            Require(FloatToStrings(S, Options, 2.25, {60, Value}).size() == 3);
        } catch (const EMathError&) {
            Require(Leading && !(std::fabs(Value) >= TDoubleProfile::ZeroThreshold && Value > 0));
        }
        Require(FloatToStrings(S, Options, Value, {24, 60, 60}).size() == 4);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 2) {
        return 0;
    }
    const TFormatSettings S = SettingsFor(Data[0]);
    const int Decimals = Data[1] % 24;
    const std::string_view Text(reinterpret_cast<const char*>(Data + 2), Size - 2);

    for (const bool Lakh : {false, true}) {
        const TQORNumberRules Rules{.Lakh = Lakh};
        RequireAgreement(S, Text, Rules, ReadAs<double>(S, Text, Rules));
        RequireAgreement(S, Text, Rules, ReadAs<long double>(S, Text, Rules));
    }
    // Fractions add only texts with a "/"; any other text reads as without them.
    if (Text.find('/') == std::string_view::npos) {
        const TQORNumberRead<long double> Plain = QORReadNumber(S, Text);
        const TQORNumberRead<long double> Fractions = QORReadNumber(S, Text, {.Fractions = true});
        Require(Plain.Status == Fractions.Status && Plain.Value == Fractions.Value);
    } else {
        Require(std::isfinite(QORReadNumber(S, Text, {.Fractions = true}).Value));
    }

    double Value = 1;
    const bool ValueRead = TolerantStrToFloat(S, Text, Value);
    Require(ValueRead || Value == 0);
    long double Extended = 1;
    const bool ExtendedRead = TolerantStrToFloat(S, Text, Extended);
    Require(ExtendedRead || Extended == 0);
    int Integer = 0;
    TolerantStrToInt(S, Text, Integer);

    // The value read, and the bytes themselves as a value, written every way.
    WriteEveryWay(S, Decimals, Value);
    WriteEveryWay(S, Decimals, Extended);
    if (Text.size() >= sizeof(double)) {
        double Bits = 0;
        std::memcpy(&Bits, Text.data(), sizeof Bits);
        WriteEveryWay(S, Decimals, Bits);
        WriteEveryWay(S, Decimals, static_cast<long double>(Bits));
    }
    for (const bool Lakh : {false, true}) {
        const TQORIntegerOptions Options{.ShowPlusSign = Lakh, .LakhFormatting = Lakh};
        const TQORNumberRules Rules{.Lakh = Lakh};
        int Back = 0;
        Require(TolerantStrToInt(S, IntToPlainStr(S, Options, Integer), Back, Rules) && Back == Integer);
        Require(TolerantStrToInt(S, IntToGroupedStr(S, Options, Integer), Back, Rules) && Back == Integer);
    }
    WriteParts(S, Decimals, Value);
    return 0;
}
