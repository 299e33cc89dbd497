// General numeric routines shared by the library, in the Double (double) and Extended (long double)
// profiles.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace qor {

// Precision profiles: magnitudes below the zero threshold count as zero; comparisons are relative.
struct TDoubleProfile {
    using Float = double;
    static constexpr int Digits = 15;
    static constexpr double ZeroThreshold = 5e-250;
    static constexpr double Tolerance = 1e-13;
    static constexpr int LogBound = -13;
};
struct TExtendedProfile {
    using Float = long double;
    static constexpr int Digits = 18;
    static constexpr long double ZeroThreshold = 5e-3240L;
    static constexpr long double Tolerance = 1e-17L;
    static constexpr int LogBound = -17;
};
// The profile of a floating type: TDoubleProfile for double, TExtendedProfile for long double.
template <typename T>
requires std::same_as<T, double> || std::same_as<T, long double>
using ProfileOf = std::conditional_t<std::same_as<T, double>, TDoubleProfile, TExtendedProfile>;

// Tolerant comparisons: SameFloat(b, c) when b and c agree within the profile's relative tolerance;
// FloatGreater(b, c) when c exceeds b beyond it; FloatLess(b, c) when c lies below b beyond it.
bool SameFloat(double B, double C);
bool SameFloat(long double B, long double C);
bool FloatGreater(double B, double C);
bool FloatGreater(long double B, long double C);
bool FloatLess(double B, double C);
bool FloatLess(long double B, long double C);

// With an explicit tolerance (the Precision argument of FloatInRange).
bool SameFloat(long double B, long double C, long double Tolerance);
bool FloatGreater(long double B, long double C, long double Tolerance);
bool FloatLess(long double B, long double C, long double Tolerance);

// ---------------------------------------------------------------------------------------------------------
// The routines below exist in the Double and the Extended form. They are templates over the two types so
// that the type of the leading argument picks the form and the other arguments convert to it: overloads
// would make a call such as Power(ExtendedValue, 0.5) ambiguous. Failures raise math errors; a result
// too large for the type raises EOverflow, as the platform's arithmetic did.

// Defined and instantiated for double and long double in QOR.Math.Globals.cpp.
template <typename T>
concept QORFloat = std::same_as<T, double> || std::same_as<T, long double>;

// Same type as T but not deduced from.
template <typename T> using QORArg = std::type_identity_t<T>;

// True when Value is SameFloat with either bound or lies between them, all with the tolerance Precision;
// the bounds may come in either order.
template <QORFloat T> bool FloatInRange(T Precision, QORArg<T> Upper, QORArg<T> Lower, QORArg<T> Value);

// Ceiling and floor that ignore the representation error of the profile (2.9999999999999996 gives 3).
template <QORFloat T> std::int64_t CeilTol(T X);
template <QORFloat T> std::int64_t FloorTol(T X);

template <QORFloat T> T Power(T Base, QORArg<T> Exponent);
// Exponent first, then base.
template <QORFloat T> T IntPower(int Exponent, T Base);
template <QORFloat T> T Pow2(T X);
template <QORFloat T> T Log2(T X);
template <QORFloat T> T Log10(T X);
template <QORFloat T> T CubeRoot(T X);
// Tangent that raises "Division by Zero" where the cosine vanishes.
template <QORFloat T> T TanTol(T X);

// Angle factors (multiply a value in the first unit to get the second).
inline constexpr long double QORPi = 3.141592653589793238462643383279502884L;
inline constexpr long double RadToDeg = 57.29577951308232088L;
inline constexpr long double DegToRad = 0.017453292519943295769L;
inline constexpr long double GradToRad = 0.015707963267948966192L; // pi / 200
inline constexpr long double RadToGrad = 63.66197723675813431L;
inline constexpr long double BinDegToRad = QORPi / 128; // binary degrees: 256 per turn
inline constexpr long double RadToBinDeg = 40.743665431525205957L;
inline constexpr long double PointsToRad = QORPi / 16; // compass points: 32 per turn
inline constexpr long double RadToPoints = 5.0929581789406507446L;

// ---------------------------------------------------------------------------------------------------------
// Small text routines (byte-wise)

std::string StripChar(std::string_view Text, char Ch);
// Removes every thousands separator (the format-settings record's) and trims blanks at both ends.
std::string StripThousands(std::string_view Text, std::string_view ThousandSeparator);
std::string StripPercent(std::string_view Text);
// The first N characters; the last N characters (the whole text if shorter); the text after the first N.
std::string LeftStr(std::string_view Text, int N);
std::string RightStr(std::string_view Text, int N);
std::string RestStr(std::string_view Text, int N);
// XOR with the key's characters in turn; applying it twice with the same key restores the text. An empty
// key leaves the text unchanged. Not encryption: it only keeps the stored proxy password from plain sight.
std::string ScrambleText(std::string_view Text, std::string_view Key);

} // namespace qor
