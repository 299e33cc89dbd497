// Finding units and measurements by what people type: an English name (International or US spelling), an
// abbreviation, or a plain-keyboard spelling of either ("m2", "sq ft", "degC", "um", "light-year", "foot").
//
// A typed text matches a unit in one of these ways, best first:
//   1. its name as typed;                 2. its name, ASCII case and blanks ignored;
//   3. its abbreviation as typed;         4. its abbreviation, ASCII case and blanks ignored;
//   5. the abbreviation spelled plainly, case kept: blanks, hyphens and dots left out, ² ³ ^ written as
//      digits, ° as "deg", µ as "u", a leading "sq"/"cu" as a trailing 2/3 ("sq m" is m², "degC" is °C);
//   6. the same with case ignored, or the name's words without their plural ("light-year", "inch", "foot");
//   7. part of a name, only when nothing matches whole.
// Ways 1 to 4 are literal; a literal match always wins over a plain-keyboard one, so "F" stays Faraday.
//
// Several units found the same way within one measurement are one answer when they convert alike (the first
// is taken), or when one of them is the unqualified unit the others qualify ("ft": Feet, not Feet (US
// Survey) or Roman Feet). Otherwise the answer lists the candidates: a unit of a different size is never
// guessed ("nmi" names three nautical miles).
#pragma once

#include "QOR.Conversion.Globals.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class TQORUnitConversion;
struct TQORUnitTable;

struct TQORUnitRef {
    TQORMeasurement Measurement = ectTemperature;
    int Unit = 0;
    bool operator==(const TQORUnitRef&) const = default;
};

enum TQORMatchStatus : int { emsUnknown, emsFound, emsAmbiguous };

// One unit (Candidates holds it alone), several that differ (in catalogue order), or none.
struct TQORUnitMatch {
    TQORMatchStatus Status = emsUnknown;
    std::vector<TQORUnitRef> Candidates{};
};

// Why two typed units did not give one pair.
enum TQORPairProblem : int {
    eppNone,
    eppUnknownFrom,
    eppUnknownTo,
    eppNoCommonMeasurement, // both name units, but of different measurements
    eppAmbiguousFrom,
    eppAmbiguousTo
};

// From and To when Problem is eppNone; the candidates of the ambiguous side otherwise.
struct TQORPairMatch {
    TQORPairProblem Problem = eppNone;
    TQORUnitRef From{};
    TQORUnitRef To{};
    std::vector<TQORUnitRef> Candidates{};
};

// A measurement by its number, its name in either English, or a unique part of a name.
struct TQORMeasurementMatch {
    TQORMatchStatus Status = emsUnknown;
    std::vector<TQORMeasurement> Candidates{};
};

class TQORUnitMatcher {
public:
    // Over the unit tables of the converter's 39 measurements (their English texts, whatever language the
    // converter shows); the converter must outlive the matcher.
    explicit TQORUnitMatcher(const TQORUnitConversion& Converter);
    ~TQORUnitMatcher();
    TQORUnitMatcher(const TQORUnitMatcher&) = delete;
    TQORUnitMatcher& operator=(const TQORUnitMatcher&) = delete;

    // Restricts every later match and search to one measurement; nullopt searches all 39.
    void SetMeasurement(std::optional<TQORMeasurement> Measurement);
    std::optional<TQORMeasurement> Measurement() const { return FMeasurement; }

    // The unit a text names, in any measurement.
    TQORUnitMatch Match(std::string_view Text) const;
    // Two units of one measurement: the measurement in which both match best. WholeOnly: parts of names
    // do not count.
    TQORPairMatch MatchPair(std::string_view From, std::string_view To, bool WholeOnly = false) const;
    // Every measurement in which both texts name units whole, the likelier reading first: the one in
    // which more of the two are named by a symbol in general use (a scale's symbol typed without its
    // degree sign counts: "C" and "F" are Celsius and Fahrenheit before coulomb and faraday), then the one
    // matched more literally, then catalogue order. Empty when no measurement has both.
    std::vector<TQORPairMatch> MatchPairs(std::string_view From, std::string_view To) const;
    // A unit named inside an expression, whole: a symbol in general use as written, with its case (m, s,
    // min, h, g, t, L, J, MJ, mJ, ...), else a name, abbreviation or plain spelling. A text of several
    // words names a unit only by a name or by an abbreviation written with those blanks ("fl oz"), so
    // that units side by side ("N m") can be read as a product.
    TQORUnitMatch MatchInExpression(std::string_view Text) const;
    // Units whose abbreviation or name is a letter or two from a text that names none, nearest first, at
    // most Count.
    std::vector<TQORUnitRef> Nearest(std::string_view Text, std::size_t Count) const;
    // Units whose name (either spelling) or abbreviation contains Text, ASCII case and blanks ignored, in
    // catalogue order; whole characters only, so nullopt for a text that is not valid UTF-8 (a byte of a
    // letter alone would be found inside other letters).
    std::optional<std::vector<TQORUnitRef>> Search(std::string_view Text) const;

    TQORMeasurementMatch MatchMeasurement(std::string_view Text) const;

private:
    struct TEntry;
    struct TKeys;
    struct TIndex;
    struct TCache;
    struct TTyped;
    struct TRanked;
    struct TComposite {
        std::string Name{};
        std::string USName{};
        std::string Abbrev{};
    };

    int NoUnits(int Measurement) const;
    TEntry Entry(TQORUnitRef Unit) const;
    // Visits every unit of the measurements searched, in catalogue order, with its index over all units.
    template <typename TVisit> void ForEachUnit(TVisit Visit) const;
    // Literal: names and abbreviations as written (case and blanks ignored); Whole: also their plain
    // spellings; WholeNames: only names and abbreviations with blanks, for texts of several words inside
    // expressions; Any: also parts of names when nothing matches whole.
    enum class TMatchScope { Literal, Whole, WholeNames, Any };
    std::vector<TRanked> Rank(TTyped Typed, TMatchScope Scope) const;
    // The same, remembered for the text.
    std::vector<TRanked> Ranked(std::string_view Text, TMatchScope Scope) const;
    TQORUnitMatch Resolve(std::span<const TRanked> Found) const;
    // The pair the best units of each side make, with the side that is still ambiguous as its problem.
    TQORPairMatch PairOf(std::span<const TRanked> Froms, std::span<const TRanked> Tos) const;
    // The unit a symbol in general use stands for, with its case; none for other texts.
    std::optional<TQORUnitRef> GeneralSymbol(std::string_view Text) const;
    bool SameConversion(TQORUnitRef A, TQORUnitRef B) const;
    const TKeys& Keys(std::size_t Flat) const;
    const TIndex& Index() const;

    // The names are read from the unit tables as they are; only composite units have texts of their own.
    const TQORUnitConversion& FConverter;
    std::array<const TQORUnitTable*, QORMeasurementCount> FTables{};
    std::array<std::size_t, QORMeasurementCount> FFirstUnit{};      // of each measurement, counted over all
    std::array<std::size_t, QORMeasurementCount> FFirstComposite{}; // of each measurement, in FComposites
    std::size_t FUnitCount = 0;
    std::vector<TComposite> FComposites;
    std::vector<TQORUnitRef> FRefs;         // every unit, by its place over all units
    mutable std::vector<TKeys> FKeys;       // the compared forms of every unit, built when first needed
    mutable std::unique_ptr<TIndex> FIndex; // the units by those forms, likewise
    mutable std::unique_ptr<TCache> FCache;
    std::optional<TQORMeasurement> FMeasurement;
};

// A conversion typed as words: the value, the from unit and the to unit.
struct TQORConversionText {
    std::string Value{};
    std::string From{};
    std::string To{};
    bool operator==(const TQORConversionText&) const = default;
};

enum TQORSplitStatus : int { essNone, essFound, essSeveral };

struct TQORConversionSplit {
    TQORSplitStatus Status = essNone;
    TQORConversionText Text{};
};

// Whether a value text reads in a unit (a composite text for a composite unit, else an expression).
using TQORValueReads = std::function<bool(TQORUnitRef Unit, std::string_view Value)>;

// Divides words ("5 ft in cm", "2 square feet square metres") into a value, a from unit, an optional "in",
// "to", "into", "as", "=" or "->", and a to unit. A division counts when the two units name units of one
// measurement (one or several candidates) and the value reads in the from unit (the first candidate);
// divisions by whole names are tried first, then those with parts of names. Several different divisions
// give essSeveral.
TQORConversionSplit QORSplitConversion(const TQORUnitMatcher& Matcher, std::span<const std::string> Words,
                                       const TQORValueReads& ValueReads);
// The words of a text, separated by blanks.
std::vector<std::string> QORWords(std::string_view Text);

} // namespace qor
