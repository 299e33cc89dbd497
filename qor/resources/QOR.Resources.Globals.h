// Global words of the library: dialog words, date words, astronomy and zodiac names.
#pragma once

#include "QOR.TextTables.h"

namespace qor {

// Ids run from 0 in declaration order: egtColor is 0 and egtCustomFormat is 78, so there are 79
// values. The English rows in the .cpp list them in this same order, and inserting an id shifts
// every id after it.
enum TQORResGlobal : int {
    egtColor = 0,
    egtColors,
    egtEmpty,
    egtField,
    egtFieldIsNull,
    egtPointerMustBeNil,
    egtReason,
    egtTAB,
    egtAbort,
    egtCancel,
    egtFalse,
    egtNo,
    egtOff,
    egtOK,
    egtOn,
    egtTrue,
    egtYes,
    egtError,
    egtFileNotFound,
    egtFolderNotFound,
    egtInfo,
    egtNA,
    egtUnaccept,
    egtUnknownError,
    egtWarning,
    egtDays,
    egtHours,
    egtInvalidDate,
    egtInvalidDateTime,
    egtInvalidDOW,
    egtInvalidMonth,
    egtInvalidTime,
    egtInvalidWeek,
    egtMidnight,
    egtMins,
    egtMonths,
    egtMSecs,
    egtNoon,
    egtNow,
    egtSecs,
    egtToday,
    egtTomorrow,
    egtWeeks,
    egtYears,
    egtYesterday,
    egtGST,
    egtGSTStr,
    egtLST,
    egtLSTStr,
    egtPlanet,
    egtPlanets,
    egtStar,
    egtStars,
    egtUT,
    egtUTStr,
    egtAquarius,
    egtAries,
    egtCancer,
    egtCapricorn,
    egtGemini,
    egtLeo,
    egtLibra,
    egtPisces,
    egtSagittarius,
    egtScorpio,
    egtTaurus,
    egtVirgo,
    egtEarth,
    egtJupiter,
    egtMars,
    egtMercury,
    egtMoon,
    egtNeptune,
    egtPluto,
    egtSaturn,
    egtSun,
    egtUranus,
    egtVenus,
    egtCustomFormat
};

// The text table of the TQORResGlobal ids. Its constructor loads the English International rows
// and then the English US spelling overrides.
class TQORGlobalStrings : public TQORTextTable {
public:
    TQORGlobalStrings();
};

// Id is typed TQORResGlobal, so a calendar or math id cannot be passed here without a cast.
std::string GetGlobalString(TQORLanguage Language, TQORResGlobal Id);
// In the library default language.
std::string GetGlobalString(TQORResGlobal Id);
// The shared instance, created on first use.
TQORGlobalStrings& GlobalStrings();

} // namespace qor
