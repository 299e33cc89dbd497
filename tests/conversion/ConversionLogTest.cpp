// The conversion log's texts: comment lines with every option, the date and time forms of the user's
// settings, and the CRLF text of Copy and Save.
#include "QOR.Conversion.Log.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

const TQORDateTime Moment{.Year = 2026, .Month = 3, .Day = 7, .Hour = 9, .Minute = 5, .Second = 4};

TFormatSettings German() {
    TFormatSettings Settings;
    Settings.ShortDateFormat = "dd.mm.yyyy";
    Settings.DateSeparator = ".";
    Settings.TimeSeparator = ".";
    return Settings;
}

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

TEST(ConversionLogComment, AnEmptyTitleIsAnEmptyLineAndUncheckedPartsAddNothing) {
    EXPECT_EQ(QORCommentLines({.IncludeTitle = true, .Author = "ada"}, TFormatSettings{}, Moment),
              std::vector<std::string>{""});
    EXPECT_TRUE(QORCommentLines({.Title = "x", .Author = "ada"}, TFormatSettings{}, Moment).empty());
    EXPECT_EQ(QORCommentLines({.IncludeDivider = true}, TFormatSettings{}, Moment),
              std::vector<std::string>{std::string(QORLogDivider)});
}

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

TEST(ConversionLogText, EveryLineEndsWithCrLfAndAnEmptyLogIsEmpty) {
    EXPECT_EQ(QORLogText({"1 Metres = 3.2808 Feet", "", "x"}), "1 Metres = 3.2808 Feet\r\n\r\nx\r\n");
    EXPECT_EQ(QORLogText({}), "");
}

} // namespace
} // namespace qor
