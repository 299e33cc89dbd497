/*
 * Supplies the library's global words: a constant English International row list that covers every
 * TQORResGlobal id, and a two-row English US list for the spellings that differ. The table class
 * loads both lists when it is constructed, and one shared instance is built on first use.
 * GetGlobalString reads texts through that instance, either for a given language or for the
 * library default.
 */
#include "QOR.Resources.Globals.h"

#include <array>

namespace qor {

namespace {
// Holds one row per TQORResGlobal id, in enum order. std::to_array deduces the length, so adding
// an id means adding its row here, with no count to update.
constexpr std::array EnglishTexts = std::to_array<TQORTextRow>({
    {egtColor, "colour"},
    {egtColors, "colours"},
    {egtEmpty, "<empty>"},
    {egtField, "Field"},
    {egtFieldIsNull, "Field is Null"},
    {egtPointerMustBeNil, "Pointer must be nil"},
    {egtReason, "Reason"},
    {egtTAB, "<TAB>"},
    {egtAbort, "Abort"},
    {egtCancel, "Cancel"},
    {egtFalse, "False"},
    {egtNo, "No"},
    {egtOff, "Off"},
    {egtOK, "OK"},
    {egtOn, "On"},
    {egtTrue, "True"},
    {egtYes, "Yes"},
    {egtError, "Error!"},
    {egtFileNotFound, "File Not Found!"},
    {egtFolderNotFound, "Folder Not Found!"},
    {egtInfo, "Information!"},
    {egtNA, "N/A"},
    {egtUnaccept, "Your entered Value is not acceptable!"},
    {egtUnknownError, "Unknown Error"},
    {egtWarning, "Warning!"},
    {egtDays, "days"},
    {egtHours, "hours"},
    {egtInvalidDate, "Invalid Date"},
    {egtInvalidDateTime, "Invalid Date/Time"},
    {egtInvalidDOW, "Invalid Day of the Week"},
    {egtInvalidMonth, "Invalid Month"},
    {egtInvalidTime, "Invalid Time"},
    {egtInvalidWeek, "Invalid Week"},
    {egtMidnight, "Midnight"},
    {egtMins, "mins"},
    {egtMonths, "months"},
    {egtMSecs, "msecs"},
    {egtNoon, "Noon"},
    {egtNow, "Now"},
    {egtSecs, "secs"},
    {egtToday, "Today"},
    {egtTomorrow, "Tomorrow"},
    {egtWeeks, "weeks"},
    {egtYears, "years"},
    {egtYesterday, "Yesterday"},
    {egtGST, "GST"},
    {egtGSTStr, "Greenwich Sidereal Time"},
    {egtLST, "LST"},
    {egtLSTStr, "Local Sidereal Time"},
    {egtPlanet, "planet"},
    {egtPlanets, "planets"},
    {egtStar, "star"},
    {egtStars, "stars"},
    {egtUT, "UT"},
    {egtUTStr, "Universal Time"},
    {egtAquarius, "Aquarius"},
    {egtAries, "Aries"},
    {egtCancer, "Cancer"},
    {egtCapricorn, "Capricorn"},
    {egtGemini, "Gemini"},
    {egtLeo, "Leo"},
    {egtLibra, "Libra"},
    {egtPisces, "Pisces"},
    {egtSagittarius, "Sagittarius"},
    {egtScorpio, "Scorpio"},
    {egtTaurus, "Taurus"},
    {egtVirgo, "Virgo"},
    {egtEarth, "Earth"},
    {egtJupiter, "Jupiter"},
    {egtMars, "Mars"},
    {egtMercury, "Mercury"},
    {egtMoon, "Moon"},
    {egtNeptune, "Neptune"},
    {egtPluto, "Pluto"},
    {egtSaturn, "Saturn"},
    {egtSun, "Sun"},
    {egtUranus, "Uranus"},
    {egtVenus, "Venus"},
    {egtCustomFormat, "Format can only be changed for FormatType = edfCustom"},
});

// English US has its own texts only where the spelling differs; the rest falls back.
constexpr std::array EnglishUSTexts = std::to_array<TQORTextRow>({
    {egtColor, "color"},
    {egtColors, "colors"},
});
} // namespace

TQORGlobalStrings::TQORGlobalStrings() {
    AddRows(elEnglishInt, EnglishTexts);
    AddRows(elEnglishUS, EnglishUSTexts);
}

// A function-local static: it is constructed on the first call, C++ guarantees a single
// construction even when threads race, and later calls return the same object by reference.
TQORGlobalStrings& GlobalStrings() {
    static TQORGlobalStrings Instance;
    return Instance;
}

std::string GetGlobalString(TQORLanguage Language, TQORResGlobal Id) {
    return GlobalStrings().GetName(Language, Id);
}

// QORDefaultLanguage() is read on every call, so changing the default affects every later lookup.
std::string GetGlobalString(TQORResGlobal Id) {
    return GetGlobalString(QORDefaultLanguage(), Id);
}

} // namespace qor
