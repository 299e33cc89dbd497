/*
 * Builds the log's own text: the optional lines a comment adds, in a fixed order, and the whole
 * log joined into one string.
 */
#include "QOR.Conversion.Log.h"

#include "QOR.Text.h"

namespace qor {

std::vector<std::string> QORCommentLines(const TQORCommentSettings& Comment, const TFormatSettings& Settings,
                                         const TQORDateTime& Now) {
    std::vector<std::string> Lines;
    if (Comment.IncludeTitle) {
        Lines.push_back(QOROneLine(Comment.Title));
    }
    if (Comment.IncludeAuthor) {
        Lines.push_back(QOROneLine(Comment.Author));
    }
    // TimeStamp is a plain int, so etsNone or any value outside the enumeration adds no stamp
    // line.
    if (Comment.TimeStamp == etsDateOnly) {
        Lines.push_back(QORShortDateText(Settings, Now));
    } else if (Comment.TimeStamp == etsFull) {
        Lines.push_back(QORShortDateText(Settings, Now) + " " + QORTime24Text(Settings, Now));
    }
    if (Comment.IncludeDivider) {
        Lines.emplace_back(QORLogDivider);
    }
    return Lines;
}

std::string QORLogText(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& Line : Lines) {
        // Every line ends with a carriage return and line feed, the last line included; an empty
        // list gives an empty text.
        Text.append(Line).append("\r\n");
    }
    return Text;
}

} // namespace qor
