#include "QOR.Math.Globals.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

template <typename Profile, typename T>
bool IsZero(T X) {
    return std::fabs(X) < static_cast<T>(Profile::ZeroThreshold);
}

template <typename Profile, typename T>
T ToleranceOf(T B, T C, T E) {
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

template <typename Profile, typename T>
bool Same(T B, T C, T E) {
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

template <typename Profile, typename T>
bool Greater(T B, T C, T E) {
    return C - B > ToleranceOf<Profile>(B, C, E);
}

template <typename Profile, typename T>
bool Less(T B, T C, T E) {
    return C - B < -ToleranceOf<Profile>(B, C, E);
}

} // namespace

bool SameFloat(double B, double C) { return Same<TDoubleProfile>(B, C, TDoubleProfile::Tolerance); }
bool SameFloat(long double B, long double C) { return Same<TExtendedProfile>(B, C, TExtendedProfile::Tolerance); }
bool FloatGreater(double B, double C) { return Greater<TDoubleProfile>(B, C, TDoubleProfile::Tolerance); }
bool FloatGreater(long double B, long double C) {
    return Greater<TExtendedProfile>(B, C, TExtendedProfile::Tolerance);
}
bool FloatLess(double B, double C) { return Less<TDoubleProfile>(B, C, TDoubleProfile::Tolerance); }
bool FloatLess(long double B, long double C) { return Less<TExtendedProfile>(B, C, TExtendedProfile::Tolerance); }

bool SameFloat(long double B, long double C, long double Tolerance) {
    return Same<TExtendedProfile>(B, C, Tolerance);
}
bool FloatGreater(long double B, long double C, long double Tolerance) {
    return Greater<TExtendedProfile>(B, C, Tolerance);
}
bool FloatLess(long double B, long double C, long double Tolerance) {
    return Less<TExtendedProfile>(B, C, Tolerance);
}

} // namespace qor
