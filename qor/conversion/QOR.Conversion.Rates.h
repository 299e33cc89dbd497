// The rules of the central bank's daily euro reference rates file, applied to the elements an XML parser
// hands over (the parser itself lives outside the core). The file is read strictly: one dated set of
// rates, each a currency code with a positive finite rate in plain decimal digits, each currency at most
// once, never the euro, and a real date that is neither before the euro's first reference rates nor after
// today. Anything else refuses the whole file with the reason; currencies the catalogue does not hold are
// skipped and named.
#pragma once

#include "QOR.Conversion.Currency.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// Where the bank publishes the file, and the largest answer read as one (the file is about 1.5 KiB).
inline constexpr const char* QORReferenceRatesAddress =
    "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
inline constexpr std::size_t QORMaxRatesFileSize = 64 * 1024;
// Rates older than this many days are shown as old.
inline constexpr int QORRatesStaleDays = 7;

// An attribute of an element, as the parser hands it over: the local name (without a namespace) and the
// value with its references resolved.
struct TQORXmlAttribute {
    std::string_view Name{};
    std::string_view Value{};
};

// Receives the elements of a document from an XML parser, in document order, by local name. Text between
// elements is not handed over.
class TQORXmlReceiver {
public:
    virtual ~TQORXmlReceiver() = default;
    virtual void StartElement(std::string_view Name, std::span<const TQORXmlAttribute> Attributes) = 0;
    virtual void EndElement(std::string_view Name) = 0;
    // The document is refused, for a reason the parser found (it is no well-formed XML) or the receiver's
    // own; the first reason stays. The parser stops handing over elements once it is refused.
    virtual void Refuse(std::string Reason) = 0;
    virtual bool Refused() const = 0;
};

// A file read: the rates, or why the file was refused.
struct TQORRatesReading {
    std::optional<TQORExchangeRates> Rates{};
    // Why the file was refused: a clause in plain words to follow "refused: " ("the rate of USD, \"-1\",
    // is not a positive number"). Texts from the file in it are quoted by QORQuotedText.
    std::string Error{};
    // The codes of the currencies the catalogue does not hold, in the order of the file.
    std::vector<std::string> Skipped{};

    bool Ok() const { return Rates.has_value(); }
};

class TQORRatesReader : public TQORXmlReceiver {
public:
    // Today: a file dated later is refused. None: any date the rules allow (a file kept earlier, read again).
    explicit TQORRatesReader(std::optional<std::chrono::year_month_day> Today = std::nullopt);

    void StartElement(std::string_view Name, std::span<const TQORXmlAttribute> Attributes) override;
    void EndElement(std::string_view Name) override;
    void Refuse(std::string Reason) override;
    bool Refused() const override { return !FError.empty(); }

    // The reading, once the whole document has been handed over.
    TQORRatesReading Finish();

private:
    // Where an element stands: outside the rates, the dated set, one rate.
    enum TPlace : int { rpOutside, rpDay, rpRate };

    void StartDay(std::string_view Time);
    void AddRate(std::span<const TQORXmlAttribute> Attributes);

    std::optional<std::chrono::year_month_day> FToday;
    std::vector<TPlace> FOpen;
    bool FDaySeen = false;
    TQORExchangeRates FRates;
    std::vector<std::string> FSkipped;
    std::string FError;
};

// A text from outside the program as a message quotes it: in double quotes, at most a few words long (cut
// with "..."), every byte but printable ASCII shown as "?" (what the file should hold there is ASCII).
std::string QORQuotedText(std::string_view Text);

// Whole days from a rates' date to Today; negative when the date is later.
int QORRatesAge(const std::chrono::year_month_day& Date, const std::chrono::year_month_day& Today);
// Older than QORRatesStaleDays.
bool QORRatesStale(const std::chrono::year_month_day& Date, const std::chrono::year_month_day& Today);
// The line above the grids and beside every currency conversion that leaves the program: "Reference rates of
// 2026-12-11", with ", 12 days old" after it when the rates are old.
std::string QORRatesDateLine(const std::chrono::year_month_day& Date,
                             const std::chrono::year_month_day& Today);

} // namespace qor
