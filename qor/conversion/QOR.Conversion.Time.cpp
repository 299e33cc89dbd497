/*
 * Defines the time units, held in days, with each row's Factor giving days per unit. It also
 * defines four composites that write one duration in days, hours, minutes and seconds. A composite
 * lists its parts from largest to smallest, the ratio between each neighbouring pair and a marker
 * per part, and carries the TimeWords entries of its own parts. The Parse methods run
 * ParseComposite with one composite and unpack its parts into the caller's variables.
 */
#include "QOR.Conversion.Time.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Time.h"

#include <iterator>

namespace qor {

namespace {

using namespace factors;

// Factors are days per unit.
constexpr long double Second = 1 / Day;
// Year lengths in days; the decade and century rows multiply them by 10 and 100.
constexpr long double TropicalYear = 365.242191L;
constexpr long double SiderealYear = 365.25636L;
constexpr long double JulianYear = 365.25L;

// Second is 1 / Day, so Day counts seconds per day, and Hour and Minute are in seconds too. A
// minute is 60 / 86400 = 1/1440 d, and the synodic month is 29 + 45843 / 86400, about 29.5306 d. A
// sol is 88775.244 / 86400, about 1.0275 d, and the sidereal day about 0.99727 d.
constexpr TQORUnitRow TimeRows[] = {
    {.Unit = ettSeconds, .Name = "Seconds", .Abbrev = "s", .Factor = Second},
    {.Unit = ettMilliseconds, .Name = "Milliseconds", .Abbrev = "ms", .Factor = Second * 0.001L},
    {.Unit = ettMicroseconds, .Name = "Microseconds", .Abbrev = "µs", .Factor = Second * 1e-6L},
    {.Unit = ettNanoseconds, .Name = "Nanoseconds", .Abbrev = "ns", .Factor = Second * 1e-9L},
    {.Unit = ettPicoseconds, .Name = "Picoseconds", .Abbrev = "ps", .Factor = Second * 1e-12L},
    // The stored English name keeps its misspelling: settings and translations are keyed to the text.
    {.Unit = ettFemtoseconds, .Name = "Femtoesconds", .Abbrev = "fs", .Factor = Second * 1e-15L},
    {.Unit = ettKiloseconds, .Name = "Kiloseconds", .Abbrev = "ks", .Factor = Second * 1000},
    {.Unit = ettMegaseconds, .Name = "Megaseconds", .Abbrev = "Ms", .Factor = Second * 1e6L},
    {.Unit = ettGigaseconds, .Name = "Gigaseconds", .Abbrev = "Gs", .Factor = Second * 1e9L},
    {.Unit = ettMinutes, .Name = "Minutes", .Abbrev = "min", .Factor = Minute / Day},
    {.Unit = ettHours, .Name = "Hours", .Abbrev = "h", .Factor = Hour / Day},
    {.Unit = ettDays, .Name = "Days", .Abbrev = "d", .Factor = 1},
    {.Unit = ettDaysSidereal, .Name = "Days (Sidereal)", .Abbrev = "d", .Factor = 86164.0907L * Second},
    {.Unit = ettWeeks, .Name = "Weeks", .Abbrev = "w", .Factor = 7},
    {.Unit = ettFortnights, .Name = "Fortnights", .Abbrev = "ftn", .Factor = 14},
    // Mean synodic month 29 d 12 h 44 min 3 s; sidereal month 27 d 7 h 43 min 12 s.
    {.Unit = ettMonths,
     .Name = "Months (Synodic)",
     .Abbrev = "m",
     .Factor = 29 + (12 * Hour + 44 * Minute + 3) / Day},
    {.Unit = ettMonths28, .Name = "Months (28 days)", .Abbrev = "m", .Factor = 28},
    {.Unit = ettMonths30, .Name = "Months (30 days)", .Abbrev = "m", .Factor = 30},
    {.Unit = ettMonthsSidereal,
     .Name = "Months (Sidereal)",
     .Abbrev = "m",
     .Factor = 27 + (7 * Hour + 43 * Minute + 12) / Day},
    {.Unit = ettYears, .Name = "Years (Tropical)", .Abbrev = "y", .Factor = TropicalYear},
    {.Unit = ettYearsSidereal, .Name = "Year (Sidereal)", .Abbrev = "y", .Factor = SiderealYear},
    {.Unit = ettYears360, .Name = "Years (360 days)", .Abbrev = "y", .Factor = 360},
    {.Unit = ettYears365, .Name = "Years (365 days)", .Abbrev = "y", .Factor = 365},
    {.Unit = ettYearsGregorian, .Name = "Years (Gregorian)", .Abbrev = "y", .Factor = GregorianYear},
    {.Unit = ettYearsJulian, .Name = "Years (Julian)", .Abbrev = "y", .Factor = JulianYear},
    {.Unit = ettDecades, .Name = "Decades (Tropical)", .Factor = TropicalYear * 10},
    {.Unit = ettDecadesSidereal, .Name = "Decades (Sidereal)", .Factor = SiderealYear * 10},
    {.Unit = ettDecades360, .Name = "Decades (3600 days)", .Factor = 3600},
    {.Unit = ettDecades365, .Name = "Decades (3650 days)", .Factor = 3650},
    {.Unit = ettDecadesGregorian, .Name = "Decades (Gregorian)", .Factor = GregorianYear * 10},
    {.Unit = ettDecadesJulian, .Name = "Decades (Julian)", .Factor = JulianYear * 10},
    {.Unit = ettCenturies, .Name = "Centuries (Tropical)", .Abbrev = "c", .Factor = TropicalYear * 100},
    {.Unit = ettCenturiesSidereal,
     .Name = "Centuries (Sidereal)",
     .Abbrev = "c",
     .Factor = SiderealYear * 100},
    {.Unit = ettCenturies360, .Name = "Centuries (36000 days)", .Abbrev = "c", .Factor = 36000},
    {.Unit = ettCenturies365, .Name = "Centuries (36500 days)", .Abbrev = "c", .Factor = 36500},
    {.Unit = ettCenturiesGregorian,
     .Name = "Centuries (Gregorian)",
     .Abbrev = "c",
     .Factor = GregorianYear * 100},
    {.Unit = ettCenturiesJulian, .Name = "Centuries (Julian)", .Abbrev = "c", .Factor = JulianYear * 100},
    {.Unit = ettMarsYears, .Name = "Years (Sidereal - Mars)", .Abbrev = "y", .Factor = 686.98L},
    {.Unit = ettMarsDaysSolar,
     .Name = "Days (Solar - Mars)(Sols)",
     .Abbrev = "Sols",
     .Factor = 88775.244L * Second},
    {.Unit = ettMarsDaysSidereal,
     .Name = "Days (Sidereal - Mars)",
     .Abbrev = "d",
     .Factor = 88642.663L * Second},
    {.Unit = ettVenusYears, .Name = "Years (Sidereal - Venus)", .Abbrev = "y", .Factor = 224.70069L},
    {.Unit = ettVenusDaysSolar, .Name = "Days (Solar - Venus)", .Factor = 116.75L},
    {.Unit = ettVenusDaysSidereal, .Name = "Days (Sidereal - Venus)", .Abbrev = "d", .Factor = 243.02L},
    {.Unit = ettLunaDaysSolar, .Name = "Days (Solar - Luna)", .Factor = 29.53L},
    {.Unit = ettLunaDaysSidereal, .Name = "Days (Sidereal - Luna)", .Factor = 27.3217L},
};
// Rows stand in the enum's order, and the compile-time QORUnitsDense check runs on this table, so
// keep that order when adding a unit.
static_assert(QORUnitsDense(TimeRows));

// Fixed words, then single letters, each standing for one unit, in the order they are replaced in a
// composite entry (after the names, before the abbreviations). A composite takes those of its own parts.
// Letters of different units never meet in one replacement (the markers hold no letters), so this one order
// also serves hours and minutes, whose letters read minutes first.
constexpr TQORUnitWord TimeWords[] = {
    {" days", ettDays},      {"days", ettDays},      {" day", ettDays},       {"day", ettDays},
    {" hour", ettHours},     {"hour", ettHours},     {" hrs", ettHours},      {"hrs", ettHours},
    {" hr", ettHours},       {"hr", ettHours},       {" minute", ettMinutes}, {"minute", ettMinutes},
    {" mins", ettMinutes},   {"mins", ettMinutes},   {" min", ettMinutes},    {"min", ettMinutes},
    {" second", ettSeconds}, {"second", ettSeconds}, {" secs", ettSeconds},   {"secs", ettSeconds},
    {" sec", ettSeconds},    {"sec", ettSeconds},    {" d", ettDays},         {"d", ettDays},
    {" h", ettHours},        {"h", ettHours},        {" m", ettMinutes},      {"m", ettMinutes},
    {" s", ettSeconds},      {"s", ettSeconds},
};

// Markers: days "#", hours "°", minutes "'", seconds '"'. Names and abbreviations are replaced from the
// smallest part up.
constexpr TQORCompositeRow HoursMinutes{.Unit = ettHoursMinutes,
                                        .Parts = {ettHours, ettMinutes},
                                        .Ratios = {60},
                                        .Markers = {"°", "'"},
                                        .NamesLastFirst = true};
// Ratios link neighbouring parts: 60 minutes to an hour and 60 seconds to a minute. Markers go one
// per part, in the order of Parts.
constexpr TQORCompositeRow HoursMinutesSeconds{.Unit = ettHoursMinutesSeconds,
                                               .Parts = {ettHours, ettMinutes, ettSeconds},
                                               .Ratios = {60, 60},
                                               .Markers = {"°", "'", "\""},
                                               .NamesLastFirst = true};
// Four parts need three ratios. With 24 hours to a day, 1 day 2 hours 3 minutes 4 seconds is 93784
// seconds.
constexpr TQORCompositeRow DaysHoursMinutesSeconds{.Unit = ettDaysHoursMinutesSeconds,
                                                   .Parts = {ettDays, ettHours, ettMinutes, ettSeconds},
                                                   .Ratios = {24, 60, 60},
                                                   .Markers = {"#", "°", "'", "\""},
                                                   .NamesLastFirst = true};
// Having no hours part, it takes none of the hour words from TimeWords.
constexpr TQORCompositeRow MinutesSeconds{.Unit = ettMinutesSeconds,
                                          .Parts = {ettMinutes, ettSeconds},
                                          .Ratios = {60},
                                          .Markers = {"'", "\""},
                                          .NamesLastFirst = true};

// Each word list is a compile-time constant derived from the row it is later joined to in
// TimeComposites. A change to a row's Parts therefore changes its words too.
constexpr auto HoursMinutesWords = QORCompositeWords(HoursMinutes, TimeWords);
constexpr auto HoursMinutesSecondsWords = QORCompositeWords(HoursMinutesSeconds, TimeWords);
constexpr auto DaysHoursMinutesSecondsWords = QORCompositeWords(DaysHoursMinutesSeconds, TimeWords);
constexpr auto MinutesSecondsWords = QORCompositeWords(MinutesSeconds, TimeWords);

// The composites as the table holds them, each row joined with its word list.
constexpr TQORCompositeRow TimeComposites[] = {
    QORWithWords(HoursMinutes, HoursMinutesWords),
    QORWithWords(HoursMinutesSeconds, HoursMinutesSecondsWords),
    QORWithWords(DaysHoursMinutesSeconds, DaysHoursMinutesSecondsWords),
    QORWithWords(MinutesSeconds, MinutesSecondsWords),
};
// The same compile-time QORUnitsDense check as for the rows.
static_assert(QORUnitsDense(TimeComposites));

} // namespace

// HeldInSI = Day: one held unit, a day, is Day = 86400 seconds, the SI unit of time.
constinit const TQORUnitTable QORTimeUnits{.Rows = TimeRows,
                                           .Composites = TimeComposites,
                                           .Held = ettDays,
                                           .Dimension = dimensions::Time,
                                           .HeldInSI = Day};

// Hands the table, with its composites, and its resources to the generic conversion.
TQORTimeConversion::TQORTimeConversion()
    : TQORMeasurementConversion(QORTimeUnits, std::make_unique<TQORTimeResources>()) {}

// Parses S as the hours-and-minutes composite and unpacks its parts into Hours and Minutes, in the
// order of that composite's Parts.
void TQORTimeConversion::ParseHoursAndMinutes(std::string_view S, double& Hours, double& Minutes) const {
    QORUnpackParts(ParseComposite(ettHoursMinutes, S), Hours, Minutes);
}

// The same as above, for hours, minutes and seconds.
void TQORTimeConversion::ParseHoursMinutesAndSeconds(std::string_view S, double& Hours, double& Minutes,
                                                     double& Seconds) const {
    QORUnpackParts(ParseComposite(ettHoursMinutesSeconds, S), Hours, Minutes, Seconds);
}

// Days come first, as in the Parts of DaysHoursMinutesSeconds.
void TQORTimeConversion::ParseDaysHoursMinutesAndSeconds(std::string_view S, double& Days, double& Hours,
                                                         double& Minutes, double& Seconds) const {
    QORUnpackParts(ParseComposite(ettDaysHoursMinutesSeconds, S), Days, Hours, Minutes, Seconds);
}

// Uses the minutes-and-seconds composite, unpacked into Minutes and Seconds.
void TQORTimeConversion::ParseMinutesAndSeconds(std::string_view S, double& Minutes, double& Seconds) const {
    QORUnpackParts(ParseComposite(ettMinutesSeconds, S), Minutes, Seconds);
}

} // namespace qor
