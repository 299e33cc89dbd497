/*
 * Implements the tolerant float comparisons, the math routines for double and long double, and a
 * few byte-wise text helpers. All comparison logic sits in the profile-parameterised templates
 * Same, Greater and Less. The exported SameFloat, FloatGreater and FloatLess overloads only pick a
 * profile and a tolerance. FloatInRange, CeilTol, FloorTol, Power and IntegralExponent call the
 * same templates internally. The header's templates are defined here and explicitly instantiated
 * for double and long double only, so no other type links. Failures go through RaiseMathError, and
 * results through CheckFloat.
 */
#include "QOR.Math.Globals.h"

#include "QOR.Classes.h"
#include "QOR.Resources.Math.h"
#include "QOR.Text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace qor {

namespace {

// Strictly below the threshold counts as zero: for double, 1e-300 is zero, but 1e-249 is not,
// since the threshold is 5e-250.
template <typename Profile, typename T> bool IsZero(T X) {
    return std::fabs(X) < static_cast<T>(Profile::ZeroThreshold);
}

// The absolute margin used by Greater and Less. With both operands nonzero it is E times the
// smaller magnitude: B = 100, C = 200 and E = 1e-13 give 1e-11. With one operand zero it is a
// tenth of the other's magnitude: 0 and 5 give 0.5. With both zero it is E itself.
template <typename Profile, typename T> T ToleranceOf(T B, T C, T E) {
    const bool BZero = IsZero<Profile>(B);
    const bool CZero = IsZero<Profile>(C);
    if (!BZero && !CZero) {
        return E * std::min(std::fabs(B), std::fabs(C));
    }
    if (!CZero) {
        return T(0.1) * std::fabs(C);
    }
    if (!BZero) {
        return T(0.1) * std::fabs(B);
    }
    return E;
}

// With exactly one operand zero, the other must have a base-10 logarithm below LogBound. For
// double, 1e-14 equals 0, but 1e-12 does not. Otherwise the test is relative: for double, 1 and 1
// + 1e-14 are the same.
template <typename Profile, typename T> bool Same(T B, T C, T E) {
    const bool BZero = IsZero<Profile>(B);
    const bool CZero = IsZero<Profile>(C);
    if (BZero && CZero) {
        return true;
    }
    if (BZero || CZero) {
        const T Other = BZero ? C : B;
        return std::log10(std::fabs(Other)) < Profile::LogBound;
    }
    return std::fabs(C - B) <= E * std::min(std::fabs(B), std::fabs(C));
}

// The argument order reads "C greater than B": true only when C - B exceeds the margin from
// ToleranceOf.
template <typename Profile, typename T> bool Greater(T B, T C, T E) {
    return C - B > ToleranceOf<Profile>(B, C, E);
}

template <typename Profile, typename T> bool Less(T B, T C, T E) {
    return C - B < -ToleranceOf<Profile>(B, C, E);
}

template <typename T> constexpr T Tol = ProfileOf<T>::Tolerance;

template <typename T> bool Zero(T X) {
    return IsZero<ProfileOf<T>>(X);
}

// The tolerance that orders the bounds of FloatInRange, whatever the profile.
constexpr long double BoundOrderTolerance = 1e-13L;

// X rounded towards zero as a 64-bit integer; NaN and values outside the range are errors.
template <typename T> std::int64_t TruncToInt64(T X) {
    // NaN is reported as an invalid value rather than as overflow. The range test below would also
    // reject NaN, since every comparison with it is false.
    if (std::isnan(X)) {
        RaiseMathError(emtInvalidValue);
    }
    const T R = std::trunc(X);
    // 2^63 is exact in both types; the range is [-2^63, 2^63).
    constexpr T Limit = T(9223372036854775808.0L);
    // The negated form also rejects infinities; the check keeps the cast below within the range of
    // int64_t.
    if (!(R >= -Limit && R < Limit)) {
        RaiseMathError(emtInt64Overflow);
    }
    return static_cast<std::int64_t>(R);
}

// Only steps of +1 or -1 are used, so only the two extreme values can overflow.
std::int64_t AddChecked(std::int64_t R, int Step) {
    if ((Step > 0 && R == std::numeric_limits<std::int64_t>::max()) ||
        (Step < 0 && R == std::numeric_limits<std::int64_t>::min())) {
        RaiseMathError(emtInt64Overflow);
    }
    return R + Step;
}

// Exponent as an int when it is integral within the profile's tolerance and within the 32-bit range.
template <typename T> bool IntegralExponent(T X, int& N) {
    // The range test comes first so that the cast to int is in range. Then, for double,
    // 2.00000000000001 rounds to 2 and counts as integral. 0.4 rounds to 0, and Same then fails
    // because log10(0.4) is not below LogBound.
    const T Rounded = std::round(X);
    if (!(Rounded >= T(INT_MIN) && Rounded <= T(INT_MAX)) || !Same<ProfileOf<T>>(X, Rounded, Tol<T>)) {
        return false;
    }
    N = static_cast<int>(Rounded);
    return true;
}

} // namespace

bool SameFloat(double B, double C) {
    return Same<TDoubleProfile>(B, C, TDoubleProfile::Tolerance);
}
bool SameFloat(long double B, long double C) {
    return Same<TExtendedProfile>(B, C, TExtendedProfile::Tolerance);
}
bool FloatGreater(double B, double C) {
    return Greater<TDoubleProfile>(B, C, TDoubleProfile::Tolerance);
}
bool FloatGreater(long double B, long double C) {
    return Greater<TExtendedProfile>(B, C, TExtendedProfile::Tolerance);
}
bool FloatLess(double B, double C) {
    return Less<TDoubleProfile>(B, C, TDoubleProfile::Tolerance);
}
bool FloatLess(long double B, long double C) {
    return Less<TExtendedProfile>(B, C, TExtendedProfile::Tolerance);
}

bool SameFloat(long double B, long double C, long double Tolerance) {
    return Same<TExtendedProfile>(B, C, Tolerance);
}
bool FloatGreater(long double B, long double C, long double Tolerance) {
    return Greater<TExtendedProfile>(B, C, Tolerance);
}
bool FloatLess(long double B, long double C, long double Tolerance) {
    return Less<TExtendedProfile>(B, C, Tolerance);
}

// ---------------------------------------------------------------------------------------------------------

template <QORFloat T> bool FloatInRange(T Precision, QORArg<T> Upper, QORArg<T> Lower, QORArg<T> Value) {
    using P = ProfileOf<T>;
    // Hitting a bound within Precision passes at once, before the stricter between-test, which
    // would reject values inside the margin.
    if (Same<P>(Value, Lower, Precision) || Same<P>(Value, Upper, Precision)) {
        return true;
    }
    // The bounds are ordered with the fixed 1e-13 tolerance. Precision(1e-10), Upper 10, Lower 1
    // and Value 5 give Smaller 1 and Larger 10. Then Greater(1, 5) and Less(10, 5) both hold, so
    // the result is true.
    const bool Ascending = Greater<P>(Lower, Upper, T(BoundOrderTolerance));
    const T Smaller = Ascending ? Lower : Upper;
    const T Larger = Ascending ? Upper : Lower;
    return Greater<P>(Smaller, Value, Precision) && Less<P>(Larger, Value, Precision);
}

template <QORFloat T> std::int64_t CeilTol(T X) {
    // X is pushed away from zero by its relative tolerance before truncation. 2.9999999999999996
    // truncates to 3, and 3 is not below X beyond tolerance, so 3. For 2.5, R is 2 and X exceeds
    // it, so 3; for -2.5, R is -2, which stays.
    const std::int64_t R = TruncToInt64(X + X * Tol<T>);
    return Greater<ProfileOf<T>>(T(R), X, Tol<T>) ? AddChecked(R, 1) : R;
}

template <QORFloat T> std::int64_t FloorTol(T X) {
    // 2.5 gives R = 2, which stays. -2.5 gives R = -2, and X lies below it beyond tolerance, so
    // -3.
    const std::int64_t R = TruncToInt64(X + X * Tol<T>);
    return Less<ProfileOf<T>>(T(R), X, Tol<T>) ? AddChecked(R, -1) : R;
}

template <QORFloat T> T IntPower(int Exponent, T Base) {
    // Checked before the zero base, so 0^0 is 1.
    if (Exponent == 0) {
        return 1;
    }
    if (Zero(Base)) {
        if (Exponent < 0) {
            RaiseMathError(emtZeroToNegPower);
        }
        return 0;
    }
    if (Base == 1) {
        return 1;
    }
    if (Base == -1) {
        // For a negative exponent, % gives 0 or -1, so -3 correctly selects -1.
        return Exponent % 2 == 0 ? 1 : -1;
    }
    // Unsigned, so that the magnitude of INT_MIN does not overflow.
    unsigned int N =
        Exponent < 0 ? 0u - static_cast<unsigned int>(Exponent) : static_cast<unsigned int>(Exponent);
    // Square-and-multiply over the exponent's bits. For 5 (binary 101), Result becomes B and then
    // B * B^4. The last squaring is skipped, so no unused square can overflow.
    T Result = 1;
    T Square = Base;
    while (N != 0) {
        if (N & 1u) {
            Result *= Square;
        }
        N >>= 1;
        if (N != 0) {
            Square *= Square;
        }
    }
    if (Exponent < 0) {
        // A negative exponent takes the reciprocal of the positive power: 2 with exponent -3 gives
        // 1/8.
        Result = T(1) / Result;
    }
    return CheckFloat(Result);
}

template <QORFloat T> T Power(T Base, QORArg<T> Exponent) {
    // A zero exponent wins over a zero base, so 0^0 is 1.
    if (Zero(Exponent)) {
        return 1;
    }
    if (Zero(Base)) {
        if (Exponent < 0) {
            RaiseMathError(emtZeroToNegPower);
        }
        return 0;
    }
    // A base within tolerance of 1 gives exactly 1, whatever the exponent.
    if (Same<ProfileOf<T>>(Base, T(1), Tol<T>)) {
        return 1;
    }
    // Integral exponents go through IntPower, so negative bases work there: (-2)^3 is -8. A NaN
    // exponent fails the range test in IntegralExponent and falls through.
    if (int N = 0; IntegralExponent(Exponent, N)) {
        return IntPower(N, Base);
    }
    if (Base <= 0 || std::isnan(Base) || std::isnan(Exponent)) {
        RaiseMathError(emtInvalidXtoY);
    }
    // Only a positive base reaches this step, so the logarithm is defined.
    return CheckFloat(std::exp(Exponent * std::log(Base)));
}

template <QORFloat T> T Pow2(T X) {
    if (Zero(X)) {
        return 1;
    }
    // Integral exponents give exact powers, for example 2^10 = 1024, instead of the exp2
    // approximation.
    if (int N = 0; IntegralExponent(X, N)) {
        return IntPower(N, T(2));
    }
    return CheckFloat(std::exp2(X));
}

template <QORFloat T> T Log2(T X) {
    // The negated test also rejects NaN, zero and anything below the zero threshold.
    if (!(X >= ProfileOf<T>::ZeroThreshold)) {
        RaiseMathError(emtValueGZero);
    }
    return std::log2(X);
}

template <QORFloat T> T Log10(T X) {
    if (!(X >= ProfileOf<T>::ZeroThreshold)) {
        RaiseMathError(emtValueGZero);
    }
    return std::log10(X);
}

template <QORFloat T> T CubeRoot(T X) {
    if (Zero(X)) {
        return 0;
    }
    if (X < 0) {
        // Recurses once with a positive argument: cbrt(-8) is -2.
        return -CubeRoot(-X);
    }
    // NaN passes both tests above, since every comparison with it is false, and is caught here.
    if (std::isnan(X)) {
        RaiseMathError(emtInvalidXtoY);
    }
    // The extended cube root rather than 2^(log2 X / 3): exact on perfect cubes, where the logarithm path
    // gives 4.9999999999999991 for the cube root of 125.
    return CheckFloat(static_cast<T>(std::cbrt(static_cast<long double>(X))));
}

template <QORFloat T> T TanTol(T X) {
    const T Cos = std::cos(X);
    // The cosine is compared with a margin relative to X. For double at pi/2, the cosine is about
    // 6e-17 against about 1.6e-13, so the call raises.
    if (std::fabs(Cos) <= std::fabs(X) * Tol<T>) {
        RaiseMathError(emtDivideByZero);
    }
    return CheckFloat(std::sin(X) / Cos);
}

// The signatures spell QORArg<T> as T, which is the same type, so each line matches its header
// declaration.
#define QOR_INSTANTIATE(T)                                                                                   \
    template bool FloatInRange<T>(T, T, T, T);                                                               \
    template std::int64_t CeilTol<T>(T);                                                                     \
    template std::int64_t FloorTol<T>(T);                                                                    \
    template T Power<T>(T, T);                                                                               \
    template T IntPower<T>(int, T);                                                                          \
    template T Pow2<T>(T);                                                                                   \
    template T Log2<T>(T);                                                                                   \
    template T Log10<T>(T);                                                                                  \
    template T CubeRoot<T>(T);                                                                               \
    template T TanTol<T>(T);
QOR_INSTANTIATE(double)
QOR_INSTANTIATE(long double)
#undef QOR_INSTANTIATE

// ---------------------------------------------------------------------------------------------------------

std::string StripChar(std::string_view Text, char Ch) {
    // Removes every byte equal to Ch: "1,234" with ',' gives "1234".
    std::string Result;
    Result.reserve(Text.size());
    for (char C : Text) {
        if (C != Ch) {
            Result.push_back(C);
        }
    }
    return Result;
}

std::string StripThousands(std::string_view Text, std::string_view ThousandSeparator) {
    std::string Result;
    Result.reserve(Text.size());
    for (size_t I = 0; I < Text.size();) {
        // The separator is matched as a whole byte sequence, so a multi-byte UTF-8 separator is
        // removed entirely. An empty separator removes nothing. "12.345.678" with "." gives
        // "12345678".
        if (!ThousandSeparator.empty() && Text.substr(I).starts_with(ThousandSeparator)) {
            I += ThousandSeparator.size();
        } else {
            Result.push_back(Text[I]);
            ++I;
        }
    }
    return std::string(QORTrimmed(Result));
}

std::string StripPercent(std::string_view Text) {
    return StripChar(Text, '%');
}

namespace {
// Clamps N to [0, size]: a negative N counts as 0, and one past the end counts as the whole text.
size_t Count(std::string_view Text, int N) {
    return N <= 0 ? 0 : std::min(Text.size(), static_cast<size_t>(N));
}
} // namespace

std::string LeftStr(std::string_view Text, int N) {
    return std::string(Text.substr(0, Count(Text, N)));
}

std::string RightStr(std::string_view Text, int N) {
    // "abcdef" with 2 gives "ef"; with 10 it gives the whole text.
    return std::string(Text.substr(Text.size() - Count(Text, N)));
}

std::string RestStr(std::string_view Text, int N) {
    // "abcdef" with 2 gives "cdef".
    return std::string(Text.substr(Count(Text, N)));
}

std::string ScrambleText(std::string_view Text, std::string_view Key) {
    std::string Result(Text);
    // Returning early also keeps the modulo below from dividing by zero.
    if (Key.empty()) {
        return Result;
    }
    for (size_t I = 0; I < Result.size(); ++I) {
        Result[I] = static_cast<char>(
            (static_cast<unsigned char>(Result[I]) ^ static_cast<unsigned char>(Key[I % Key.size()])) & 0xFF);
    }
    return Result;
}

} // namespace qor
