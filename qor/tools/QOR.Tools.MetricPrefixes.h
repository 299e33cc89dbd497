// The metric (SI) prefixes, from quetta down to quecto, with a row for unity between deca and deci.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qor {

struct TQORMetricPrefix {
    int Exponent = 0;          // of ten
    std::string_view Name{};   // "kilo"; empty in the unity row
    std::string_view Symbol{}; // "k"; empty in the unity row
    double Factor = 1;         // 10 to the exponent, the double nearest to it
};

// Largest first; the unity row (exponent 0, no name) stands between deca and deci.
std::span<const TQORMetricPrefix> QORMetricPrefixes();

// "10 ^ 3"; the unity row reads "0".
std::string QORPrefixMagnitude(const TQORMetricPrefix& Prefix);

} // namespace qor
