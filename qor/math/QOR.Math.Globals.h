// General numeric routines shared by the library, in the Double (double) and Extended (long double)
// profiles.
#pragma once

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

} // namespace qor
