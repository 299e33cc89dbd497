// What the quick search box of the main window makes of a typed text: a conversion read the way the
// command line's convert reads it ("5 ft in cm", "5'10\" in cm", "60 mph * 2 h in km"), with every reading
// when two names fit several measurements ("100 C in F") and the units a name could mean when it names
// several ("1 gal in l"); else a unit by name, abbreviation or plain-keyboard spelling in any measurement,
// then the units whose texts contain the text. And the readers of quantities with units the desktop
// program uses, for the quick search and the from field alike. Standard library only.
#pragma once

#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Query.h"
#include "QOR.Formatters.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qor {
class TQORCalculator;
}

namespace revizu {

// The readers over the program's converter: numbers in the marks of the number display as they are when
// read, the calculator's functions in its angle mode, a pair's value read as the from field reads it.
// The converter and the calculator are observed; both must outlive the readers.
class TQuantityReaders {
public:
    TQuantityReaders(const qor::TQORUnitConversion& Converter, qor::TQORCalculator& Calculator);
    ~TQuantityReaders();
    TQuantityReaders(const TQuantityReaders&) = delete;
    TQuantityReaders& operator=(const TQuantityReaders&) = delete;

    const qor::TQORUnitMatcher& Matcher() const { return FMatcher; }
    // Choices: the units the user chose for names of several; Intervals: temperatures as differences.
    const qor::TQORQuantityReader& Quantities(std::span<const qor::TQORNameChoice> Choices = {},
                                              bool Intervals = false);
    const qor::TQORConversionReader& Conversions(std::span<const qor::TQORNameChoice> Choices = {},
                                                 bool Intervals = false);

private:
    const qor::TQORUnitConversion& FConverter;
    qor::TQORCalculator& FCalculator;
    qor::TQORUnitMatcher FMatcher;
    qor::TFormatSettings FSettings;
    std::unique_ptr<qor::TQORQuantityReader> FQuantities;
    std::unique_ptr<qor::TQORConversionReader> FConversions;
};

enum TQuickFindKind : int {
    qfNothing,
    qfConversion, // Readings holds one
    qfReadings,   // the text reads in several measurements: Readings, the likelier first
    qfChoose,     // Name names units of different sizes: Candidates, to choose from
    qfRefused,    // a conversion that does not read: Message says why
    qfUnit,       // From
    qfCandidates  // units whose texts contain the text
};

struct TQuickFind {
    TQuickFindKind Kind = qfNothing;
    qor::TQORUnitRef From{};
    std::vector<qor::TQORConversionReading> Readings{};
    std::string Name{};
    std::vector<qor::TQORUnitRef> Candidates{};
    std::string Message{};
};

// The most units a search lists (the first in catalogue order).
inline constexpr std::size_t QuickFindMaxCandidates = 12;

TQuickFind QuickFind(TQuantityReaders& Readers, std::string_view Text,
                     std::span<const qor::TQORNameChoice> Choices = {});
// A unit as the search lists it: "Feet (Distance)".
std::string QuickFindUnitText(const qor::TQORUnitConversion& Converter, qor::TQORUnitRef Unit);
// A reading as the search lists it: "Temperature: 100 Celsius = 212.0000 Fahrenheit".
std::string QuickFindReadingText(const qor::TQORUnitConversion& Converter,
                                 const qor::TQORConversionReading& Reading);
// A reading's answer as typed: "5 ft 3 in = 160.0200 Centimetres", "5 Feet = 152.4000 Centimetres",
// "12 km/h = 5.0000 min/km".
std::string QuickAnswerText(const qor::TQORUnitConversion& Converter,
                            const qor::TQORConversionReading& Reading);

} // namespace revizu
