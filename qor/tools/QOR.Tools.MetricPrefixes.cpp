/*
 * Holds a constant table of the 25 metric prefixes, ordered by falling exponent, and hands it out
 * as a span over static storage, so the span stays valid for the whole program. It also gives each
 * row's power of ten as text.
 */
#include "QOR.Tools.MetricPrefixes.h"

#include <iterator>

namespace qor {

namespace {

// Exponents step by three except from kilo to milli, where they step by one. The unity row leaves
// Name and Symbol at their empty defaults. Each Factor literal is the double nearest its power, so
// 1e-1 is not exactly a tenth.
constexpr TQORMetricPrefix Prefixes[] = {
    {.Exponent = 30, .Name = "quetta", .Symbol = "Q", .Factor = 1e30}, // adopted in 2022
    {.Exponent = 27, .Name = "ronna", .Symbol = "R", .Factor = 1e27},  // adopted in 2022
    {.Exponent = 24, .Name = "yotta", .Symbol = "Y", .Factor = 1e24},
    {.Exponent = 21, .Name = "zetta", .Symbol = "Z", .Factor = 1e21},
    {.Exponent = 18, .Name = "exa", .Symbol = "E", .Factor = 1e18},
    {.Exponent = 15, .Name = "peta", .Symbol = "P", .Factor = 1e15},
    {.Exponent = 12, .Name = "tera", .Symbol = "T", .Factor = 1e12},
    {.Exponent = 9, .Name = "giga", .Symbol = "G", .Factor = 1e9},
    {.Exponent = 6, .Name = "mega", .Symbol = "M", .Factor = 1e6},
    {.Exponent = 3, .Name = "kilo", .Symbol = "k", .Factor = 1e3},
    {.Exponent = 2, .Name = "hecto", .Symbol = "h", .Factor = 1e2},
    {.Exponent = 1, .Name = "deka / deca", .Symbol = "da", .Factor = 1e1},
    {.Exponent = 0, .Factor = 1},
    {.Exponent = -1, .Name = "deci", .Symbol = "d", .Factor = 1e-1},
    {.Exponent = -2, .Name = "centi", .Symbol = "c", .Factor = 1e-2},
    {.Exponent = -3, .Name = "milli", .Symbol = "m", .Factor = 1e-3},
    // The micro sign itself: the letter m drawn in a symbol font would be copied as milli.
    {.Exponent = -6, .Name = "micro", .Symbol = "\u00b5", .Factor = 1e-6},
    {.Exponent = -9, .Name = "nano", .Symbol = "n", .Factor = 1e-9},
    {.Exponent = -12, .Name = "pico", .Symbol = "p", .Factor = 1e-12},
    {.Exponent = -15, .Name = "femto", .Symbol = "f", .Factor = 1e-15},
    {.Exponent = -18, .Name = "atto", .Symbol = "a", .Factor = 1e-18},
    {.Exponent = -21, .Name = "zepto", .Symbol = "z", .Factor = 1e-21},
    {.Exponent = -24, .Name = "yocto", .Symbol = "y", .Factor = 1e-24},
    {.Exponent = -27, .Name = "ronto", .Symbol = "r", .Factor = 1e-27},  // adopted in 2022
    {.Exponent = -30, .Name = "quecto", .Symbol = "q", .Factor = 1e-30}, // adopted in 2022
};
static_assert(std::size(Prefixes) == 25);

} // namespace

std::span<const TQORMetricPrefix> QORMetricPrefixes() {
    return Prefixes;
}

std::string QORPrefixMagnitude(const TQORMetricPrefix& Prefix) {
    // Exponent 0 reads "0", not "10 ^ 0"; exponent -3 reads "10 ^ -3", because std::to_string
    // keeps the sign.
    return Prefix.Exponent == 0 ? "0" : "10 ^ " + std::to_string(Prefix.Exponent);
}

} // namespace qor
