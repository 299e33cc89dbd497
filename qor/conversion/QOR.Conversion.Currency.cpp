/*
 * Holds the currency unit table and the lookups between currencies and their codes. It also makes
 * the currency conversion take its factors from exchange rates rather than from constants. When a
 * conversion needs a factor, UnitFactor first calls RequireData, which loads the rates once
 * through the loader if none were set. It then finds the currency's rate and inverts it against
 * the euro. The rates, the asked-once flag and the load error are mutable state, shared by every
 * const conversion of the object.
 */
#include "QOR.Conversion.Currency.h"

#include "QOR.Resources.Conversion.Currency.h"

#include <cstdio>
#include <exception>

namespace qor {

namespace {

// Every currency's factor is the day's rate (QORDataFactor); the euro is the held unit. The names are the
// English plurals, as every unit of the catalogue is named.
constexpr TQORUnitRow CurrencyRows[] = {
    {.Unit = ecuEuros, .Name = "Euros", .Abbrev = "EUR", .Factor = 1},
    {.Unit = ecuUSDollars, .Name = "US Dollars", .Abbrev = "USD", .Factor = QORDataFactor},
    {.Unit = ecuJapaneseYen, .Name = "Japanese Yen", .Abbrev = "JPY", .Factor = QORDataFactor},
    {.Unit = ecuCzechKorunas, .Name = "Czech Korunas", .Abbrev = "CZK", .Factor = QORDataFactor},
    {.Unit = ecuDanishKroner, .Name = "Danish Kroner", .Abbrev = "DKK", .Factor = QORDataFactor},
    {.Unit = ecuPoundsSterling, .Name = "Pounds Sterling", .Abbrev = "GBP", .Factor = QORDataFactor},
    {.Unit = ecuHungarianForints, .Name = "Hungarian Forints", .Abbrev = "HUF", .Factor = QORDataFactor},
    {.Unit = ecuPolishZlotys, .Name = "Polish Zlotys", .Abbrev = "PLN", .Factor = QORDataFactor},
    {.Unit = ecuRomanianLei, .Name = "Romanian Lei", .Abbrev = "RON", .Factor = QORDataFactor},
    {.Unit = ecuSwedishKronor, .Name = "Swedish Kronor", .Abbrev = "SEK", .Factor = QORDataFactor},
    {.Unit = ecuSwissFrancs, .Name = "Swiss Francs", .Abbrev = "CHF", .Factor = QORDataFactor},
    {.Unit = ecuIcelandicKronur, .Name = "Icelandic Kronur", .Abbrev = "ISK", .Factor = QORDataFactor},
    {.Unit = ecuNorwegianKroner, .Name = "Norwegian Kroner", .Abbrev = "NOK", .Factor = QORDataFactor},
    {.Unit = ecuTurkishLira, .Name = "Turkish Lira", .Abbrev = "TRY", .Factor = QORDataFactor},
    {.Unit = ecuAustralianDollars, .Name = "Australian Dollars", .Abbrev = "AUD", .Factor = QORDataFactor},
    {.Unit = ecuBrazilianReais, .Name = "Brazilian Reais", .Abbrev = "BRL", .Factor = QORDataFactor},
    {.Unit = ecuCanadianDollars, .Name = "Canadian Dollars", .Abbrev = "CAD", .Factor = QORDataFactor},
    {.Unit = ecuChineseYuan, .Name = "Chinese Yuan", .Abbrev = "CNY", .Factor = QORDataFactor},
    {.Unit = ecuHongKongDollars, .Name = "Hong Kong Dollars", .Abbrev = "HKD", .Factor = QORDataFactor},
    {.Unit = ecuIndonesianRupiahs, .Name = "Indonesian Rupiahs", .Abbrev = "IDR", .Factor = QORDataFactor},
    {.Unit = ecuIsraeliShekels, .Name = "Israeli Shekels", .Abbrev = "ILS", .Factor = QORDataFactor},
    {.Unit = ecuIndianRupees, .Name = "Indian Rupees", .Abbrev = "INR", .Factor = QORDataFactor},
    {.Unit = ecuSouthKoreanWon, .Name = "South Korean Won", .Abbrev = "KRW", .Factor = QORDataFactor},
    {.Unit = ecuMexicanPesos, .Name = "Mexican Pesos", .Abbrev = "MXN", .Factor = QORDataFactor},
    {.Unit = ecuMalaysianRinggits, .Name = "Malaysian Ringgits", .Abbrev = "MYR", .Factor = QORDataFactor},
    {.Unit = ecuNewZealandDollars, .Name = "New Zealand Dollars", .Abbrev = "NZD", .Factor = QORDataFactor},
    {.Unit = ecuPhilippinePesos, .Name = "Philippine Pesos", .Abbrev = "PHP", .Factor = QORDataFactor},
    {.Unit = ecuSingaporeDollars, .Name = "Singapore Dollars", .Abbrev = "SGD", .Factor = QORDataFactor},
    {.Unit = ecuThaiBaht, .Name = "Thai Baht", .Abbrev = "THB", .Factor = QORDataFactor},
    {.Unit = ecuSouthAfricanRand, .Name = "South African Rand", .Abbrev = "ZAR", .Factor = QORDataFactor},
};
// QORUnitsDense checks the rows at compile time, which QORCurrencyCode relies on when it indexes
// them by enum value.
static_assert(QORUnitsDense(CurrencyRows));

} // namespace

// Only Rows and Held are given here. The euro is held, and every other row's factor is resolved by
// UnitFactor at conversion time.
constinit const TQORUnitTable QORCurrencyUnits{.Rows = CurrencyRows, .Held = ecuEuros};

// Indexes the rows by the enum value, which works only because the rows follow the enum's order.
// Currency must be one of the enum's values; ecuEuros gives "EUR".
std::string_view QORCurrencyCode(TQORCurrency Currency) {
    return CurrencyRows[static_cast<std::size_t>(Currency)].Abbrev;
}

// A linear search that compares the whole abbreviation exactly, so "usd" or " USD" finds nothing.
// "EUR" finds ecuEuros, since the euro row is in the table.
std::optional<TQORCurrency> QORCurrencyOfCode(std::string_view Code) {
    for (const TQORUnitRow& Row : CurrencyRows) {
        if (Row.Abbrev == Code) {
            return static_cast<TQORCurrency>(Row.Unit);
        }
    }
    return std::nullopt;
}

// Pads the year to four digits and the month and day to two, separated by hyphens. The 16-byte
// buffer holds that text and its terminator, with room to spare for a longer year.
std::string QORDateText(const std::chrono::year_month_day& Date) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "%04d-%02u-%02u", static_cast<int>(Date.year()),
                  static_cast<unsigned>(Date.month()), static_cast<unsigned>(Date.day()));
    return Text;
}

// A linear search that returns the first match. The result points into Rates, so it stays valid
// only while this object and its vector are unchanged.
const TQORExchangeRate* TQORExchangeRates::Find(TQORCurrency Currency) const {
    for (const TQORExchangeRate& Rate : Rates) {
        if (Rate.Currency == Currency) {
            return &Rate;
        }
    }
    return nullptr;
}

TQORCurrencyConversion::TQORCurrencyConversion()
    : TQORMeasurementConversion(QORCurrencyUnits, std::make_unique<TQORCurrencyResources>()) {}

// Asks the loader at most once per SetRatesLoader. FLoaderAsked is set before the call, so a
// loader that throws or returns null is not asked again. A thrown message is kept in FLoadError
// and given for every later failure. A null result with no throw leaves FLoadError empty, so the
// message is SNoExchangeRates. Rates given through SetRates skip the loader entirely.
void TQORCurrencyConversion::RequireData() const {
    if (!FRates && FLoader && !FLoaderAsked) {
        FLoaderAsked = true;
        // Only std::exception is caught here. Anything else the loader throws leaves this call,
        // with FLoaderAsked already set.
        try {
            FRates = FLoader();
        } catch (const std::exception& Error) {
            FLoadError = Error.what();
        }
    }
    if (!FRates) {
        throw EQORNoExchangeRates(FLoadError.empty() ? std::string(SNoExchangeRates) : FLoadError);
    }
}

// Calls RequireData before looking at the row, so even the euro, whose factor is 1, fails without
// rates. Every other row takes 1 / PerEuro: at 1.25 dollars to the euro, the dollar's factor is
// 0.8, the euros one dollar is worth.
long double TQORCurrencyConversion::UnitFactor(const TQORUnitRow& Row) const {
    RequireData();
    if (Row.Factor != QORDataFactor) {
        return Row.Factor;
    }
    const TQORExchangeRate* Rate = FRates->Find(static_cast<TQORCurrency>(Row.Unit));
    // A day's rates may lack a currency. The message then names that currency and the date of
    // those rates.
    if (Rate == nullptr) {
        throw EQORNoExchangeRates("No exchange rate for " + std::string(Row.Name) + " in the rates of " +
                                  QORDateText(FRates->Date));
    }
    return 1 / Rate->PerEuro;
}

// The static_cast takes for granted that the converter's currency slot holds a
// TQORCurrencyConversion. ConversionClass raises for a measurement outside the catalogue.
TQORCurrencyConversion& QORCurrencyConversion(const TQORUnitConversion& Converter) {
    return static_cast<TQORCurrencyConversion&>(*Converter.ConversionClass(ectCurrency));
}

// Reads Rates() without calling RequireData, so it never triggers the loader. Before rates are
// loaded, the result is empty for currency too.
std::string QORConversionRatesDate(const TQORUnitConversion& Converter, int Measurement) {
    if (Measurement != ectCurrency) {
        return {};
    }
    const std::shared_ptr<const TQORExchangeRates>& Rates = QORCurrencyConversion(Converter).Rates();
    return Rates ? QORDateText(Rates->Date) : std::string();
}

} // namespace qor
