// Angle: units held in radians; the slope units are trigonometric, and degrees combine with minutes and
// seconds in two composite units.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

enum TQORAngleSize : int {
    eatRadians,
    eatMilliradians,
    eatMicroradians,
    eatNanoradians,
    eatDegrees,
    eatGrads,
    eatArcMinutes,
    eatArcSeconds,
    eatMillidegrees,
    eatMicrodegrees,
    eatBinaryDegrees,
    eatBinaryRadians,
    eatPointsAngle,
    eatGrade,
    eatGradePerMil,
    eatRiseRatio,
    eatCircles,
    eatSemicircles,
    eatQuadrants,
};

enum TQORCompositeAngleSize : int { eatDegreesMinutes, eatDegreesMinutesSeconds };

extern const TQORUnitTable QORAngleSizeUnits;

class TQORAngleSizeConversion : public TQORMeasurementConversion<TQORAngleSize, TQORCompositeAngleSize> {
public:
    TQORAngleSizeConversion();

    void SetAngleSize(double Value, TQORAngleSize Unit) { SetUnitValue(Value, Unit); }
    double GetAngleSize(TQORAngleSize Unit) const { return GetUnitValue(Unit); }

    // Degree entries ("10° 20' 30\"", "10 deg 20 min", "10d 20m 30s", "10.5") as whole degrees, whole
    // minutes and the remaining (seconds or) minutes.
    void ParseDegreesAndMinutes(std::string_view S, double& Degrees, double& Minutes) const;
    void ParseDegreesMinutesAndSeconds(std::string_view S, double& Degrees, double& Minutes,
                                       double& Seconds) const;
    // An angle in degrees as degrees and minutes (and seconds), each followed by its abbreviation.
    std::string DoubleToDegreesMinutesStr(double Value) const {
        return CompositeToStr(eatDegreesMinutes, Value);
    }
    std::string DoubleToDegreesMinutesSecondsStr(double Value) const {
        return CompositeToStr(eatDegreesMinutesSeconds, Value);
    }
};

} // namespace qor
