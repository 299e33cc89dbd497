// The reference rates file read through the XML parser and the rules: what reads, and every way a file is
// refused with its reason.
#include "RatesFiles.h"
#include "Revizu.Rates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace revizu {
namespace {

using namespace std::chrono;
using qor::TQORRatesReading;

// A fixed today for the date checks. The two-argument calls pass it; the one-argument call does
// not.
constexpr year_month_day Today{year{2026}, December, day{13}};

// The default small file holds three rates, kept in file order. PerEuro holds the value as a long
// double, and Text keeps the digits as written.
TEST(ReferenceRatesFile, ReadsTheDateAndEveryRateInTheOrderOfTheFile) {
    const TQORRatesReading Reading = ReadReferenceRates(SmallReferenceFile(), Today);
    ASSERT_TRUE(Reading.Ok()) << Reading.Error;
    EXPECT_EQ(Reading.Rates->Date, (year_month_day{year{2026}, December, day{11}}));
    ASSERT_EQ(Reading.Rates->Rates.size(), 3U);
    EXPECT_EQ(Reading.Rates->Rates[0].Currency, qor::ecuUSDollars);
    // Exact equality holds only if parsing "1.05" gives the same long double as the literal.
    EXPECT_EQ(Reading.Rates->Rates[0].PerEuro, 1.05L);
    EXPECT_EQ(Reading.Rates->Rates[0].Text, "1.05");
    EXPECT_EQ(Reading.Rates->Rates[2].Currency, qor::ecuPoundsSterling);
    EXPECT_TRUE(Reading.Skipped.empty());
}

// Unknown codes are left out of Rates and listed in Skipped in file order, so USD alone remains.
TEST(ReferenceRatesFile, SkipsAndNamesCurrenciesTheCatalogueDoesNotHold) {
    const std::string File = ReferenceFile("2026-12-11", RateLine("USD", "1.05") + RateLine("XAU", "0.0004") +
                                                             RateLine("BGN", "1.9558"));
    const TQORRatesReading Reading = ReadReferenceRates(File, Today);
    ASSERT_TRUE(Reading.Ok()) << Reading.Error;
    EXPECT_EQ(Reading.Rates->Rates.size(), 1U);
    EXPECT_EQ(Reading.Skipped, (std::vector<std::string>{"XAU", "BGN"}));
}

// The Cube elements are found without namespaces, and also when they sit under another root
// element.
TEST(ReferenceRatesFile, ReadsTheFileWithoutNamespacesAndInOtherEncodings) {
    const std::string Plain =
        "<Cube><Cube time=\"2026-12-11\"><Cube currency=\"USD\" rate=\"1.05\"/></Cube></Cube>";
    EXPECT_TRUE(ReadReferenceRates(Plain, Today).Ok());
    // A file that declares ISO-8859-1 and holds a non-ASCII byte in element text still reads.
    const std::string Latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?><e>\xe9<Cube time='2026-12-11'>"
                               "<Cube currency='USD' rate='1.05'/></Cube></e>";
    EXPECT_TRUE(ReadReferenceRates(Latin1, Today).Ok());
}

// A date equal to today is accepted, and without a today argument no date is too late. 1999-01-04
// is accepted, while DateBeforeTheEuro shows the day before is refused.
TEST(ReferenceRatesFile, AcceptsTodaysDateAndAnyDateWhenNoDayIsGiven) {
    EXPECT_TRUE(ReadReferenceRates(SmallReferenceFile("2026-12-13"), Today).Ok());
    EXPECT_TRUE(ReadReferenceRates(SmallReferenceFile("2030-01-02")).Ok()) << "a kept file read again";
    EXPECT_TRUE(ReadReferenceRates(SmallReferenceFile("1999-01-04"), Today).Ok())
        << "the first day of the euro";
}

// Reason is the bare text in Error; the cache layer adds its own prefix when it reports an answer.
struct TRefusedFile {
    const char* Name;
    std::string Text;
    const char* Reason; // the whole reason given
};

// Prints only the case name, since Text can run to tens of kilobytes.
void PrintTo(const TRefusedFile& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Each case in the list below runs once through IsRefusedWithItsReason, named by its Name.
class RefusedReferenceFile : public testing::TestWithParam<TRefusedFile> {};

// Every case must fail with Error equal to the whole reason. Two cases separate the layers. A
// second day appended after the root is an XML error. A second day inside the root reaches the
// rules and is refused as more than one day.
TEST_P(RefusedReferenceFile, IsRefusedWithItsReason) {
    const TQORRatesReading Reading = ReadReferenceRates(GetParam().Text, Today);
    EXPECT_FALSE(Reading.Ok());
    EXPECT_EQ(Reading.Error, GetParam().Reason);
}

// Builds a valid file with USD at 1.05 plus one more rate line. So Rates("USD", ...) makes a
// duplicate and Rates("EUR", ...) gives a rate of the euro.
std::string Rates(std::string_view Currency, std::string_view Rate) {
    return ReferenceFile("2026-12-11", RateLine("USD", "1.05") + RateLine(Currency, Rate));
}

// XML errors give the parser's message and line; CutShort keeps the first 400 characters. A rate
// must be a plain positive decimal, so signs, zero, words, exponents, blanks, commas and inf are
// refused. An overlong rate is quoted only in its first characters, followed by "...". Unknown
// currencies are still checked for rate and duplicates before being skipped. A control character
// in a code is shown as ?. A document type is refused outright, an undefined entity fails as XML,
// and an oversized file is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedReferenceFile,
    testing::Values(
        TRefusedFile{"Empty", "", "it is not well-formed XML: no element found (line 1)"},
        TRefusedFile{"NotXml", "1.05 USD", "it is not well-formed XML: syntax error (line 1)"},
        TRefusedFile{"MismatchedTag",
                     "<Cube><Cube time='2026-12-11'>\n<Cube currency='USD' rate='1'/></Cube>\n</Envelope>",
                     "it is not well-formed XML: mismatched tag (line 3)"},
        TRefusedFile{"CutShort", SmallReferenceFile().substr(0, 400),
                     "it is not well-formed XML: unclosed token (line 10)"},
        TRefusedFile{"HtmlPage", "<html><body>Service unavailable</body></html>",
                     "it holds no dated rates: it is not a reference rates file"},
        TRefusedFile{"NegativeRate", Rates("GBP", "-0.84"),
                     "the rate of GBP, \"-0.84\", is not a positive number"},
        TRefusedFile{"ZeroRate", Rates("GBP", "0.0000"),
                     "the rate of GBP, \"0.0000\", is not a positive number"},
        TRefusedFile{"WordForARate", Rates("GBP", "n/a"),
                     "the rate of GBP, \"n/a\", is not a positive number"},
        TRefusedFile{"EmptyRate", Rates("GBP", ""), "the rate of GBP, \"\", is not a positive number"},
        TRefusedFile{"RateWithExponent", Rates("GBP", "8.4e-1"),
                     "the rate of GBP, \"8.4e-1\", is not a positive number"},
        TRefusedFile{"RateWithBlanks", Rates("GBP", " 0.84"),
                     "the rate of GBP, \" 0.84\", is not a positive number"},
        TRefusedFile{"RateWithComma", Rates("GBP", "0,84"),
                     "the rate of GBP, \"0,84\", is not a positive number"},
        TRefusedFile{"InfiniteRate", Rates("GBP", "inf"),
                     "the rate of GBP, \"inf\", is not a positive number"},
        TRefusedFile{"RateBeyondAnyNumber", Rates("GBP", std::string(5000, '9')),
                     "the rate of GBP, \"999999999999999999999999...\", is not a positive number"},
        TRefusedFile{"RateOfAnUnknownCurrencyStillChecked", Rates("XAU", "-1"),
                     "the rate of XAU, \"-1\", is not a positive number"},
        TRefusedFile{"MissingRate", ReferenceFile("2026-12-11", "<Cube currency='USD'/>"),
                     "the rate of USD is missing"},
        TRefusedFile{"DuplicateCurrency", Rates("USD", "1.06"), "it gives USD more than once"},
        TRefusedFile{"DuplicateUnknownCurrency",
                     ReferenceFile("2026-12-11", RateLine("XAU", "1") + RateLine("XAU", "1")),
                     "it gives XAU more than once"},
        TRefusedFile{"TheEuro", Rates("EUR", "1"), "it gives a rate of the euro to itself"},
        TRefusedFile{"LowerCaseCode", Rates("gbp", "0.84"), "\"gbp\" is not a currency code"},
        TRefusedFile{"ControlCharactersInACode", Rates("G&#10;P", "0.84"), "\"G?P\" is not a currency code"},
        TRefusedFile{"FutureDate", SmallReferenceFile("2026-12-14"),
                     "its date, 2026-12-14, is after today (2026-12-13); the computer's clock may be wrong"},
        TRefusedFile{"ImpossibleDate", SmallReferenceFile("2026-02-30"),
                     "its date, \"2026-02-30\", is not a date"},
        TRefusedFile{"DateInAnotherForm", SmallReferenceFile("11/12/2026"),
                     "its date, \"11/12/2026\", is not a date"},
        TRefusedFile{"DateBeforeTheEuro", SmallReferenceFile("1998-12-31"),
                     "its date, 1998-12-31, is before the euro's first reference rates (1999-01-04)"},
        TRefusedFile{"TwoDays",
                     ReferenceFile("2026-12-11", RateLine("USD", "1.05")) + "<Cube time='2026-12-10'/>",
                     "it is not well-formed XML: junk after document element (line 13)"},
        TRefusedFile{"TwoDaysInOneFile",
                     "<Cube><Cube time='2026-12-11'><Cube currency='USD' rate='1'/></Cube><Cube "
                     "time='2026-12-10'><Cube currency='USD' rate='1'/></Cube></Cube>",
                     "it holds the rates of more than one day"},
        TRefusedFile{"RateOutsideTheDay",
                     "<Cube><Cube currency='USD' rate='1.05'/><Cube time='2026-12-11'/></Cube>",
                     "it gives a rate outside a dated set of rates"},
        TRefusedFile{"OtherElementAmongTheRates",
                     ReferenceFile("2026-12-11", RateLine("USD", "1") + "<note/>"),
                     "its rates hold an element that is no rate, \"note\""},
        TRefusedFile{"ElementInsideARate",
                     ReferenceFile("2026-12-11",
                                   "<Cube currency='USD' rate='1'><Cube currency='GBP' rate='1'/></Cube>"),
                     "a rate holds an element, \"Cube\""},
        TRefusedFile{"NoRates", ReferenceFile("2026-12-11", ""), "it holds no rates"},
        TRefusedFile{"OnlyUnknownCurrencies", ReferenceFile("2026-12-11", RateLine("XAU", "0.0004")),
                     "it holds no rate of a currency this program knows"},
        TRefusedFile{"DocumentType",
                     "<!DOCTYPE Cube [<!ENTITY r '1.05'>]><Cube><Cube time='2026-12-11'><Cube currency='USD' "
                     "rate='&r;'/></Cube></Cube>",
                     "it has a document type declaration, which a reference rates file never has"},
        TRefusedFile{"ExternalEntity",
                     "<Cube><Cube time='2026-12-11'><Cube currency='USD' rate='&ext;'/></Cube></Cube>",
                     "it is not well-formed XML: undefined entity (line 1)"},
        TRefusedFile{"LargerThanAnyReferenceFile", ReferenceFile("2026-12-11", std::string(70000, ' ')),
                     "it is larger than a reference rates file can be"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace revizu
