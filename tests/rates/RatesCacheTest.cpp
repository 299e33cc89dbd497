// The rates kept on this machine: where, what a good answer leaves there, and that a refused one leaves the
// kept file byte for byte as it was.
#include "RatesFiles.h"
#include "Revizu.Rates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace revizu {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

// A fixed today, so the date checks in KeepReferenceRates do not depend on the clock.
constexpr year_month_day Today{year{2026}, December, day{13}};

// A cache folder of the test's own, named by XDG_CACHE_HOME for as long as the test runs.
class RatesCache : public testing::Test {
protected:
    // mkdtemp fills in the template in place and creates a unique folder. The old XDG_CACHE_HOME
    // is saved before it is overwritten, so TearDown can restore it.
    void SetUp() override {
        std::string Template = (fs::temp_directory_path() / "rates-cache-XXXXXX").string();
        ASSERT_NE(::mkdtemp(Template.data()), nullptr);
        Folder = Template;
        if (const char* Old = std::getenv("XDG_CACHE_HOME")) {
            OldCache = Old;
        }
        ::setenv("XDG_CACHE_HOME", Folder.c_str(), 1);
    }
    // Restores or unsets the variable, since tests change it, then removes the folder. The
    // error_code overload keeps a failed removal from throwing.
    void TearDown() override {
        if (OldCache) {
            ::setenv("XDG_CACHE_HOME", OldCache->c_str(), 1);
        } else {
            ::unsetenv("XDG_CACHE_HOME");
        }
        std::error_code Ignored;
        fs::remove_all(Folder, Ignored);
    }

    // The path the code under test is expected to use beneath the test folder.
    fs::path CacheFile() const { return Folder / "RidezuriRor" / "reference-rates.xml"; }
    // Reads the kept file as raw bytes, so comparisons are byte for byte. With no file it gives
    // empty text.
    std::string Kept() const {
        std::ifstream In(CacheFile(), std::ios::binary);
        std::ostringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }

    fs::path Folder;
    std::optional<std::string> OldCache;
};

// An absolute XDG_CACHE_HOME is used as it is. A relative one is ignored in favour of HOME/.cache.
TEST_F(RatesCache, LivesInTheXdgCacheFolderElseInDotCache) {
    EXPECT_EQ(RatesCacheFile(), CacheFile().string());
    ::setenv("XDG_CACHE_HOME", "relative/cache", 1);
    const char* Home = std::getenv("HOME");
    ASSERT_NE(Home, nullptr);
    EXPECT_EQ(RatesCacheFile(), std::string(Home) + "/.cache/RidezuriRor/reference-rates.xml")
        << "a relative XDG folder is ignored";
}

// A missing file is no error. File still names the path, Rates is null, Error is empty, and an
// update is due.
TEST_F(RatesCache, WithoutAFileThereAreNoRatesAndNoError) {
    const TCachedRates Cached = LoadCachedRates();
    EXPECT_EQ(Cached.File, CacheFile().string());
    EXPECT_EQ(Cached.Rates, nullptr);
    EXPECT_EQ(Cached.Error, "");
    EXPECT_TRUE(RatesDueForUpdate(Cached));
}

// XAU is skipped and named in the message, and USD counts as the 1 currency. The kept bytes must
// equal the answer exactly.
TEST_F(RatesCache, AGoodAnswerIsKeptExactlyAsItCameAndReadsBack) {
    const std::string Answer =
        ReferenceFile("2026-12-11", RateLine("USD", "1.05") + RateLine("XAU", "0.0004"));
    const TRatesKeeping Keeping = KeepReferenceRates(Answer, Today);
    EXPECT_TRUE(Keeping.Kept);
    EXPECT_EQ(Keeping.Message,
              "Downloaded the reference rates of 2026-12-11 for 1 currency. Skipped 1 currency "
              "this program does not know: XAU.");
    EXPECT_EQ(Kept(), Answer);
    const TCachedRates Cached = LoadCachedRates();
    ASSERT_NE(Cached.Rates, nullptr) << Cached.Error;
    EXPECT_EQ(Cached.Rates->Date, (year_month_day{year{2026}, December, day{11}}));
    EXPECT_FALSE(RatesDueForUpdate(Cached)) << "just fetched";
    // Moving the file's write time back 25 hours makes it older than a day, so an update is due
    // again.
    fs::last_write_time(CacheFile(), fs::file_time_type::clock::now() - hours{25});
    EXPECT_TRUE(RatesDueForUpdate(LoadCachedRates())) << "fetched more than a day ago";
}

struct TRefusedAnswer {
    const char* Name;
    std::string Answer;
    const char* Message;
};

// Prints only the case name, so a failure does not dump a ten-megabyte answer.
void PrintTo(const TRefusedAnswer& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Each parameter gets the fixture's own cache folder and its environment handling.
class RefusedAnswer : public RatesCache, public testing::WithParamInterface<TRefusedAnswer> {};

// A good file dated 2026-12-10 is kept first. Each refused answer must leave those bytes untouched
// and end its message by naming that date.
TEST_P(RefusedAnswer, LeavesTheKeptFileAsItWasAndSaysWhatStaysInUse) {
    const std::string Before = SmallReferenceFile("2026-12-10");
    ASSERT_TRUE(KeepReferenceRates(Before, Today).Kept);
    const TRatesKeeping Keeping = KeepReferenceRates(GetParam().Answer, Today);
    EXPECT_FALSE(Keeping.Kept);
    EXPECT_EQ(Keeping.Rates, nullptr);
    EXPECT_EQ(Keeping.Message, std::string(GetParam().Message) + " The rates of 2026-12-10 stay in use.");
    EXPECT_EQ(Kept(), Before);
}

// Each message is the refusal reason behind "The answer was refused:". TenMegabytes is 10 * 1024 *
// 1024 = 10485760 bytes of x.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedAnswer,
    testing::Values(
        TRefusedAnswer{"Malformed", "<Cube>",
                       "The answer was refused: it is not well-formed XML: no element found (line 1)."},
        TRefusedAnswer{"NegativeRate", ReferenceFile("2026-12-11", RateLine("USD", "-1")),
                       "The answer was refused: the rate of USD, \"-1\", is not a positive number."},
        TRefusedAnswer{"Duplicate", ReferenceFile("2026-12-11", RateLine("USD", "1") + RateLine("USD", "1")),
                       "The answer was refused: it gives USD more than once."},
        TRefusedAnswer{
            "FutureDate", SmallReferenceFile("2027-01-01"),
            "The answer was refused: its date, 2027-01-01, is after today (2026-12-13); the computer's "
            "clock may be wrong."},
        TRefusedAnswer{"TenMegabytes", std::string(10 * 1024 * 1024, 'x'),
                       "The answer was refused: it is larger than a reference rates file can be."}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// With nothing kept yet, a refusal ends with "No exchange rates yet." and creates no file.
// RatesFailureMessage adds the same ending to any failure text.
TEST_F(RatesCache, ARefusedFirstAnswerSaysThereAreStillNoRates) {
    const TRatesKeeping Keeping = KeepReferenceRates("<html/>", Today);
    EXPECT_EQ(Keeping.Message,
              "The answer was refused: it holds no dated rates: it is not a reference rates file. "
              "No exchange rates yet.");
    EXPECT_FALSE(fs::exists(CacheFile()));
    EXPECT_EQ(RatesFailureMessage("The server did not answer."),
              "The server did not answer. No exchange rates yet.");
}

// Only the message prefix is fixed, since the system error text after it varies.
TEST_F(RatesCache, AnAnswerThatCannotBeWrittenLeavesWhatIsThere) {
    // A folder where the file should be: the rename fails, for the superuser too.
    fs::create_directories(CacheFile() / "kept");
    const TRatesKeeping Keeping = KeepReferenceRates(SmallReferenceFile("2026-12-11"), Today);
    EXPECT_FALSE(Keeping.Kept);
    EXPECT_TRUE(Keeping.Message.starts_with("The rates could not be kept. Unable to write to " +
                                            CacheFile().string() + ": "))
        << Keeping.Message;
    EXPECT_TRUE(fs::is_directory(CacheFile() / "kept"));
    // The parent folder must hold only the blocking folder, which shows the write left no
    // temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(CacheFile().parent_path()), fs::directory_iterator()), 1)
        << "no temporary file left behind";
}

// A kept file is checked by the same rules as an answer. A zero rate makes it unusable, the error
// names the file and the reason, and an update is due.
TEST_F(RatesCache, AKeptFileChangedByHandIsNotUsedAndSaysWhy) {
    fs::create_directories(CacheFile().parent_path());
    // The temporary stream is flushed and closed at the end of this statement, before
    // LoadCachedRates reads the file.
    std::ofstream(CacheFile()) << ReferenceFile("2026-12-11", RateLine("USD", "0"));
    const TCachedRates Cached = LoadCachedRates();
    EXPECT_EQ(Cached.Rates, nullptr);
    EXPECT_EQ(Cached.Error, "The rates kept in " + CacheFile().string() +
                                " cannot be used: the rate of USD, \"0\", is not a positive number.");
    EXPECT_TRUE(RatesDueForUpdate(Cached));
}

} // namespace
} // namespace revizu
