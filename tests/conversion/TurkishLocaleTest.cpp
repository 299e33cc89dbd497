// Reading entries does not follow the C library's locale. In a Turkish locale the C library lowers "I" to
// dotless "ı" (or leaves it), so a case-blind comparison built on it no longer sees "IN" as "in"; the
// desktop program takes its locale from the environment, so this is what a Turkish user would meet.
#include "QOR.Conversion.Components.h"
#include "QOR.Formatters.Components.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace qor {
namespace {

class TurkishLocale : public testing::Test {
protected:
    void SetUp() override {
        if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) {
            // Most machines carry the locale's sources only: compile it into a folder of the test's own.
            Folder = std::filesystem::temp_directory_path() / ("ridezuri-tr-" + std::to_string(getpid()));
            std::filesystem::create_directories(Folder);
            const std::string Command =
                "localedef -i tr_TR -f UTF-8 '" + (Folder / "tr_TR.UTF-8").string() + "' >/dev/null 2>&1";
            [[maybe_unused]] const int Status = std::system(Command.c_str());
            setenv("LOCPATH", Folder.c_str(), 1);
        }
        if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) {
            GTEST_SKIP() << "no Turkish locale on this machine, and localedef could not build one";
        }
        ASSERT_NE(std::tolower('I'), 'i') << "the locale should lower I differently";
        Formatter.FormatSettings()->SetFormatSettings(TFormatSettings{});
        Converter.SetFormatter(&Formatter);
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        if (!Folder.empty()) {
            unsetenv("LOCPATH");
            std::error_code Ignored;
            std::filesystem::remove_all(Folder, Ignored);
        }
    }

    std::filesystem::path Folder;
    TQORFormatter Formatter;
    TQORUnitConversion Converter;
};

TEST_F(TurkishLocale, CapitalIStillReadsAsI) {
    struct TCase {
        TQORMeasurement Measurement;
        int Unit;
        const char* Text;
        double Value;
    };
    const TCase Cases[] = {{ectDistance, 104, "5 FT 3 IN", 5.25},
                           {ectDistance, 104, "5 FEET 3 INCHES", 5.25},
                           {ectTime, 48, "1 MIN 30 SECS", 1.5},
                           {ectAngleSize, 19, "10 DEGREES 30 MINUTES", 10.5}};
    for (const TCase& Case : Cases) {
        double Value = 0;
        EXPECT_TRUE(Converter.TryCompositeStrToValue(Case.Measurement, Case.Unit, Case.Text, Value))
            << Case.Text;
        EXPECT_DOUBLE_EQ(Value, Case.Value) << Case.Text;
    }
}

} // namespace
} // namespace qor
