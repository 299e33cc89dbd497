// Currency: the euro and the currencies of the central bank's daily euro reference rates, named in English
// with their ISO 4217 codes as abbreviations. Unlike the other measurements its factors are not
// definitions but data with a date, set at run time (TQORExchangeRates); without them a currency
// conversion raises EQORNoExchangeRates.
#pragma once

#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// The euro first (the held unit), then the currencies in the order the reference file lists them.
enum TQORCurrency : int {
    ecuEuros,
    ecuUSDollars,
    ecuJapaneseYen,
    ecuCzechKorunas,
    ecuDanishKroner,
    ecuPoundsSterling,
    ecuHungarianForints,
    ecuPolishZlotys,
    ecuRomanianLei,
    ecuSwedishKronor,
    ecuSwissFrancs,
    ecuIcelandicKronur,
    ecuNorwegianKroner,
    ecuTurkishLira,
    ecuAustralianDollars,
    ecuBrazilianReais,
    ecuCanadianDollars,
    ecuChineseYuan,
    ecuHongKongDollars,
    ecuIndonesianRupiahs,
    ecuIsraeliShekels,
    ecuIndianRupees,
    ecuSouthKoreanWon,
    ecuMexicanPesos,
    ecuMalaysianRinggits,
    ecuNewZealandDollars,
    ecuPhilippinePesos,
    ecuSingaporeDollars,
    ecuThaiBaht,
    ecuSouthAfricanRand,
};

extern const TQORUnitTable QORCurrencyUnits;

// The ISO 4217 code of a currency ("USD").
std::string_view QORCurrencyCode(TQORCurrency Currency);
// The currency of an ISO 4217 code, exactly as written (three capital letters); none for a code the
// catalogue does not hold.
std::optional<TQORCurrency> QORCurrencyOfCode(std::string_view Code);

// A date as the reference file and every text of this program write it: "2026-12-11".
std::string QORDateText(const std::chrono::year_month_day& Date);

// One currency's rate: how many of its units one euro buys, and the text the file gave it.
struct TQORExchangeRate {
    TQORCurrency Currency = ecuUSDollars;
    long double PerEuro = 0;
    std::string Text{};
};

// The reference rates of one day, in the order of the file. Never holds the euro, nor a currency twice.
struct TQORExchangeRates {
    std::chrono::year_month_day Date{};
    std::vector<TQORExchangeRate> Rates{};

    // The rate of a currency; null when that day's rates do not give one.
    const TQORExchangeRate* Find(TQORCurrency Currency) const;
};

// A currency conversion without a rate: none downloaded yet, or none for that currency on that day.
class EQORNoExchangeRates : public Exception {
public:
    using Exception::Exception;
};

// The text of the failure without rates.
inline constexpr const char* SNoExchangeRates = "No exchange rates yet";

class TQORCurrencyConversion : public TQORMeasurementConversion<TQORCurrency> {
public:
    TQORCurrencyConversion();

    using TRatesLoader = std::function<std::shared_ptr<const TQORExchangeRates>()>;

    // The rates conversions use; null: none yet, and every conversion raises EQORNoExchangeRates.
    const std::shared_ptr<const TQORExchangeRates>& Rates() const { return FRates; }
    void SetRates(std::shared_ptr<const TQORExchangeRates> Value) { FRates = std::move(Value); }
    // Where the rates come from when a conversion first needs them (the kept file, read by the program);
    // asked once, and again after each SetRatesLoader. It may raise to fail the conversion with its reason,
    // which every later conversion gives too.
    void SetRatesLoader(TRatesLoader Value) {
        FLoader = std::move(Value);
        FLoaderAsked = false;
        FLoadError.clear();
    }

    void SetCurrency(double Value, TQORCurrency Unit) { SetUnitValue(Value, Unit); }
    double GetCurrency(TQORCurrency Unit) const { return GetUnitValue(Unit); }

    void RequireData() const override;

protected:
    long double UnitFactor(const TQORUnitRow& Row) const override;

private:
    // Loaded at the first conversion that needs them, which may be in a const member.
    mutable std::shared_ptr<const TQORExchangeRates> FRates;
    TRatesLoader FLoader;
    mutable bool FLoaderAsked = false;
    mutable std::string FLoadError;
};

// The currency object of a converter, where a program tells it where its rates come from.
TQORCurrencyConversion& QORCurrencyConversion(const TQORUnitConversion& Converter);
// The date of the rates a conversion of Measurement rests on: "2026-12-11" for Currency once its rates are
// loaded; empty for every other measurement, whose factors are definitions.
std::string QORConversionRatesDate(const TQORUnitConversion& Converter, int Measurement);

} // namespace qor
