// Reference rates files written by the tests, in the bank's layout.
#pragma once

#include <string>
#include <string_view>

namespace revizu {

// The envelope of the daily file around a dated set of rates; Rates are the lines inside it.
inline std::string ReferenceFile(std::string_view Date, std::string_view Rates) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
           "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n\t</gesmes:Sender>\n"
           "\t<Cube>\n\t\t<Cube time='" +
           std::string(Date) + "'>\n" + std::string(Rates) + "\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n";
}

inline std::string RateLine(std::string_view Currency, std::string_view Rate) {
    return "\t\t\t<Cube currency='" + std::string(Currency) + "' rate='" + std::string(Rate) + "'/>\n";
}

// Three currencies at round rates, easy to work conversions out by hand from.
inline std::string SmallReferenceFile(std::string_view Date = "2026-12-11") {
    return ReferenceFile(Date, RateLine("USD", "1.05") + RateLine("JPY", "160") + RateLine("GBP", "0.84"));
}

} // namespace revizu
