// Numbers to text and back: the shared routines every Part calls (with a settings record and options as
// arguments) and the integer, float, currency and percent formatters built on them.
//
// Each float routine exists in the Double profile (double: 15 significant digits, zero below 5e-250) and
// the Extended profile (long double: 18 digits, zero below 5e-3240), chosen by the type of the value.
// Rounding is exact: the decimal expansion of the binary value, rounded half away from zero at the d-th
// decimal or the profile's last significant digit, whichever comes first. Nothing here depends on the C
// library's locale, and no routine throws (except DoubleToStrings/FloatToStrings, see there).
#pragma once

#include "QOR.Formatters.NumberReader.h"
#include "QOR.Formatters.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// Options of the float routines; the names are those of the formatter options they come from.
struct TQORFloatOptions {
    bool BlankWhenZero = false;       // zero gives the empty string
    bool BracketsForNegative = false; // (1.5) instead of -1.5; fixed form only
    bool ShowPlusSign = false;        // +1.5 for positive values
    bool TrimTrailingZeroes = false;  // 1.5000 gives 1.5, 2.0000 gives 2
    bool LakhFormatting = false;      // grouped form only: 12,34,567
};

// Fixed text with DecimalPlaces decimals (0..255), no grouping. Too many integer digits for the profile
// (1e15 and up for Double, 1e18 for Extended) give the scientific form instead.
std::string FloatToPlainStr(const TFormatSettings& Settings, int DecimalPlaces,
                            const TQORFloatOptions& Options, double Value);
std::string FloatToPlainStr(const TFormatSettings& Settings, int DecimalPlaces,
                            const TQORFloatOptions& Options, long double Value);
// As FloatToPlainStr, with the integer digits grouped by Settings.ThousandSeparator.
std::string FloatToGroupedStr(const TFormatSettings& Settings, int DecimalPlaces,
                              const TQORFloatOptions& Options, double Value);
std::string FloatToGroupedStr(const TFormatSettings& Settings, int DecimalPlaces,
                              const TQORFloatOptions& Options, long double Value);
// Scientific text: one digit, DecimalPlaces decimals (1 to 17), "E", the exponent with its sign
// (2.0000E+9). Brackets and grouping never apply.
std::string FloatToSciStr(const TFormatSettings& Settings, int DecimalPlaces, const TQORFloatOptions& Options,
                          double Value);
std::string FloatToSciStr(const TFormatSettings& Settings, int DecimalPlaces, const TQORFloatOptions& Options,
                          long double Value);

// Groups a string of digits: threes from the right, or in lakh style the last three and then twos.
std::string GroupDigits(std::string_view Digits, std::string_view Separator, bool Lakh);

// QORReadNumber (QORReadDouble) with the usual grouping, as a flag: "(1,234.5)", "12%", "5-", "1.5e". Never
// throws; text that is not a number, or one beyond the range of the type, gives false and Value 0; underflow
// gives 0.
bool TolerantStrToFloat(const TFormatSettings& Settings, std::string_view Text, double& Value);
bool TolerantStrToFloat(const TFormatSettings& Settings, std::string_view Text, long double& Value);

// Options of the integer routines.
struct TQORIntegerOptions {
    bool BlankWhenZero = false;
    bool ShowPlusSign = false;
    bool LakhFormatting = false; // grouped form only
};

std::string IntToPlainStr(const TFormatSettings& Settings, const TQORIntegerOptions& Options,
                          std::int64_t Value);
std::string IntToGroupedStr(const TFormatSettings& Settings, const TQORIntegerOptions& Options,
                            std::int64_t Value);
// Decimal, or hexadecimal after "$", "x", "0x". Reads as far as it can (up to a grouping mark out of place);
// true only when the whole text was a number. Values beyond 32 bits are clamped to the 32-bit range (flag
// false).
bool TolerantStrToInt(const TFormatSettings& Settings, std::string_view Text, int& Value,
                      const TQORNumberRules& Rules = {});

// Options of FloatToStrings.
struct TQORPartsOptions {
    bool LeadingZeroes = false; // pad the later parts to the width of their factor ("05")
    bool TrimTrailingZeroes = false;
    int DecimalPlaces = 4; // of the last part
};

// Splits |Value| into a whole count and one to three smaller parts (feet and inches: Factors {12};
// degrees, minutes, seconds: {60, 60}), each written by FloatToPlainStr in the Double profile. The last part
// carries its decimals; a last part that would read as its factor carries into the part before. A negative
// Value puts "-" before the first part only. Raises the math error "Value must be > 0" for a factor below
// 5e-250 when LeadingZeroes is on. Returns Factors.size() + 1 texts.
std::vector<std::string> FloatToStrings(const TFormatSettings& Settings, const TQORPartsOptions& Options,
                                        double Value, std::span<const double> Factors);
std::vector<std::string> FloatToStrings(const TFormatSettings& Settings, const TQORPartsOptions& Options,
                                        double Value, std::initializer_list<double> Factors);

// ---------------------------------------------------------------------------------------------------------
// Formatters

class TQORIntegerFormatter : public TQORBaseDataFormatter {
public:
    TQORIntegerFormatter();

    void Reset() override;
    bool UsingDefaults() const override;

    virtual bool ShowPlusSign() const { return FShowPlusSign; }
    virtual void SetShowPlusSign(bool Value);
    virtual bool ShowThousands() const { return FShowThousands; }
    // Switching it off also switches LakhFormatting off.
    virtual void SetShowThousands(bool Value);
    virtual bool LakhFormatting() const { return FLakhFormatting; }
    // Switching it on also switches ShowThousands on.
    virtual void SetLakhFormatting(bool Value);

    std::string IntToStr(int Value) const;
    int StrToInt(std::string_view ValueStr) const;
    // How the formatter's numbers are read: grouping marks also in the lakh style while it is on.
    TQORNumberRules NumberRules() const;

protected:
    TQORIntegerOptions IntegerOptions() const;

private:
    bool FShowPlusSign = false;
    bool FLakhFormatting = false;
    bool FShowThousands = false;
};

class TQORFloatFormatter : public TQORIntegerFormatter {
public:
    static constexpr std::uint8_t DefaultDecimalPlaces = 4;
    // The most decimal places a value is shown with, the one bound of the pages' and the calculator's
    // decimals and the command line's --decimals: a double holds about 15 significant decimal digits, so
    // further places would show digits no value holds. A setting beyond it is held to it.
    static constexpr std::uint8_t MaxDecimalPlaces = 15;
    static constexpr double DefaultSciMin = 1e-7;
    static constexpr double DefaultSciMax = 1e9;

    TQORFloatFormatter();

    void Reset() override;
    bool UsingDefaults() const override;

    virtual std::uint8_t DecimalPlaces() const { return FDecimalPlaces; }
    virtual void SetDecimalPlaces(std::uint8_t Value);
    virtual bool TrimTrailingZeroes() const { return FTrimTrailingZeroes; }
    virtual void SetTrimTrailingZeroes(bool Value);
    // Used by DoubleToStrings only.
    virtual bool LeadingZeroes() const { return FLeadingZeroes; }
    virtual void SetLeadingZeroes(bool Value);
    virtual bool SciRange() const { return FSciRange; }
    virtual void SetSciRange(bool Value);
    // The bounds store |Value|, and only when it is not SameFloat with the stored bound.
    virtual double SciMax() const { return FSciMax; }
    virtual void SetSciMax(double Value);
    virtual double SciMin() const { return FSciMin; }
    virtual void SetSciMin(double Value);
    virtual bool BracketsForNegative() const { return FBracketsForNegative; }
    virtual void SetBracketsForNegative(bool Value);

    // Scientific outside SciMin..SciMax when SciRange is on, else fixed (grouped with ShowThousands).
    std::string DoubleToStr(double Value) const;
    std::string DoubleToStr(double Value, std::uint8_t vDecimalPlaces) const;
    std::string ExtendedToStr(long double Value) const;
    std::string ExtendedToStr(long double Value, std::uint8_t vDecimalPlaces) const;
    // Scientific always with SciRange off; with it on, fixed (ungrouped) inside the range.
    std::string ExtendedToSciStr(long double Value) const;
    std::string ExtendedToSciStr(long double Value, std::uint8_t vDecimalPlaces) const;
    // The value and whether the text is a number (grouping marks also in the lakh style while it is on).
    TQORNumberRead<double> ReadDouble(std::string_view ValueStr) const;
    TQORNumberRead<long double> ReadExtended(std::string_view ValueStr) const;
    // The value alone: text that is not a number, or beyond the range, gives 0.
    double StrToDouble(std::string_view ValueStr) const;
    long double StrToExtended(std::string_view ValueStr) const;

    // Composite-unit texts (see FloatToStrings) with LeadingZeroes, TrimTrailingZeroes and DecimalPlaces.
    void DoubleToStrings(double Value, double Factor, std::string& Str1, std::string& Str2) const;
    void DoubleToStrings(double Value, double Factor1, double Factor2, std::string& Str1, std::string& Str2,
                         std::string& Str3) const;
    void DoubleToStrings(double Value, double Factor1, double Factor2, double Factor3, std::string& Str1,
                         std::string& Str2, std::string& Str3, std::string& Str4) const;

protected:
    TQORFloatOptions FloatOptions() const;

private:
    template <typename T> std::string FloatToStr(T Value, int Decimals, bool SciOnly) const;
    std::vector<std::string> Parts(double Value, std::span<const double> Factors) const;

    std::uint8_t FDecimalPlaces = DefaultDecimalPlaces;
    bool FTrimTrailingZeroes = false;
    bool FLeadingZeroes = false;
    bool FSciRange = false;
    double FSciMin = DefaultSciMin;
    double FSciMax = DefaultSciMax;
    bool FBracketsForNegative = false;
};

// Settings only: currency values are not formatted by this system.
class TQORCurrencyFormatter : public TQORIntegerFormatter {
public:
    TQORCurrencyFormatter();

    void Reset() override;
    bool UsingDefaults() const override;

    bool ShowCurrencySymbol() const { return FShowCurrencySymbol; }
    void SetShowCurrencySymbol(bool Value);

private:
    bool FShowCurrencySymbol = true;
};

// Settings only: percentages are not formatted by this system.
class TQORPercentFormatter : public TQORIntegerFormatter {
public:
    static constexpr std::uint8_t DefaultDecimalPlaces = 2;

    TQORPercentFormatter();

    void Reset() override;
    bool UsingDefaults() const override;

    bool ShowPercentSymbol() const { return FShowPercentSymbol; }
    void SetShowPercentSymbol(bool Value);
    std::uint8_t DecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(std::uint8_t Value);

private:
    bool FShowPercentSymbol = true;
    std::uint8_t FDecimalPlaces = DefaultDecimalPlaces;
};

} // namespace qor
