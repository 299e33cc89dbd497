// Units and measurements as the commands name them: the core's unit matcher, with this program's messages
// for names that fit nothing or too much, and a memory of answers for batches that repeat their units.
#pragma once

#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Matcher.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace ridezuri {

using TUnitRef = qor::TQORUnitRef;

struct TUnitPair {
    TUnitRef From;
    TUnitRef To;
};

class TUnitIndex {
public:
    explicit TUnitIndex(const qor::TQORUnitConversion& Converter);

    // Restricts every later unit search to one measurement.
    void SetMeasurement(qor::TQORMeasurement Measurement) { FMatcher.SetMeasurement(Measurement); }
    const qor::TQORUnitMatcher& Matcher() const { return FMatcher; }

    // Both units, in one measurement. Raises a usage error for an unknown or ambiguous unit, or for two
    // units of different measurements. Answers are remembered.
    const TUnitPair& Resolve(std::string_view From, std::string_view To);

    // "Distance (Length): Nautical Miles (UK) (nmi)", in the converter's language.
    std::string Describe(TUnitRef Unit) const;
    // The first units of a list, described, and how many more there are.
    std::string CandidateList(const std::vector<TUnitRef>& Units) const;
    // Raises the usage error of two names that fit units of several measurements, the likelier first.
    [[noreturn]] void SeveralMeasurements(std::string_view From, std::string_view To,
                                          const std::vector<TUnitPair>& Pairs) const;

private:
    const qor::TQORUnitConversion& FConverter;
    qor::TQORUnitMatcher FMatcher;
    std::unordered_map<std::string, TUnitPair> FResolved;
    std::string FKey; // kept between calls: a batch builds its look-up keys without allocating
};

// A measurement by name (either spelling, or a unique part of one) or by its number; raises a usage error
// that lists the candidates when the text names none or several.
qor::TQORMeasurement FindMeasurement(const qor::TQORUnitConversion& Converter,
                                     const qor::TQORUnitMatcher& Matcher, std::string_view Text);

} // namespace ridezuri
