/*
 * Holds the English calendar texts (buttons, menu entries, hints, Muslim and Jewish month names,
 * holidays) and looks them up by language and id. One TQORCalendarStrings instance is built on the
 * first call of CalendarStrings, and its constructor registers the English rows under
 * elEnglishInt. Both GetCalendarString overloads read through that instance. The single-argument
 * form picks the language from QORDefaultLanguage.
 */
#include "QOR.Resources.Calendar.h"

#include <array>

namespace qor {

namespace {
// Some texts keep the doubled apostrophes of the original tables.
constexpr std::array EnglishTexts = std::to_array<TQORTextRow>({
    {ectCalCancel, "Cancel"},
    {ectCalOK, "OK"},
    {ectDefCalcaption, "Choose Date"},
    {ectFastDates, "&Fast Dates"},
    {ectWeekNoAbbrev, "WNo"},
    {ectEndYearMenu, "End &of the Year"},
    {ectNextMonthMenu, "&Next Month"},
    {ectPrevMonthMenu, "&Previous Month"},
    {ectStartYearMenu, "Start of the &Year"},
    {ectTodayMenu, "&Today"},
    {ectDOW, "Day of Week"},
    {ectMonthComboHint, "Choose Desired Month"},
    {ectNextMonth, "Next Month"},
    {ectNonWorkHint, "Non-Work Day"},
    {ectPrevMonth, "Previous Month"},
    {ectWeekNo, "Week Number"},
    {ectWorkHint, "Work Day"},
    {ectYearSpinHint, "Choose Desired Year"},
    {ectMuslimMonth1_1, "Muharram"},
    {ectMuslimMonth1_10, "Shawwaal"},
    {ectMuslimMonth1_11, "Zul Qa''dah"},
    {ectMuslimMonth1_12, "Zul Hijjah"},
    {ectMuslimMonth1_2, "Safar"},
    {ectMuslimMonth1_3, "Rabi-ul-Awwal"},
    {ectMuslimMonth1_4, "Rabi-us-Thaani"},
    {ectMuslimMonth1_5, "Jumad-al-Ula"},
    {ectMuslimMonth1_6, "Jumad-as-Thaani"},
    {ectMuslimMonth1_7, "Rajab"},
    {ectMuslimMonth1_8, "Sha''baan"},
    {ectMuslimMonth1_9, "Ramadaan"},
    {ectMuslimMonth2_1, "Muharram"},
    {ectMuslimMonth2_10, "Shawwal"},
    {ectMuslimMonth2_11, "Dhu ''l-Qa`da"},
    {ectMuslimMonth2_12, "Dhu ''l-Hijja"},
    {ectMuslimMonth2_2, "Safar"},
    {ectMuslimMonth2_3, "Rabi''al-Awwal"},
    {ectMuslimMonth2_4, "Rabi''ath-Thani"},
    {ectMuslimMonth2_5, "Jumada l-Ula"},
    {ectMuslimMonth2_6, "Jumada t-Tania"},
    {ectMuslimMonth2_7, "Rajab"},
    {ectMuslimMonth2_8, "Sha''ban"},
    {ectMuslimMonth2_9, "Ramadan"},
    {ectJewishMonth1_1, "Nisan"},
    {ectJewishMonth1_10, "Tevet"},
    {ectJewishMonth1_11, "Shevat"},
    {ectJewishMonth1_12, "Adar"},
    {ectJewishMonth1_2, "Iyyar"},
    {ectJewishMonth1_3, "Siwan"},
    {ectJewishMonth1_4, "Tammuz"},
    {ectJewishMonth1_5, "Av"},
    {ectJewishMonth1_6, "Elul"},
    {ectJewishMonth1_7, "Tishri"},
    {ectJewishMonth1_8, "Marcheshvan"},
    {ectJewishMonth1_9, "Kislev"},
    {ectJewishMonth2_1, "Nissan"},
    {ectJewishMonth2_10, "Tevet"},
    {ectJewishMonth2_11, "Shvet"},
    {ectJewishMonth2_12, "Adar"},
    {ectJewishMonth2_2, "Iyar"},
    {ectJewishMonth2_3, "Sivan"},
    {ectJewishMonth2_4, "Tamuz"},
    {ectJewishMonth2_5, "Ab"},
    {ectJewishMonth2_6, "Elul"},
    {ectJewishMonth2_7, "Tishrei"},
    {ectJewishMonth2_8, "Marcheshvan"},
    {ectJewishMonth2_9, "Kislev"},
    {ectANZACDay, "ANZAC Day"},
    {ectAustraliaDay, "Australia Day"},
    {ectCanadaDay, "Canada Day"},
    {ectHalloween, "Halloween"},
    {ectIndependenceDayUS, "Independence Day (US)"},
    {ectLaborDayUS, "Labor Day (US)"},
    {ectMemorialDayUS, "Memorial Day (US)"},
    {ectRemembranceDay, "Remembrance Day"},
    {ectThanksgivingDayCan, "Thanksgiving Day (Can)"},
    {ectThanksgivingDayUS, "Thanksgiving Day (US)"},
    {ectAllSaintsDay, "All Saints Day"},
    {ectAllSoulsDay, "All Souls Day"},
    {ectAscensionDay, "Ascension Day"},
    {ectAshWednesday, "Ash Wednesday"},
    {ectChristmasDay, "Christmas Day"},
    {ectCorpusChristi, "Corpus Christi"},
    {ectEasterSunday, "Easter Sunday"},
    {ectFeastOfTheEpiphany, "Feast of the Ephiphany"},
    {ectFirstSundayOfAdvent, "First Sunday of Advent"},
    {ectGoodFriday, "Good Friday"},
    {ectMaundayThursday, "Maunday Thursday"},
    {ectPentecost, "Pentecost Sunday"},
    {ectReformationDay, "Reformation Day"},
    {ectShroveTuesday, "Shrove Tuesday"},
    {ectStPatricksDay, "St Patrick's Day"},
    {ectTrinitySunday, "Trinity Sunday"},
    {ectHanukkah, "Hanukkah"},
    {ectPassover, "Passover"},
    {ectRoshHashanah, "Rosh Hashanah"},
    {ectYomKippur, "Yom Kippur"},
});
} // namespace

// Registers only the English rows; other languages must be added to the same instance through its
// own interface.
TQORCalendarStrings::TQORCalendarStrings() {
    // The table's length comes from std::to_array, so adding a row to the initializer needs no
    // size change elsewhere.
    AddRows(elEnglishInt, EnglishTexts);
}

TQORCalendarStrings& CalendarStrings() {
    // A function-local static is initialized once, on the first call, even when several threads
    // make that call together. A namespace-scope object could instead be read by another file's
    // static initializer before it was built.
    static TQORCalendarStrings Instance;
    return Instance;
}

std::string GetCalendarString(TQORLanguage Language, TQORResCalendar Id) {
    // Goes through the shared instance, so rows added to it after construction are found here too.
    return CalendarStrings().GetName(Language, Id);
}

std::string GetCalendarString(TQORResCalendar Id) {
    // The default language is read at each call, not fixed when the table is built.
    return GetCalendarString(QORDefaultLanguage(), Id);
}

} // namespace qor
