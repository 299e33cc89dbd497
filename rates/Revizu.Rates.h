// The reference rates file on this machine: read with a well-kept XML parser (expat) and handed to the
// core's rules, and kept in the cache folder both programs share, replaced atomically and holding exactly
// the file that was validated. Standard library and expat; no Qt, so the command line links it too.
#pragma once

#include "QOR.Conversion.Rates.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace revizu {

// Hands the elements of the XML document Text to Receiver. Text that is not well-formed XML, or that has
// a document type declaration (a reference file has none, and it is where entity tricks live), refuses the
// document with the parser's reason and line.
void ReadXml(std::string_view Text, qor::TQORXmlReceiver& Receiver);

// A reference file read and checked by the rules: Today as TQORRatesReader takes it. A text longer than
// QORMaxRatesFileSize is refused unread.
qor::TQORRatesReading ReadReferenceRates(std::string_view Text,
                                         std::optional<std::chrono::year_month_day> Today = std::nullopt);

// The cache file: RidezuriRor/reference-rates.xml in $XDG_CACHE_HOME (when absolute), else in $HOME/.cache.
// Empty when there is no home folder either.
std::string RatesCacheFile();

// The rates kept in the cache.
struct TCachedRates {
    std::string File{};                                    // where they are kept
    std::shared_ptr<const qor::TQORExchangeRates> Rates{}; // null when there are none
    std::string Error{};                                   // why a kept file cannot be used: a sentence
    std::optional<std::filesystem::file_time_type> Kept{}; // when the file was written
};
TCachedRates LoadCachedRates();

// Whether the kept rates were fetched at least a day ago (or there are none), for the daily update.
bool RatesDueForUpdate(const TCachedRates& Cached);

// What became of an answer: validated and kept, or refused with the cache as it was.
struct TRatesKeeping {
    bool Kept = false;
    std::shared_ptr<const qor::TQORExchangeRates> Rates{}; // the new rates when kept
    // Plain text for the user: what was kept and what was skipped, or why nothing was and what still holds.
    std::string Message{};
};

// Reads Answer as a reference file (dated no later than Today) and, when it reads, replaces the cache file
// by it. A refused answer, or one that cannot be written, leaves the cache byte for byte as it was.
TRatesKeeping KeepReferenceRates(std::string_view Answer, const std::chrono::year_month_day& Today);

// Today's date on this machine's calendar, the day a downloaded file may be dated at the latest.
std::chrono::year_month_day LocalDate();

// A failure before any answer (the network's, a size cap): Reason followed by what still holds.
std::string RatesFailureMessage(std::string_view Reason);

} // namespace revizu
