// Finding units and measurements by what a user types: English name (International or US spelling) or
// abbreviation, case and blanks ignored; a whole name wins over an abbreviation, and part of a name counts
// only when no whole name or abbreviation matches. The index is built once per
// process from the converter's own names.
#pragma once

#include "QOR.Conversion.Components.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ridezuri {

struct TUnitRef {
    qor::TQORMeasurement Measurement = qor::ectTemperature;
    int Unit = 0;
    bool operator==(const TUnitRef&) const = default;
};

struct TUnitPair {
    TUnitRef From;
    TUnitRef To;
};

class TUnitIndex {
public:
    // Reads the names in both English languages; the converter is left in the language it had.
    explicit TUnitIndex(qor::TQORUnitConversion& Converter);

    // Restricts every later unit search to one measurement.
    void SetMeasurement(qor::TQORMeasurement Measurement) { FMeasurement = Measurement; }

    // Both units, in one measurement: the pair of best matches. Raises a usage error for an unknown or
    // ambiguous unit, or for two units of different measurements. Answers are remembered.
    const TUnitPair& Resolve(std::string_view From, std::string_view To);
    // The same without raising, and without parts of names when ExactOnly: for telling how a line of
    // blank-separated words divides into value and units.
    std::optional<TUnitPair> TryResolve(std::string_view From, std::string_view To, bool ExactOnly) const;

    // Units whose name (either spelling) or abbreviation contains Text, case ignored, in catalogue order.
    std::vector<TUnitRef> Search(std::string_view Text) const;

    // "Distance (Length): Nautical Miles (UK) (nmi)", in the converter's language.
    std::string Describe(TUnitRef Unit) const;

private:
    struct TEntry {
        TUnitRef Ref;
        std::string Name{};   // English (International)
        std::string USName{}; // English (US)
        std::string Abbrev{};
        std::string NameKey{};
        std::string USNameKey{};
        std::string AbbrevKey{};
    };
    // How well a text matched an entry, best first.
    enum TRank : int { rkName, rkNameCase, rkAbbrev, rkAbbrevCase, rkSingular, rkPart };
    // An entry and its rank.
    using TCandidate = std::pair<int, int>;
    struct TOutcome {
        std::optional<TUnitPair> Pair{};
        std::string Error{};
    };

    std::vector<TCandidate> Candidates(std::string_view Text, bool ExactOnly) const;
    TOutcome Match(std::string_view From, std::string_view To, bool ExactOnly) const;
    std::string CandidateList(const std::vector<int>& Entries) const;
    bool Allowed(const TEntry& Entry) const {
        return !FMeasurement || Entry.Ref.Measurement == *FMeasurement;
    }

    const qor::TQORUnitConversion& FConverter;
    std::vector<TEntry> FEntries;
    std::optional<qor::TQORMeasurement> FMeasurement;
    std::unordered_map<std::string, TUnitPair> FResolved;
    std::string FKey; // kept between calls: a batch builds its look-up keys without allocating
};

// A measurement by name (either spelling, or a unique part of one) or by its number; raises a usage error
// that lists the candidates when the text names none or several.
qor::TQORMeasurement FindMeasurement(const qor::TQORUnitConversion& Converter, std::string_view Text);

} // namespace ridezuri
