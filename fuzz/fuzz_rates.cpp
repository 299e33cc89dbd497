// Fuzzes the reading of the reference rates file (expat and the rules): any bytes must read without a crash,
// twice alike; a refusal gives a reason that shows safely as plain text; a file that reads obeys every rule,
// its rates agree with strtold on their own texts, and written out again as a reference file it reads back
// to the same rates.
#include "Revizu.Rates.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono;

constexpr year_month_day Today{year{2026}, December, day{13}};
constexpr year_month_day FirstDay{year{1999}, January, day{4}};

void Check(bool Condition) {
    if (!Condition) {
        std::abort();
    }
}

bool SameRates(const qor::TQORExchangeRates& A, const qor::TQORExchangeRates& B) {
    if (A.Date != B.Date || A.Rates.size() != B.Rates.size()) {
        return false;
    }
    for (std::size_t I = 0; I < A.Rates.size(); ++I) {
        if (A.Rates[I].Currency != B.Rates[I].Currency || A.Rates[I].PerEuro != B.Rates[I].PerEuro ||
            A.Rates[I].Text != B.Rates[I].Text) {
            return false;
        }
    }
    return true;
}

std::string Written(const qor::TQORExchangeRates& Rates) {
    std::string Text = "<Cube><Cube time=\"" + qor::QORDateText(Rates.Date) + "\">";
    for (const qor::TQORExchangeRate& Rate : Rates.Rates) {
        Text += "<Cube currency=\"" + std::string(qor::QORCurrencyCode(Rate.Currency)) + "\" rate=\"" +
                Rate.Text + "\"/>";
    }
    return Text + "</Cube></Cube>";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    const qor::TQORRatesReading Reading = revizu::ReadReferenceRates(Text, Today);
    const qor::TQORRatesReading Again = revizu::ReadReferenceRates(Text, Today);
    Check(Reading.Ok() == Again.Ok() && Reading.Error == Again.Error && Reading.Skipped == Again.Skipped);
    if (!Reading.Ok()) {
        Check(!Reading.Error.empty());
        for (const char C : Reading.Error) {
            Check(C >= ' ' && C <= '~');
        }
        return 0;
    }
    const qor::TQORExchangeRates& Rates = *Reading.Rates;
    Check(SameRates(Rates, *Again.Rates));
    Check(Rates.Date.ok() && Rates.Date >= FirstDay && Rates.Date <= Today);
    Check(!Rates.Rates.empty());
    std::set<qor::TQORCurrency> Seen;
    for (const qor::TQORExchangeRate& Rate : Rates.Rates) {
        Check(Rate.Currency != qor::ecuEuros && Seen.insert(Rate.Currency).second);
        Check(std::isfinite(Rate.PerEuro) && Rate.PerEuro > 0);
        Check(Rate.Text.find_first_not_of("0123456789.") == std::string::npos);
        Check(std::strtold(Rate.Text.c_str(), nullptr) == Rate.PerEuro);
    }
    const qor::TQORRatesReading Back = revizu::ReadReferenceRates(Written(Rates), Today);
    Check(Back.Ok() && SameRates(*Back.Rates, Rates));
    return 0;
}
