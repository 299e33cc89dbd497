// Exchange rates for tests that walk every measurement: a rate for every currency of the catalogue, each
// exact in binary (1.125, 1.25...), dated 2026-12-11.
#pragma once

#include "QOR.Conversion.Currency.h"

#include <chrono>
#include <memory>
#include <string>

namespace qor::test {

inline std::shared_ptr<const TQORExchangeRates> EveryCurrencyRates() {
    TQORExchangeRates Rates{.Date = std::chrono::year_month_day{std::chrono::year{2026},
                                                                std::chrono::December, std::chrono::day{11}}};
    for (const TQORUnitRow& Row : QORCurrencyUnits.Rows) {
        if (Row.Unit != ecuEuros) {
            const long double PerEuro = 1 + Row.Unit / 8.0L;
            Rates.Rates.push_back({.Currency = static_cast<TQORCurrency>(Row.Unit),
                                   .PerEuro = PerEuro,
                                   .Text = std::to_string(PerEuro)});
        }
    }
    return std::make_shared<const TQORExchangeRates>(std::move(Rates));
}

} // namespace qor::test
