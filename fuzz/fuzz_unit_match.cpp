// The unit matcher over any text: it never crashes, and every answer is one unit, a list of candidates or
// nothing, made of units that exist. The first byte picks the measurement a search is restricted to (or
// none); the text is matched alone, as a pair split at its first tab, as a measurement, as words of a
// conversion, and searched for.
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Matcher.h"
#include "QOR.Text.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using fuzzing::Require;

using namespace qor;

// A function-local static, built on first use and shared by Exists and the matcher, so the unit
// catalogue is built once per run rather than once per input.
const TQORUnitConversion& Converter() {
    static const TQORUnitConversion Instance;
    return Instance;
}

// The measurement bounds are tested first, so the short-circuiting && never asks ConversionClass
// for an index outside [0, QORMeasurementCount). The unit index must then lie below that
// measurement's NoUnits, and when a measurement is given the unit must belong to it.
bool Exists(TQORUnitRef Unit, std::optional<TQORMeasurement> Within) {
    return Unit.Measurement >= 0 && Unit.Measurement < QORMeasurementCount && Unit.Unit >= 0 &&
           Unit.Unit < Converter().ConversionClass(Unit.Measurement)->NoUnits() &&
           (!Within || Unit.Measurement == *Within);
}

void RequireUnits(const std::vector<TQORUnitRef>& Units, std::optional<TQORMeasurement> Within) {
    for (std::size_t I = 0; I < Units.size(); ++I) {
        Require(Exists(Units[I], Within));
        Require(std::find(Units.begin(), Units.begin() + static_cast<std::ptrdiff_t>(I), Units[I]) ==
                Units.begin() + static_cast<std::ptrdiff_t>(I));
    }
}

// The status fixes the candidate count: found means exactly one, ambiguous at least two, unknown
// none; any other status aborts.
void RequireAnswer(const TQORUnitMatch& Match, std::optional<TQORMeasurement> Within) {
    RequireUnits(Match.Candidates, Within);
    switch (Match.Status) {
    case emsFound:
        Require(Match.Candidates.size() == 1);
        break;
    case emsAmbiguous:
        Require(Match.Candidates.size() >= 2);
        break;
    case emsUnknown:
        Require(Match.Candidates.empty());
        break;
    default:
        Require(false);
    }
}

// With no problem both ends exist, share a measurement and no candidates are left. An ambiguous
// end still has both ends valid and offers at least two candidates. An unknown end or no common
// measurement leaves no candidates; From and To are not checked then.
void RequirePair(const TQORPairMatch& Pair, std::optional<TQORMeasurement> Within) {
    RequireUnits(Pair.Candidates, Within);
    switch (Pair.Problem) {
    case eppNone:
        Require(Exists(Pair.From, Within) && Exists(Pair.To, Within));
        Require(Pair.From.Measurement == Pair.To.Measurement && Pair.Candidates.empty());
        break;
    case eppAmbiguousFrom:
    case eppAmbiguousTo:
        Require(Pair.Candidates.size() >= 2);
        Require(Exists(Pair.From, Within) && Exists(Pair.To, Within));
        break;
    case eppUnknownFrom:
    case eppUnknownTo:
    case eppNoCommonMeasurement:
        Require(Pair.Candidates.empty());
        break;
    default:
        Require(false);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1) {
        return 0;
    }
    // The matcher persists across inputs, so the measurement is set on every call to keep one
    // input's restriction from leaking into the next.
    static TQORUnitMatcher Matcher(Converter());
    // Bytes below QORMeasurementCount pick that measurement; any higher byte leaves the matching
    // unrestricted.
    const std::optional<TQORMeasurement> Within =
        Data[0] < QORMeasurementCount ? std::optional(static_cast<TQORMeasurement>(Data[0])) : std::nullopt;
    Matcher.SetMeasurement(Within);
    const std::string_view Text(reinterpret_cast<const char*>(Data + 1), Size - 1);

    RequireAnswer(Matcher.Match(Text), Within);
    // Without a tab, substr with npos makes From the whole text and To empty.
    const std::size_t Tab = Text.find('\t');
    const std::string_view From = Text.substr(0, Tab);
    const std::string_view To = Tab == std::string_view::npos ? std::string_view() : Text.substr(Tab + 1);
    RequirePair(Matcher.MatchPair(From, To), Within);
    RequirePair(Matcher.MatchPair(From, To, true), Within);
    const std::optional<std::vector<TQORUnitRef>> Found = Matcher.Search(Text);
    // Search answers nothing exactly when the text is not valid UTF-8; valid text always gets a
    // list, which may be empty.
    Require(Found.has_value() == QORIsValidUtf8(Text));
    if (Found) {
        RequireUnits(*Found, Within);
    }

    const TQORMeasurementMatch Measurement = Matcher.MatchMeasurement(Text);
    // The same count rule as RequireAnswer, except that every status other than found or unknown
    // is held to at least two candidates.
    Require(Measurement.Status == emsFound     ? Measurement.Candidates.size() == 1
            : Measurement.Status == emsUnknown ? Measurement.Candidates.empty()
                                               : Measurement.Candidates.size() >= 2);

    const std::vector<std::string> Words = QORWords(Text);
    if (Words.size() <= 8) { // every division is tried: keep the number of pairs small
        const TQORConversionSplit Split =
            QORSplitConversion(Matcher, Words, [&](TQORUnitRef Unit, std::string_view Value) {
                Require(Exists(Unit, Within));
                return !Value.empty();
            });
        // A found split must have all three parts non-empty.
        if (Split.Status == essFound) {
            Require(!Split.Text.Value.empty() && !Split.Text.From.empty() && !Split.Text.To.empty());
        }
    }
    return 0;
}
