/*
 * Keeps one row per base quantity with its name in words and its unit symbol, checks at compile
 * time that the rows match the enumeration, and turns a TQORDimension into text. QORDimensionWords
 * and QORDimensionSymbols share one writer, Written, and differ only in which field of each row it
 * prints.
 */
#include "QOR.Conversion.Dimensions.h"

#include <cstdlib>
#include <iterator>

namespace qor {

namespace {

// The two checks below fail the build if the row count differs from QORBaseQuantityCount or a row
// sits at the wrong index.
constexpr TQORBaseQuantityRow BaseQuantities[] = {
    {.Quantity = ebqLength, .Name = "length", .Symbol = "m"},
    {.Quantity = ebqMass, .Name = "mass", .Symbol = "kg"},
    {.Quantity = ebqTime, .Name = "time", .Symbol = "s"},
    {.Quantity = ebqCurrent, .Name = "electric current", .Symbol = "A"},
    {.Quantity = ebqTemperature, .Name = "temperature", .Symbol = "K"},
    {.Quantity = ebqAmount, .Name = "amount of substance", .Symbol = "mol"},
    {.Quantity = ebqLuminousIntensity, .Name = "luminous intensity", .Symbol = "cd"},
    {.Quantity = ebqAngle, .Name = "angle", .Symbol = "rad"},
    {.Quantity = ebqInformation, .Name = "information", .Symbol = "bit"},
};
static_assert(std::size(BaseQuantities) == QORBaseQuantityCount);
static_assert([] {
    for (int I = 0; I < QORBaseQuantityCount; ++I) {
        if (BaseQuantities[I].Quantity != I) {
            return false;
        }
    }
    return true;
}());

// The power as superscript digits ("²", "¹²"); nothing for 1.
std::string Superscript(int Power) {
    // A first power is written bare: "m", not "m¹".
    if (Power == 1) {
        return {};
    }
    std::string Result;
    // Written passes only std::abs of a nonzero power, so every character is a digit 0–9 that
    // indexes QORSuperscriptDigits directly; 12 gives "¹²".
    for (const char C : std::to_string(Power)) {
        Result += QORSuperscriptDigits[C - '0'];
    }
    return Result;
}

// The factors with a positive power, then "/" and those with a negative one, in brackets when there are
// several ("1/" when none is positive).
template <typename TText> std::string Written(const TQORDimension& Dimension, TText Text) {
    std::string Over;
    std::string Under;
    // Counts the quantities below the line, because more than one needs brackets. Pressure,
    // mass·length⁻¹·time⁻², gives Over "kg", Under "m·s²" and a count of 2, so "kg/(m·s²)";
    // acceleration gives "m/s²".
    int UnderCount = 0;
    for (const TQORBaseQuantityRow& Row : BaseQuantities) {
        const int Power = Dimension.Exponent(Row.Quantity);
        if (Power == 0) {
            continue;
        }
        UnderCount += Power < 0 ? 1 : 0;
        std::string& Side = Power > 0 ? Over : Under;
        Side.append(Side.empty() ? "" : "·").append(Text(Row)).append(Superscript(std::abs(Power)));
    }
    if (Under.empty()) {
        return Over;
    }
    // With no positive power the numerator is "1": frequency, time⁻¹, becomes "1/s".
    return (Over.empty() ? std::string("1") : Over) + "/" + (UnderCount > 1 ? "(" + Under + ")" : Under);
}

} // namespace

std::span<const TQORBaseQuantityRow> QORBaseQuantities() {
    return BaseQuantities;
}

std::string QORDimensionWords(const TQORDimension& Dimension) {
    // Symbols has no such case: with every exponent zero, Written returns the empty Over.
    if (Dimension.Dimensionless()) {
        return "dimensionless";
    }
    return Written(Dimension, [](const TQORBaseQuantityRow& Row) { return Row.Name; });
}

std::string QORDimensionSymbols(const TQORDimension& Dimension) {
    return Written(Dimension, [](const TQORBaseQuantityRow& Row) { return Row.Symbol; });
}

} // namespace qor
