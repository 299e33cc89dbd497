// Time: units held in days (the lists begin with seconds), and the composite hours-and-minutes,
// hours-minutes-and-seconds, days-hours-minutes-and-seconds and minutes-and-seconds units.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

enum TQORTime : int {
    ettSeconds,
    ettMilliseconds,
    ettMicroseconds,
    ettNanoseconds,
    ettPicoseconds,
    ettFemtoseconds,
    ettKiloseconds,
    ettMegaseconds,
    ettGigaseconds,
    ettMinutes,
    ettHours,
    ettDays,
    ettDaysSidereal,
    ettWeeks,
    ettFortnights,
    ettMonths,
    ettMonths28,
    ettMonths30,
    ettMonthsSidereal,
    ettYears,
    ettYearsSidereal,
    ettYears360,
    ettYears365,
    ettYearsGregorian,
    ettYearsJulian,
    ettDecades,
    ettDecadesSidereal,
    ettDecades360,
    ettDecades365,
    ettDecadesGregorian,
    ettDecadesJulian,
    ettCenturies,
    ettCenturiesSidereal,
    ettCenturies360,
    ettCenturies365,
    ettCenturiesGregorian,
    ettCenturiesJulian,
    ettMarsYears,
    ettMarsDaysSolar,
    ettMarsDaysSidereal,
    ettVenusYears,
    ettVenusDaysSolar,
    ettVenusDaysSidereal,
    ettLunaDaysSolar,
    ettLunaDaysSidereal,
};

enum TQORCompositeTime : int {
    ettHoursMinutes,
    ettHoursMinutesSeconds,
    ettDaysHoursMinutesSeconds,
    ettMinutesSeconds,
};

extern const TQORUnitTable QORTimeUnits;

class TQORTimeConversion : public TQORMeasurementConversion<TQORTime, TQORCompositeTime> {
public:
    TQORTimeConversion();

    void SetTime(double Value, TQORTime Unit) { SetUnitValue(Value, Unit); }
    double GetTime(TQORTime Unit) const { return GetUnitValue(Unit); }

    // Composite entries by names, abbreviations, fixed words ("hrs", "mins", "secs") or single letters
    // ("1d 2h 3m 4s"), or plain numbers separated by spaces; normalised into whole larger parts.
    void ParseHoursAndMinutes(std::string_view S, double& Hours, double& Minutes) const;
    void ParseHoursMinutesAndSeconds(std::string_view S, double& Hours, double& Minutes,
                                     double& Seconds) const;
    void ParseDaysHoursMinutesAndSeconds(std::string_view S, double& Days, double& Hours, double& Minutes,
                                         double& Seconds) const;
    void ParseMinutesAndSeconds(std::string_view S, double& Minutes, double& Seconds) const;

    // A time as whole larger parts and the rest ("2h 30.0000min"); Value in the first part's unit.
    std::string DoubleToHoursMinutesStr(double Value) const { return CompositeToStr(ettHoursMinutes, Value); }
    std::string DoubleToHoursMinutesSecondsStr(double Value) const {
        return CompositeToStr(ettHoursMinutesSeconds, Value);
    }
    std::string DoubleToDaysHoursMinutesSecondsStr(double Value) const {
        return CompositeToStr(ettDaysHoursMinutesSeconds, Value);
    }
    std::string DoubleToMinutesSecondsStr(double Value) const {
        return CompositeToStr(ettMinutesSeconds, Value);
    }
};

} // namespace qor
