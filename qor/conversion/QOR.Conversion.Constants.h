// Exact definitions several unit tables compose their factors from, in the SI unit of their kind.
#pragma once

#include <numbers>

namespace qor::factors {

inline constexpr long double Pi = std::numbers::pi_v<long double>;

// International yard and pound agreement, 1959.
inline constexpr long double Inch = 0.0254L;
inline constexpr long double Foot = 0.3048L;
inline constexpr long double Yard = 0.9144L;
inline constexpr long double Mile = 1609.344L;
inline constexpr long double Pound = 0.45359237L;

inline constexpr long double NauticalMile = 1852; // international, 1929

// US survey foot: 1200/3937 m exactly (Mendenhall order, 1893).
inline constexpr long double SurveyFoot = 1200.0L / 3937;
inline constexpr long double SurveyMile = 5280 * SurveyFoot;

inline constexpr long double GallonUK = 0.00454609L;     // imperial gallon, 1985, in m³
inline constexpr long double GallonUS = 0.003785411784L; // 231 cubic inches, in m³

inline constexpr long double StandardGravity = 9.80665L; // m/s², 1901

inline constexpr long double SpeedOfLight = 299792458; // m/s, exact since 1983

// In coulombs, CODATA 2014; the electron volt in joules likewise.
inline constexpr long double ElementaryCharge = 1.6021766208e-19L;

// CGS electromagnetic units, in SI units.
inline constexpr long double Statcoulomb = 1 / (10 * SpeedOfLight); // in C; the statampere in A likewise
inline constexpr long double Gilbert = 10 / (4 * Pi);               // magnetomotive force, in ampere-turns
inline constexpr long double Maxwell = 1e-8L;                       // magnetic flux, in webers

// Binary multiples of 1024, for counts of bytes and bits.
inline constexpr long double Kibi = 1024;
inline constexpr long double Mebi = 1024 * Kibi;
inline constexpr long double Gibi = 1024 * Mebi;
inline constexpr long double Tebi = 1024 * Gibi;
inline constexpr long double Pebi = 1024 * Tebi;
inline constexpr long double Exbi = 1024 * Pebi;

// Time, in seconds.
inline constexpr long double Minute = 60;
inline constexpr long double Hour = 3600;
inline constexpr long double Day = 86400;

// Plane angle, in radians.
inline constexpr long double Degree = Pi / 180;
inline constexpr long double Turn = 2 * Pi;

inline constexpr long double NauticalMileUK = 6080 * Foot; // Admiralty nautical mile
inline constexpr long double Acre = 4840 * Yard * Yard;    // in m²

inline constexpr long double GolfBallDiameter = 0.042672L; // in m, the least the rules allow

// Volume, in m³.
inline constexpr long double Litre = 0.001L; // 1964
inline constexpr long double CubicInch = Inch * Inch * Inch;
inline constexpr long double CubicFoot = Foot * Foot * Foot;
inline constexpr long double CubicYard = Yard * Yard * Yard;
inline constexpr long double FluidOunceUK = GallonUK / 160;
inline constexpr long double FluidOunceUS = GallonUS / 128;
inline constexpr long double BarrelOil = 42 * GallonUS;

// Mass, in kg.
inline constexpr long double Ounce = Pound / 16;                    // avoirdupois
inline constexpr long double Slug = Pound * StandardGravity / Foot; // one lbf accelerates it by 1 ft/s²

// Force, in newtons.
inline constexpr long double PoundForce = Pound * StandardGravity;
inline constexpr long double OunceForce = PoundForce / 16;
inline constexpr long double LongTonForce = 2240 * PoundForce;
inline constexpr long double ShortTonForce = 2000 * PoundForce;
inline constexpr long double Poundal = Pound * Foot; // accelerates a pound by 1 ft/s²

// Energy, in joules. A British thermal unit heats a pound of water by 1 °F with the calorie of its name.
inline constexpr long double CalorieTh = 4.184L;  // thermochemical
inline constexpr long double CalorieIT = 4.1868L; // International Steam Table, 1956
inline constexpr long double BtuTh = CalorieTh * Pound * 1000 * 5 / 9;
inline constexpr long double BtuIT = CalorieIT * Pound * 1000 * 5 / 9;
inline constexpr long double BtuMean = 1055.87L; // measured, not defined
inline constexpr long double Btu39F = 1059.67L;
inline constexpr long double Btu59F = 1054.804L;
inline constexpr long double Btu60F = 1054.68L;

// Power, in watts: mechanical horsepower, 550 foot-pounds force per second.
inline constexpr long double Horsepower = 550 * PoundForce * Foot;

// Calendar, in days.
inline constexpr long double GregorianYear = 365.2425L;

} // namespace qor::factors
