// The catalogue of the 39 measurements: names, unit counts and the class that serves each one.
#pragma once

#include "QOR.Conversion.Globals.h"
#include "QOR.Conversion.h"

#include <memory>
#include <span>
#include <string_view>

namespace qor {

using TQORConversionFactory = std::unique_ptr<TQORBaseConversion> (*)();

template <typename TConversion> std::unique_ptr<TQORBaseConversion> QORCreate() {
    return std::make_unique<TConversion>();
}

struct TQORCatalogueRow {
    TQORMeasurement Measurement = ectTemperature;
    std::string_view Name{};                // the English name, the same in both English languages
    std::string_view Abbrev{};              // the quantity's symbol where one is kept
    int Simple = 0;                         // units of the unit enumeration
    int Composite = 0;                      // composite units
    TQORConversionFactory Create = nullptr; // set in every row: the catalogue tests create each one
};

// The 39 rows in measurement order.
std::span<const TQORCatalogueRow> QORCatalogue();

// The conversion object of a measurement. Raises "List index out of bounds (n)" for a number outside the
// catalogue.
std::unique_ptr<TQORBaseConversion> QORCreateConversion(TQORMeasurement Measurement);

} // namespace qor
