// The rules of the update check that need no network: reading the version in the web site's version file,
// comparing versions, and when the weekly check is due. Standard library only.
#pragma once

#include "General.Preferences.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace revizu {

// A version such as 9.4.2, number by number.
struct TRevizuVersion {
    std::vector<unsigned> Numbers;

    // Number by number; a missing number counts as 0, so 9.4 is 9.4.0.
    std::strong_ordering operator<=>(const TRevizuVersion& Other) const;
    bool operator==(const TRevizuVersion& Other) const { return (*this <=> Other) == 0; }
    std::string Text() const;
};

// The most the check receives, the head and body of every answer (a redirect's too); anything longer is
// not a version file.
inline constexpr std::size_t MaxVersionFileSize = 64 * 1024;
// The most the status line and header fields of one answer may take, as the usual HTTP clients allow.
inline constexpr std::size_t MaxVersionFileHeadSize = 8 * 1024;
// A version file that moved is followed this often at most.
inline constexpr int MaxVersionFileRedirects = 5;
// Days between two automatic checks.
inline constexpr int UpdateCheckIntervalDays = 7;

// "9.4.2": one to four numbers of at most six digits each, separated by full stops; blanks around it
// are ignored. None for anything else.
std::optional<TRevizuVersion> ParseVersion(std::string_view Text);
// The version on the first line of a version file (a byte-order mark and a line end of either kind
// allowed); none when that line is no version.
std::optional<TRevizuVersion> VersionOfAnswer(std::string_view Answer);

// Whether the automatic check runs today: it is switched on and at least UpdateCheckIntervalDays have
// passed since the last one (a "Last Update" in the future counts as never, so a wrong clock cannot stop
// the checks for good).
bool UpdateCheckDue(bool UpdateCheck, const TRevizuDate& LastUpdate, const TRevizuDate& Today);

} // namespace revizu
