// Dimensions: what kind of quantity a measurement measures, as powers of base quantities (force is
// mass × length ÷ time²). Two values can be added or converted into each other only when their dimensions
// agree; the factor of every unit to the coherent SI unit of its dimension comes from the catalogue's own
// rows (see QORFactorInSI).
//
// The base quantities are the seven of the SI, and plane angle and information, which the SI counts as
// dimensionless but which a converter must keep apart (rpm is not m/s, a bit is not a metre). Solid angle
// is plane angle squared.
//
// A measurement with a base quantity of its own (money, say): append the quantity to TQORBaseQuantity and
// let QORBaseQuantityCount follow it, add its row to the table in QOR.Conversion.Dimensions.cpp (its name
// in words and the symbol of the unit its values are held in), name it in `dimensions` below, and set
// `.Dimension` of the measurement's unit table to it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qor {

enum TQORBaseQuantity : int {
    ebqLength,
    ebqMass,
    ebqTime,
    ebqCurrent,
    ebqTemperature,
    ebqAmount,
    ebqLuminousIntensity,
    ebqAngle,
    ebqInformation,
};
inline constexpr int QORBaseQuantityCount = ebqInformation + 1;

struct TQORBaseQuantityRow {
    TQORBaseQuantity Quantity = ebqLength;
    std::string_view Name{};   // in words, lower case: "electric current"
    std::string_view Symbol{}; // of its coherent unit: "A"
};

// The base quantities in enumeration order.
std::span<const TQORBaseQuantityRow> QORBaseQuantities();

// A product of powers of the base quantities. Exponents stay small in practice; the checked operations
// tell when one would leave the range a dimension holds.
class TQORDimension {
public:
    static constexpr int MaxExponent = 63;

    constexpr TQORDimension() = default;
    static constexpr TQORDimension Base(TQORBaseQuantity Quantity) {
        TQORDimension Result;
        Result.FExponents[static_cast<std::size_t>(Quantity)] = 1;
        return Result;
    }

    constexpr int Exponent(TQORBaseQuantity Quantity) const {
        return FExponents[static_cast<std::size_t>(Quantity)];
    }
    constexpr bool Dimensionless() const { return *this == TQORDimension(); }

    // Each exponent times N; false (and the dimension unchanged) when one would leave ±MaxExponent.
    constexpr bool TryPower(int N, TQORDimension& Result) const {
        TQORDimension Out;
        for (std::size_t I = 0; I < FExponents.size(); ++I) {
            const long long E = static_cast<long long>(FExponents[I]) * N;
            if (E > MaxExponent || E < -MaxExponent) {
                return false;
            }
            Out.FExponents[I] = static_cast<std::int8_t>(E);
        }
        Result = Out;
        return true;
    }
    // The exponents added (Sign 1) or subtracted (Sign -1); false when one would leave ±MaxExponent.
    constexpr bool TryCombine(const TQORDimension& Other, int Sign, TQORDimension& Result) const {
        TQORDimension Out;
        for (std::size_t I = 0; I < FExponents.size(); ++I) {
            const int E = FExponents[I] + Sign * Other.FExponents[I];
            if (E > MaxExponent || E < -MaxExponent) {
                return false;
            }
            Out.FExponents[I] = static_cast<std::int8_t>(E);
        }
        Result = Out;
        return true;
    }

    friend constexpr TQORDimension operator*(const TQORDimension& A, const TQORDimension& B) {
        TQORDimension Result;
        A.TryCombine(B, 1, Result);
        return Result;
    }
    friend constexpr TQORDimension operator/(const TQORDimension& A, const TQORDimension& B) {
        TQORDimension Result;
        A.TryCombine(B, -1, Result);
        return Result;
    }
    constexpr bool operator==(const TQORDimension&) const = default;

private:
    std::array<std::int8_t, QORBaseQuantityCount> FExponents{};
};

// The digits 0 to 9 as superscripts, as powers are written ("m²").
inline constexpr std::string_view QORSuperscriptDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// The dimension as its base quantities' words with powers: "length", "mass·length²/time²",
// "1/time"; "dimensionless" for none.
std::string QORDimensionWords(const TQORDimension& Dimension);
// The dimension in the symbols of the base units: "kg·m²/s²", "1/s"; empty for none.
std::string QORDimensionSymbols(const TQORDimension& Dimension);

// The dimensions the unit tables are declared with.
namespace dimensions {
inline constexpr TQORDimension None{};
inline constexpr TQORDimension Length = TQORDimension::Base(ebqLength);
inline constexpr TQORDimension Mass = TQORDimension::Base(ebqMass);
inline constexpr TQORDimension Time = TQORDimension::Base(ebqTime);
inline constexpr TQORDimension Current = TQORDimension::Base(ebqCurrent);
inline constexpr TQORDimension Temperature = TQORDimension::Base(ebqTemperature);
inline constexpr TQORDimension Amount = TQORDimension::Base(ebqAmount);
inline constexpr TQORDimension LuminousIntensity = TQORDimension::Base(ebqLuminousIntensity);
inline constexpr TQORDimension Angle = TQORDimension::Base(ebqAngle);
inline constexpr TQORDimension Information = TQORDimension::Base(ebqInformation);

// Derived dimensions several tables share.
inline constexpr TQORDimension Area = Length * Length;
inline constexpr TQORDimension Volume = Area * Length;
inline constexpr TQORDimension Velocity = Length / Time;
inline constexpr TQORDimension Acceleration = Velocity / Time;
inline constexpr TQORDimension Force = Mass * Acceleration;
inline constexpr TQORDimension Energy = Force * Length;
inline constexpr TQORDimension Power = Energy / Time;
inline constexpr TQORDimension Pressure = Force / Area;
inline constexpr TQORDimension Charge = Current * Time;
inline constexpr TQORDimension MagneticFlux = Energy / Current; // the weber: a volt-second
inline constexpr TQORDimension SolidAngle = Angle * Angle;
} // namespace dimensions

} // namespace qor
