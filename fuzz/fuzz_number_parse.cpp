// Tolerant parsing of any bytes, then the parsed value written in every option combination, in both
// profiles. Neither may crash or throw; a written text reads back as a number.
#include "QOR.Formatters.Numeric.h"
#include "QOR.Math.Globals.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace qor;

// Three records: neutral, comma decimals with a no-break space for grouping, and multi-byte separators.
TFormatSettings SettingsFor(uint8_t Choice) {
    TFormatSettings S;
    if (Choice % 3 == 1) {
        S.DecimalSeparator = ",";
        S.ThousandSeparator = "\u00a0";
    } else if (Choice % 3 == 2) {
        S.DecimalSeparator = "\u066b";
        S.ThousandSeparator = "\u066c";
    }
    return S;
}

void Require(bool Condition) {
    if (!Condition) {
        std::abort();
    }
}

// A text written from a value reads back (the empty text of a blank zero aside).
template <typename T> void RequireReadable(const TFormatSettings& S, const std::string& Text) {
    T Back = 0;
    if (!Text.empty() && Text.find("INF") == std::string::npos && Text.find("NAN") == std::string::npos) {
        Require(TolerantStrToFloat(S, Text, Back));
    }
}

template <typename T> void WriteEveryWay(const TFormatSettings& S, int Decimals, T Value) {
    for (int Bits = 0; Bits < 32; ++Bits) {
        const TQORFloatOptions Options{.BlankWhenZero = (Bits & 1) != 0,
                                       .BracketsForNegative = (Bits & 2) != 0,
                                       .ShowPlusSign = (Bits & 4) != 0,
                                       .TrimTrailingZeroes = (Bits & 8) != 0,
                                       .LakhFormatting = (Bits & 16) != 0};
        RequireReadable<T>(S, FloatToPlainStr(S, Decimals, Options, Value));
        RequireReadable<T>(S, FloatToGroupedStr(S, Decimals, Options, Value));
        RequireReadable<T>(S, FloatToSciStr(S, Decimals, Options, Value));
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

    double Value = 1;
    if (!TolerantStrToFloat(S, Text, Value)) {
        Require(Value == 0);
    }
    long double Extended = 1;
    if (!TolerantStrToFloat(S, Text, Extended)) {
        Require(Extended == 0);
    }
    int Integer = 0;
    TolerantStrToInt(S, Text, Integer);

    WriteEveryWay(S, Decimals, Value);
    WriteEveryWay(S, Decimals, Extended);
    for (const bool Lakh : {false, true}) {
        const TQORIntegerOptions Options{.ShowPlusSign = Lakh, .LakhFormatting = Lakh};
        int Back = 0;
        Require(TolerantStrToInt(S, IntToPlainStr(S, Options, Integer), Back) && Back == Integer);
        Require(TolerantStrToInt(S, IntToGroupedStr(S, Options, Integer), Back) && Back == Integer);
    }
    WriteParts(S, Decimals, Value);
    return 0;
}
