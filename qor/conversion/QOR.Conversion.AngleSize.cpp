#include "QOR.Conversion.AngleSize.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Math.Globals.h"
#include "QOR.Resources.Conversion.AngleSize.h"

#include <cmath>

namespace qor {

namespace {

using namespace factors;

// A slope: the row's factor is the rise per run that one unit stands for (1 % is 0.01). The tangent is
// taken on the held double with the Double profile's tolerance, so a right angle (whose cosine in double
// is about 6e-17, not 0) raises "Division by Zero" instead of giving a huge slope.
long double SlopeToAngle(const TQORUnitRow& Row, long double Value) {
    return std::atan(Value * Row.Factor);
}
long double AngleToSlope(const TQORUnitRow& Row, long double Held) {
    return TanTol(static_cast<double>(Held)) / Row.Factor;
}
constexpr TQORUnitRule Slope{.ToBase = SlopeToAngle, .FromBase = AngleToSlope};

// The rise ratio is run per unit of rise, the reciprocal of a slope: 0 either way is a plain division by
// zero.
long double RiseRatioToAngle(const TQORUnitRow&, long double Value) {
    return std::atan(CheckedDivide(1.0L, Value));
}
long double AngleToRiseRatio(const TQORUnitRow&, long double Held) {
    return CheckedDivide(1.0L, static_cast<long double>(TanTol(static_cast<double>(Held))));
}
constexpr TQORUnitRule RiseRatio{.ToBase = RiseRatioToAngle, .FromBase = AngleToRiseRatio};

constexpr long double BinaryDegree = Turn / 256;
constexpr long double CompassPoint = Turn / 32;

constexpr TQORUnitRow AngleSizeRows[] = {
    {.Unit = eatRadians, .Name = "Radians", .Abbrev = "rad", .Factor = 1},
    {.Unit = eatMilliradians, .Name = "Milliradians", .Abbrev = "mrad", .Factor = 1e-3L},
    {.Unit = eatMicroradians, .Name = "Microradians", .Abbrev = "μrad", .Factor = 1e-6L},
    {.Unit = eatNanoradians, .Name = "Nanoradians", .Abbrev = "nrad", .Factor = 1e-9L},
    {.Unit = eatDegrees, .Name = "Degrees", .Abbrev = "°", .Factor = Degree},
    {.Unit = eatGrads, .Name = "Grads", .Abbrev = "grad", .Factor = Turn / 400},
    {.Unit = eatArcMinutes, .Name = "Minutes", .Abbrev = "''", .Factor = Degree / 60},
    {.Unit = eatArcSeconds, .Name = "Seconds", .Abbrev = "\"", .Factor = Degree / 3600},
    {.Unit = eatMillidegrees, .Name = "Millidegrees", .Abbrev = "mdeg", .Factor = Degree * 1e-3L},
    {.Unit = eatMicrodegrees, .Name = "Microdegrees", .Abbrev = "µdeg", .Factor = Degree * 1e-6L},
    {.Unit = eatBinaryDegrees, .Name = "Binary Degrees", .Abbrev = "brad", .Factor = BinaryDegree},
    {.Unit = eatBinaryRadians, .Name = "Binary Radians (Brads)", .Abbrev = "brad", .Factor = BinaryDegree},
    {.Unit = eatPointsAngle, .Name = "Points", .Factor = CompassPoint},
    {.Unit = eatGrade, .Name = "Grade (%)", .Abbrev = "%", .Factor = 0.01L, .Rule = &Slope},
    {.Unit = eatGradePerMil, .Name = "Grade (per mil)", .Abbrev = "%/10", .Factor = 0.001L, .Rule = &Slope},
    {.Unit = eatRiseRatio, .Name = "Rise Ratio", .Rule = &RiseRatio},
    {.Unit = eatCircles, .Name = "Circles", .Factor = Turn},
    {.Unit = eatSemicircles, .Name = "Semicircles", .Factor = Turn / 2},
    {.Unit = eatQuadrants, .Name = "Quadrants", .Factor = Turn / 4},
};
static_assert(QORUnitsDense(AngleSizeRows));

// Fixed words (singular names first, so "degree" is not read as "deg" and "ree") and single letters that
// also stand for a part, after the unit names: "10 deg 20 min", "10d 20m 30s". The two-part entry reads
// minutes before degrees, the three-part one in order.
constexpr TQORMarkerWord DegreesMinutesWords[] = {
    {.Text = " degree", .Part = 0}, {.Text = "degree", .Part = 0}, {.Text = " minute", .Part = 1},
    {.Text = "minute", .Part = 1},  {.Text = " degs", .Part = 0},  {.Text = "degs", .Part = 0},
    {.Text = " deg", .Part = 0},    {.Text = "deg", .Part = 0},    {.Text = " mins", .Part = 1},
    {.Text = "mins", .Part = 1},    {.Text = " min", .Part = 1},   {.Text = "min", .Part = 1},
    {.Text = " m", .Part = 1},      {.Text = "m", .Part = 1},      {.Text = " d", .Part = 0},
    {.Text = "d", .Part = 0},
};
constexpr TQORMarkerWord DegreesMinutesSecondsWords[] = {
    {.Text = " degree", .Part = 0}, {.Text = "degree", .Part = 0},  {.Text = " minute", .Part = 1},
    {.Text = "minute", .Part = 1},  {.Text = " second", .Part = 2}, {.Text = "second", .Part = 2},
    {.Text = " degs", .Part = 0},   {.Text = "degs", .Part = 0},    {.Text = " deg", .Part = 0},
    {.Text = "deg", .Part = 0},     {.Text = " mins", .Part = 1},   {.Text = "mins", .Part = 1},
    {.Text = " min", .Part = 1},    {.Text = "min", .Part = 1},     {.Text = " secs", .Part = 2},
    {.Text = "secs", .Part = 2},    {.Text = " sec", .Part = 2},    {.Text = "sec", .Part = 2},
    {.Text = " d", .Part = 0},      {.Text = "d", .Part = 0},       {.Text = " m", .Part = 1},
    {.Text = "m", .Part = 1},       {.Text = " s", .Part = 2},      {.Text = "s", .Part = 2},
};

constexpr TQORCompositeRow AngleSizeComposites[] = {
    {.Unit = eatDegreesMinutes,
     .Parts = {eatDegrees, eatArcMinutes},
     .Ratios = {60},
     .Markers = {"°", "'"},
     .NamesLastFirst = true,
     .Words = DegreesMinutesWords},
    {.Unit = eatDegreesMinutesSeconds,
     .Parts = {eatDegrees, eatArcMinutes, eatArcSeconds},
     .Ratios = {60, 60},
     .Markers = {"°", "'", "\""},
     .NamesLastFirst = true,
     .Words = DegreesMinutesSecondsWords},
};

} // namespace

constinit const TQORUnitTable QORAngleSizeUnits{.Rows = AngleSizeRows,
                                                .Composites = AngleSizeComposites,
                                                .Held = eatRadians,
                                                .Dimension = dimensions::Angle};

TQORAngleSizeConversion::TQORAngleSizeConversion()
    : TQORMeasurementConversion(QORAngleSizeUnits, std::make_unique<TQORAngleSizeResources>()) {}

void TQORAngleSizeConversion::ParseDegreesAndMinutes(std::string_view S, double& Degrees,
                                                     double& Minutes) const {
    QORUnpackParts(ParseComposite(eatDegreesMinutes, S), Degrees, Minutes);
}

void TQORAngleSizeConversion::ParseDegreesMinutesAndSeconds(std::string_view S, double& Degrees,
                                                            double& Minutes, double& Seconds) const {
    QORUnpackParts(ParseComposite(eatDegreesMinutesSeconds, S), Degrees, Minutes, Seconds);
}

} // namespace qor
