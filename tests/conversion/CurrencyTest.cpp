// Currency: conversions through a day's rates, worked out by hand, and the failure without rates.
#include "QOR.Conversion.Currency.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace qor {
namespace {

using namespace std::chrono;

// Holds rates per euro for three currencies, and the euro has no row of its own. Text keeps each
// rate as written beside its long double value. The rates are shared as const, so one object can
// feed several conversions.
std::shared_ptr<const TQORExchangeRates> RatesOf11December() {
    return std::make_shared<const TQORExchangeRates>(
        TQORExchangeRates{.Date = year_month_day{year{2026}, December, day{11}},
                          .Rates = {{.Currency = ecuUSDollars, .PerEuro = 1.05L, .Text = "1.05"},
                                    {.Currency = ecuJapaneseYen, .PerEuro = 160, .Text = "160"},
                                    {.Currency = ecuPoundsSterling, .PerEuro = 0.84L, .Text = "0.84"}}});
}

struct TCurrencyCase {
    const char* Name;
    TQORCurrency From;
    double Value;
    TQORCurrency To;
    double Expected; // worked out by hand from the rates of 11 December
};

// Google Test uses this overload to print a parameter in failure messages, so a failing case shows
// only its name.
void PrintTo(const TCurrencyCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class CurrencyCase : public testing::TestWithParam<TCurrencyCase> {};

// The tolerance is relative, 1e-15 of the expected value. For an expected 105 it allows about
// 1e-13.
TEST_P(CurrencyCase, ConvertsThroughTheEuro) {
    TQORCurrencyConversion Currency;
    Currency.SetRates(RatesOf11December());
    const TCurrencyCase& Case = GetParam();
    EXPECT_NEAR(Currency.Convert(Case.Value, Case.From, Case.To), Case.Expected,
                std::fabs(Case.Expected) * 1e-15);
}

// Each expectation is the value divided by the source's PerEuro and multiplied by the target's,
// with the euro counting as 1. The lambda names each instance after Name, so names must stay
// unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyCase,
    testing::Values(
        // 100 / 1.05 = 95.238095238095238...
        TCurrencyCase{"HundredDollarsInEuros", ecuUSDollars, 100, ecuEuros, 95.238095238095238},
        TCurrencyCase{"HundredEurosInDollars", ecuEuros, 100, ecuUSDollars, 105},
        // 100 / 0.84 * 1.05 = 125
        TCurrencyCase{"PoundsInDollarsGoThroughTheEuro", ecuPoundsSterling, 100, ecuUSDollars, 125},
        // 1000 / 160 * 0.84 = 5.25
        TCurrencyCase{"YenInPounds", ecuJapaneseYen, 1000, ecuPoundsSterling, 5.25},
        TCurrencyCase{"EuroInEuros", ecuEuros, 7, ecuEuros, 7}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Even euro to euro and dollar to dollar need rates. None of the four pairs may convert before
// rates exist.
TEST(Currency, WithoutRatesEveryConversionFailsWithTheWayToSayIt) {
    TQORCurrencyConversion Currency;
    for (const auto& [From, To] : {std::pair{ecuUSDollars, ecuEuros}, std::pair{ecuEuros, ecuUSDollars},
                                   std::pair{ecuEuros, ecuEuros}, std::pair{ecuUSDollars, ecuUSDollars}}) {
        // An exception of any other type escapes the loop, and Google Test then fails the test.
        try {
            Currency.Convert(1, From, To);
            ADD_FAILURE() << "converted " << From << " to " << To << " without rates";
        } catch (const EQORNoExchangeRates& Error) {
            EXPECT_STREQ(Error.what(), "No exchange rates yet");
        }
    }
    EXPECT_THROW(Currency.RequireData(), EQORNoExchangeRates);
}

TEST(Currency, RatesAreLoadedWhenAConversionFirstNeedsThem) {
    TQORCurrencyConversion Currency;
    int Asked = 0;
    // The loader counts its calls through the captured Asked, which outlives both conversion
    // objects.
    Currency.SetRatesLoader([&] {
        ++Asked;
        return RatesOf11December();
    });
    EXPECT_EQ(Asked, 0) << "nothing is read before a conversion";
    EXPECT_DOUBLE_EQ(Currency.Convert(100, ecuEuros, ecuUSDollars), 105);
    EXPECT_DOUBLE_EQ(Currency.Convert(100, ecuEuros, ecuUSDollars), 105);
    // Two conversions made one call, so rates loaded once are kept for later conversions.
    EXPECT_EQ(Asked, 1);

    TQORCurrencyConversion Without;
    Without.SetRatesLoader([&] {
        ++Asked;
        return nullptr;
    });
    EXPECT_THROW(Without.Convert(1, ecuEuros, ecuUSDollars), EQORNoExchangeRates);
    EXPECT_THROW(Without.Convert(1, ecuEuros, ecuUSDollars), EQORNoExchangeRates);
    // Asked was already 1, so only the first Convert on Without called the loader. The null it
    // returned was not retried.
    EXPECT_EQ(Asked, 2) << "a loader without rates is asked once, not at every conversion";
}

TEST(Currency, ACurrencyMissingFromTheDaysRatesNamesItself) {
    TQORCurrencyConversion Currency;
    Currency.SetRates(RatesOf11December());
    try {
        Currency.Convert(1, ecuEuros, ecuIcelandicKronur);
        ADD_FAILURE() << "converted without a rate";
    } catch (const EQORNoExchangeRates& Error) {
        // The message names the missing currency and the date of the rates, written
        // year-month-day.
        EXPECT_STREQ(Error.what(), "No exchange rate for Icelandic Kronur in the rates of 2026-12-11");
    }
}

TEST(Currency, CodesAreTheAbbreviationsOfTheCatalogue) {
    EXPECT_EQ(QORCurrencyOfCode("USD"), ecuUSDollars);
    EXPECT_EQ(QORCurrencyOfCode("EUR"), ecuEuros);
    // Codes are matched case-sensitively, and a code with no catalogue row gives nullopt.
    EXPECT_EQ(QORCurrencyOfCode("usd"), std::nullopt);
    EXPECT_EQ(QORCurrencyOfCode("BGN"), std::nullopt);
    for (const TQORUnitRow& Row : QORCurrencyUnits.Rows) {
        EXPECT_EQ(QORCurrencyCode(static_cast<TQORCurrency>(Row.Unit)), Row.Abbrev);
        // Every row except the euro has QORDataFactor as its factor, and the euro's row does not.
        EXPECT_EQ(Row.Factor == QORDataFactor, Row.Unit != ecuEuros) << Row.Name;
    }
}

} // namespace
} // namespace qor
