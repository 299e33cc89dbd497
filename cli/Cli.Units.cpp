/*
 * Turns unit and measurement names typed on the command line into the core's references, or into
 * usage errors worded for this program. Resolve refuses a pair with several readings, otherwise
 * keeps the single reading or the matcher's own pair, turns each matcher problem into a message,
 * and caches the answer. Describe and CandidateList word those errors; FindMeasurement does the
 * same for a measurement on its own.
 */
#include "Cli.Units.h"

#include "Cli.Errors.h"
#include "Cli.Text.h"
#include "QOR.Text.h"

namespace ridezuri {

using namespace qor;

namespace {

// An ambiguity message describes at most twelve candidates; the rest are only counted.
constexpr std::size_t MaxListed = 12;

std::string Quoted(std::string_view Text) {
    return "\"" + std::string(Text) + "\"";
}

} // namespace

TUnitIndex::TUnitIndex(const TQORUnitConversion& Converter) : FConverter(Converter), FMatcher(Converter) {}

const TUnitPair& TUnitIndex::Resolve(std::string_view From, std::string_view To) {
    // The tab between the names keeps the pair ("ab", "c") apart from ("a", "bc").
    FKey.assign(From).append(1, '\t').append(To);
    if (const auto Known = FResolved.find(FKey); Known != FResolved.end()) {
        return Known->second;
    }
    // A pair that fits several measurements is not chosen for the user ("C" and "F": Celsius and
    // Fahrenheit, or coulombs and faradays).
    const std::vector<TQORPairMatch> Readings = FMatcher.MatchPairs(From, To);
    if (Readings.size() > 1) {
        std::vector<TUnitPair> Pairs;
        for (const TQORPairMatch& Reading : Readings) {
            Pairs.push_back({Reading.From, Reading.To});
        }
        SeveralMeasurements(From, To, Pairs);
    }
    // SeveralMeasurements never returns, so here there is at most one reading. With none,
    // MatchPair is asked and its Problem says why the pair fails.
    const TQORPairMatch Match = Readings.empty() ? FMatcher.MatchPair(From, To) : Readings.front();
    switch (Match.Problem) {
    case eppNone:
        break;
    case eppUnknownFrom:
    case eppUnknownTo: {
        const std::string_view Text = Match.Problem == eppUnknownFrom ? From : To;
        const std::string Within = FMatcher.Measurement()
                                       ? " in " + FConverter.GetMeasurementName(*FMatcher.Measurement())
                                       : std::string();
        // An empty or blank name is reported as missing rather than unknown, and the measurement
        // the search is restricted to is named when there is one.
        UsageError(qor::QORTrimmed(Text).empty()
                       ? "missing unit"
                       : "unknown unit " + Quoted(Text) + Within + " (see ridezuri search)");
    }
    case eppNoCommonMeasurement:
        UsageError(Quoted(From) + " and " + Quoted(To) + " are not units of one measurement");
    case eppAmbiguousFrom:
    case eppAmbiguousTo:
        UsageError("ambiguous unit " + Quoted(Match.Problem == eppAmbiguousFrom ? From : To) + ": " +
                   CandidateList(Match.Candidates));
    }
    // Only a pair without a problem gets here. The returned reference stays valid for later calls,
    // because an unordered_map never moves its elements when it grows.
    return FResolved.emplace(FKey, TUnitPair{Match.From, Match.To}).first->second;
}

std::string TUnitIndex::CandidateList(const std::vector<TUnitRef>& Units) const {
    std::string List;
    for (std::size_t I = 0; I < Units.size() && I < MaxListed; ++I) {
        List += (I > 0 ? ", " : "") + Describe(Units[I]);
    }
    // With 15 units, twelve are described and " and 3 more" follows.
    if (Units.size() > MaxListed) {
        List += " and " + std::to_string(Units.size() - MaxListed) + " more";
    }
    return List;
}

void TUnitIndex::SeveralMeasurements(std::string_view From, std::string_view To,
                                     const std::vector<TUnitPair>& Pairs) const {
    std::string List;
    for (const TUnitPair& Pair : Pairs) {
        // Both units are named through the conversion class of the from unit's measurement.
        const TQORBaseConversion& Conversion = *FConverter.ConversionClass(Pair.From.Measurement);
        List += (List.empty() ? "" : ", or ") + FConverter.GetMeasurementName(Pair.From.Measurement) + ": " +
                Conversion.UnitName(Pair.From.Unit) + " to " + Conversion.UnitName(Pair.To.Unit);
    }
    UsageError(Quoted(From) + " and " + Quoted(To) + " name units of " + std::to_string(Pairs.size()) +
               " measurements: " + List + " (name the units in full, or give the measurement with -m)");
}

std::string TUnitIndex::Describe(TUnitRef Unit) const {
    const TQORBaseConversion& Conversion = *FConverter.ConversionClass(Unit.Measurement);
    const std::string Abbrev = Conversion.UnitAbbrev(Unit.Unit);
    return FConverter.GetMeasurementName(Unit.Measurement) + ": " + Conversion.UnitName(Unit.Unit) +
           (Abbrev.empty() ? "" : " (" + Abbrev + ")");
}

TQORMeasurement FindMeasurement(const TQORUnitConversion& Converter, const TQORUnitMatcher& Matcher,
                                std::string_view Text) {
    const TQORMeasurementMatch Match = Matcher.MatchMeasurement(Text);
    // A found measurement is its first candidate. An unknown one raises at once, and any other
    // status is treated as ambiguous, listing every candidate by name.
    if (Match.Status == emsFound) {
        return Match.Candidates.front();
    }
    if (Match.Status == emsUnknown) {
        UsageError("unknown measurement " + Quoted(Text) + " (see ridezuri measurements)");
    }
    std::string Names;
    for (const TQORMeasurement Measurement : Match.Candidates) {
        Names += (Names.empty() ? "" : ", ") + Converter.GetMeasurementName(Measurement);
    }
    UsageError("ambiguous measurement " + Quoted(Text) + ": " + Names);
}

} // namespace ridezuri
