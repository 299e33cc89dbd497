// Words of the date controls and the date formatter: calendar menus and hints, month names of the
// Muslim and Jewish calendars, and holiday names.
#pragma once

#include "QOR.TextTables.h"

namespace qor {

// Ids run from 0 in declaration order with no gaps: ectCalCancel is 0 and ectYomKippur is 95, so
// there are 96 values. The month ids are in text order, so ectMuslimMonth1_1 is 18,
// ectMuslimMonth1_10 is 19 and ectMuslimMonth1_2 is 22. Code that steps between month ids by
// adding must follow this order, not the order of the digits. Inserting an id shifts every id
// after it.
enum TQORResCalendar : int {
    ectCalCancel = 0,
    ectCalOK,
    ectDefCalcaption,
    ectFastDates,
    ectWeekNoAbbrev,
    ectEndYearMenu,
    ectNextMonthMenu,
    ectPrevMonthMenu,
    ectStartYearMenu,
    ectTodayMenu,
    ectDOW,
    ectMonthComboHint,
    ectNextMonth,
    ectNonWorkHint,
    ectPrevMonth,
    ectWeekNo,
    ectWorkHint,
    ectYearSpinHint,
    ectMuslimMonth1_1,
    ectMuslimMonth1_10,
    ectMuslimMonth1_11,
    ectMuslimMonth1_12,
    ectMuslimMonth1_2,
    ectMuslimMonth1_3,
    ectMuslimMonth1_4,
    ectMuslimMonth1_5,
    ectMuslimMonth1_6,
    ectMuslimMonth1_7,
    ectMuslimMonth1_8,
    ectMuslimMonth1_9,
    ectMuslimMonth2_1,
    ectMuslimMonth2_10,
    ectMuslimMonth2_11,
    ectMuslimMonth2_12,
    ectMuslimMonth2_2,
    ectMuslimMonth2_3,
    ectMuslimMonth2_4,
    ectMuslimMonth2_5,
    ectMuslimMonth2_6,
    ectMuslimMonth2_7,
    ectMuslimMonth2_8,
    ectMuslimMonth2_9,
    ectJewishMonth1_1,
    ectJewishMonth1_10,
    ectJewishMonth1_11,
    ectJewishMonth1_12,
    ectJewishMonth1_2,
    ectJewishMonth1_3,
    ectJewishMonth1_4,
    ectJewishMonth1_5,
    ectJewishMonth1_6,
    ectJewishMonth1_7,
    ectJewishMonth1_8,
    ectJewishMonth1_9,
    ectJewishMonth2_1,
    ectJewishMonth2_10,
    ectJewishMonth2_11,
    ectJewishMonth2_12,
    ectJewishMonth2_2,
    ectJewishMonth2_3,
    ectJewishMonth2_4,
    ectJewishMonth2_5,
    ectJewishMonth2_6,
    ectJewishMonth2_7,
    ectJewishMonth2_8,
    ectJewishMonth2_9,
    ectANZACDay,
    ectAustraliaDay,
    ectCanadaDay,
    ectHalloween,
    ectIndependenceDayUS,
    ectLaborDayUS,
    ectMemorialDayUS,
    ectRemembranceDay,
    ectThanksgivingDayCan,
    ectThanksgivingDayUS,
    ectAllSaintsDay,
    ectAllSoulsDay,
    ectAscensionDay,
    ectAshWednesday,
    ectChristmasDay,
    ectCorpusChristi,
    ectEasterSunday,
    ectFeastOfTheEpiphany,
    ectFirstSundayOfAdvent,
    ectGoodFriday,
    ectMaundayThursday,
    ectPentecost,
    ectReformationDay,
    ectShroveTuesday,
    ectStPatricksDay,
    ectTrinitySunday,
    ectHanukkah,
    ectPassover,
    ectRoshHashanah,
    ectYomKippur
};

// The table of calendar texts, keyed by language and TQORResCalendar id, on the same TQORTextTable
// base as the global and math word tables.
class TQORCalendarStrings : public TQORTextTable {
public:
    TQORCalendarStrings();
};

// Language picks the table language. Id takes only TQORResCalendar values, so an id of the global
// or math tables, or a bare int, cannot be passed here without a cast.
std::string GetCalendarString(TQORLanguage Language, TQORResCalendar Id);
// In the library default language.
std::string GetCalendarString(TQORResCalendar Id);
// The shared instance, created on first use.
TQORCalendarStrings& CalendarStrings();

} // namespace qor
