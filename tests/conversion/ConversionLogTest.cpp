// The conversion log's texts: comment lines with every option, the date and time forms of the user's
// settings, and the CRLF text of Copy and Save.
#include "QOR.Conversion.Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

// A fixed moment with one-digit fields, so the expected texts show which fields are zero-padded.
const TQORDateTime Moment{.Year = 2026, .Month = 3, .Day = 7, .Hour = 9, .Minute = 5, .Second = 4};

// Settings that put a dot in both the date and time separators and write day before month.
TFormatSettings German() {
    TFormatSettings Settings;
    Settings.ShortDateFormat = "dd.mm.yyyy";
    Settings.DateSeparator = ".";
    Settings.TimeSeparator = ".";
    return Settings;
}

// The lines come in a fixed order: title, author, stamp, divider. The default settings write the
// stamp with an unpadded hour and padded minutes and seconds, and the divider is 51 dashes.
TEST(ConversionLogComment, EveryOptionAddsFourLinesEndingWithTheDivider) {
    const TQORCommentSettings Comment{.IncludeTitle = true,
                                      .Title = "Survey",
                                      .IncludeAuthor = true,
                                      .Author = "ada",
                                      .TimeStamp = etsFull,
                                      .IncludeDivider = true};
    const std::vector<std::string> Lines = QORCommentLines(Comment, TFormatSettings{}, Moment);
    ASSERT_EQ(Lines.size(), 4u);
    EXPECT_EQ(Lines[0], "Survey");
    EXPECT_EQ(Lines[1], "ada");
    EXPECT_EQ(Lines[2], "3/7/2026 9:05:04");
    EXPECT_EQ(Lines[3], std::string(51, '-'));
}

// A checked but empty title still adds an empty line. An unchecked title or author adds nothing
// even when its text is set, and a divider alone is QORLogDivider.
TEST(ConversionLogComment, AnEmptyTitleIsAnEmptyLineAndUncheckedPartsAddNothing) {
    EXPECT_EQ(QORCommentLines({.IncludeTitle = true, .Author = "ada"}, TFormatSettings{}, Moment),
              std::vector<std::string>{""});
    EXPECT_TRUE(QORCommentLines({.Title = "x", .Author = "ada"}, TFormatSettings{}, Moment).empty());
    EXPECT_EQ(QORCommentLines({.IncludeDivider = true}, TFormatSettings{}, Moment),
              std::vector<std::string>{std::string(QORLogDivider)});
}

// Each break becomes one blank: CRLF counts as one break, so an empty line between gives two
// blanks. A tab is kept.
TEST(ConversionLogComment, LineBreaksInTitleAndAuthorAreBlanks) {
    const struct {
        const char* Name;
        std::string Typed;
        std::string Line;
    } Rows[] = {
        {"line feed", "line1\nline2", "line1 line2"},
        {"carriage return and line feed", "line1\r\nline2", "line1 line2"},
        {"carriage return", "line1\rline2", "line1 line2"},
        {"an empty line between", "line1\r\n\r\nline2", "line1  line2"},
        {"a break at the end", "line1\n", "line1 "},
        {"vertical tab and form feed", "a\vb\fc", "a b c"},
        {"unicode separators",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c\xC2\x85"
         "d",
         "a b c d"},
        {"other letters stay", "\xC2\xB5m \xE2\x80\x94 caf\xC3\xA9\tx",
         "\xC2\xB5m \xE2\x80\x94 caf\xC3\xA9\tx"},
    };
    for (const auto& Row : Rows) {
        const std::vector<std::string> Lines = QORCommentLines(
            {.IncludeTitle = true, .Title = Row.Typed, .IncludeAuthor = true, .Author = Row.Typed},
            TFormatSettings{}, Moment);
        EXPECT_EQ(Lines, (std::vector<std::string>{Row.Line, Row.Line})) << Row.Name;
        // Copy and Save end every line the same way.
        const std::string Text = QORLogText(Lines);
        // QORLogText ends each of the two lines with CRLF, so exactly two of each character proves
        // no break survived in the lines.
        EXPECT_EQ(std::count(Text.begin(), Text.end(), '\n'), 2) << Row.Name;
        EXPECT_EQ(std::count(Text.begin(), Text.end(), '\r'), 2) << Row.Name;
    }
}

// The hour comes from a 24-hour clock (23 stays 23) and is not padded, while minutes and seconds
// are.
TEST(ConversionLogComment, TheStampFollowsTheUsersSeparatorsOnA24HourClock) {
    const TQORDateTime Evening{.Year = 2026, .Month = 12, .Day = 31, .Hour = 23, .Minute = 59, .Second = 0};
    EXPECT_EQ(QORCommentLines({.TimeStamp = etsDateOnly}, German(), Evening),
              std::vector<std::string>{"31.12.2026"});
    EXPECT_EQ(QORCommentLines({.TimeStamp = etsFull}, German(), Evening),
              std::vector<std::string>{"31.12.2026 23.59.00"});
    EXPECT_EQ(QORCommentLines({.TimeStamp = etsFull}, German(), Moment),
              std::vector<std::string>{"07.03.2026 9.05.04"});
}

struct TDateRow {
    const char* Name;
    const char* Format;
    const char* Expected;
};

// A "/" in the format is written as the settings' DateSeparator. mmm and mmmm give month names,
// ddd and dddd give day names, and quoted text is copied as it stands.
TEST(ConversionLogDate, ShortDateFormatsAsTheSettingsWriteThem) {
    const TDateRow Rows[] = {
        {"SlashIsTheDateSeparator", "m/d/yyyy", "3-7-2026"},
        {"IsoOrder", "yyyy-mm-dd", "2026-03-07"},
        {"TwoDigitYear", "dd/mm/yy", "07-03-26"},
        {"Names", "ddd d mmm yyyy", "Sat 7 Mar 2026"},
        {"LongNames", "dddd, mmmm d", "Saturday, March 7"},
        {"QuotedText", "d \"de\" mmmm", "7 de March"},
    };
    TFormatSettings Settings;
    Settings.DateSeparator = "-";
    for (const TDateRow& Row : Rows) {
        Settings.ShortDateFormat = Row.Format;
        EXPECT_EQ(QORShortDateText(Settings, Moment), Row.Expected) << Row.Name;
    }
}

// An empty line still ends with CRLF, but an empty log is an empty string, not a lone CRLF.
TEST(ConversionLogText, EveryLineEndsWithCrLfAndAnEmptyLogIsEmpty) {
    EXPECT_EQ(QORLogText({"1 Metres = 3.2808 Feet", "", "x"}), "1 Metres = 3.2808 Feet\r\n\r\nx\r\n");
    EXPECT_EQ(QORLogText({}), "");
}

} // namespace
} // namespace qor
