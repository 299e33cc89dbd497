// The update check's rules without a network: the version file, the comparison and the weekly rule.
#include "General.UpdateRules.h"

#include <gtest/gtest.h>

namespace revizu {
namespace {

using namespace std::chrono;

// Builds a version from its numbers in order, so V({9, 4, 2}) stands for the text 9.4.2 that the
// cases expect.
TRevizuVersion V(std::initializer_list<unsigned> Numbers) {
    return TRevizuVersion{Numbers};
}

TEST(UpdateRules, VersionFilesReadTheirFirstLine) {
    // VersionOfAnswer reads only the first line of a server's answer and drops blanks and control
    // characters around it. Anything but dot-separated unsigned numbers gives no version: letters,
    // signs, empty parts, a word after it, five numbers or a seven-digit number.
    const struct {
        const char* Name;
        std::string_view Answer;
        std::optional<TRevizuVersion> Version;
    } Cases[] = {
        {"plain", "9.4.2", V({9, 4, 2})},
        {"with a line end", "9.4.2\n", V({9, 4, 2})},
        {"with notes below", "10.0\r\nRelease notes: <b>many</b>\n", V({10, 0})},
        {"blanks around", "  9.4.1 \t\n", V({9, 4, 1})},
        {"control characters around", "\f9.4.1\v", V({9, 4, 1})},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "9.5",
         V({9, 5})},
        {"one number", "10", V({10})},
        {"empty", "", std::nullopt},
        {"html page", "<html><body>Not found</body></html>", std::nullopt},
        {"version on the second line", "\n9.4.2", std::nullopt},
        {"letters", "v9.4.2", std::nullopt},
        {"trailing dot", "9.4.", std::nullopt},
        {"two dots", "9..4", std::nullopt},
        {"negative", "9.-4", std::nullopt},
        {"signed", "+9.4", std::nullopt},
        {"too many numbers", "1.2.3.4.5", std::nullopt},
        {"a number too long", "9.1234567", std::nullopt},
        {"a word after it", "9.4.2 beta", std::nullopt},
    };
    for (const auto& Case : Cases) {
        // Case.Name goes into the failure message, so a failing row names itself.
        EXPECT_EQ(VersionOfAnswer(Case.Answer), Case.Version) << Case.Name;
    }
    // An answer one byte past MaxVersionFileSize is refused even though it is all digits, so size
    // is checked apart from shape.
    EXPECT_EQ(VersionOfAnswer(std::string(MaxVersionFileSize + 1, '9')), std::nullopt) << "oversized";
}

TEST(UpdateRules, VersionsCompareNumberByNumber) {
    EXPECT_GT(V({9, 4, 2}), V({9, 4, 1}));
    // 9.10 beats 9.9.9 because the second numbers compare as 10 against 9, where text comparison
    // would put 1 before 9.
    EXPECT_GT(V({9, 10}), V({9, 9, 9})) << "numbers, not text";
    EXPECT_LT(V({9, 4, 1}), V({10}));
    // A shorter version is padded with zeros, so 9.4 equals 9.4.0. Text gives the dotted form
    // back, and ParseVersion reads it.
    EXPECT_EQ(V({9, 4}), V({9, 4, 0})) << "a missing number is 0";
    EXPECT_EQ(V({9, 4, 1}).Text(), "9.4.1");
    EXPECT_EQ(ParseVersion("9.4.1"), V({9, 4, 1}));
}

// With checks on, a check is due once seven or more days have passed, when the last date is
// RevizuZeroDate, or when the last date lies after today. With checks off, it is never due.
TEST(UpdateRules, TheAutomaticCheckRunsOnceAWeekWhenSwitchedOn) {
    const TRevizuDate Today = year{2026} / 12 / 13;
    // Counts back whole days through sys_days; a negative count gives a date after Today.
    const auto DaysAgo = [&Today](int Days) { return TRevizuDate(sys_days(Today) - days(Days)); };
    EXPECT_TRUE(UpdateCheckDue(true, DaysAgo(8), Today));
    EXPECT_TRUE(UpdateCheckDue(true, DaysAgo(7), Today));
    EXPECT_FALSE(UpdateCheckDue(true, DaysAgo(6), Today));
    EXPECT_FALSE(UpdateCheckDue(true, Today, Today));
    EXPECT_TRUE(UpdateCheckDue(true, RevizuZeroDate, Today)) << "never checked";
    EXPECT_TRUE(UpdateCheckDue(true, DaysAgo(-30), Today)) << "a date in the future: the clock was wrong";
    EXPECT_FALSE(UpdateCheckDue(false, DaysAgo(8), Today));
}

} // namespace
} // namespace revizu
