// The conversion log's own texts: the lines a comment adds and the text of the whole log as Copy and Save
// give it. The log's conversion lines themselves are QORConversionLine's.
#pragma once

#include "QOR.Formatters.Dates.h"

#include <string>
#include <string_view>
#include <vector>

namespace qor {

enum TQORTimeStamp : int { etsNone, etsDateOnly, etsFull };

// What the comment dialog asks for; one record for the run, starting with everything off.
struct TQORCommentSettings {
    bool IncludeTitle = false;
    std::string Title{};
    bool IncludeAuthor = false;
    std::string Author{};
    int TimeStamp = etsNone; // a TQORTimeStamp
    bool IncludeDivider = false;
};

inline constexpr std::string_view QORLogDivider = "---------------------------------------------------";

// The lines a comment adds, in order: the title (also when empty), the author, the time stamp (the short
// date, then a blank and the 24-hour time for a full stamp) and the divider, each when asked for. Title
// and author are one-line fields: a line break pasted into them is a blank.
std::vector<std::string> QORCommentLines(const TQORCommentSettings& Comment, const TFormatSettings& Settings,
                                         const TQORDateTime& Now);

// The log as one text: every line followed by a carriage return and a line feed.
std::string QORLogText(const std::vector<std::string>& Lines);

} // namespace qor
