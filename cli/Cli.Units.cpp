#include "Cli.Units.h"

#include "Cli.Errors.h"
#include "Cli.Text.h"

#include <algorithm>
#include <charconv>

namespace ridezuri {

using namespace qor;

namespace {

constexpr std::size_t MaxListed = 12;

std::string Quoted(std::string_view Text) {
    return "\"" + std::string(Text) + "\"";
}

bool Contains(const std::string& Text, const std::string& Part) {
    return !Part.empty() && Text.find(Part) != std::string::npos;
}

} // namespace

TUnitIndex::TUnitIndex(TQORUnitConversion& Converter) : FConverter(Converter) {
    const TQORLanguage Language = Converter.Language();
    for (const TQORLanguage Spelling : {elEnglishInt, elEnglishUS}) {
        Converter.SetLanguage(Spelling);
        std::size_t Next = 0;
        for (int M = 0; M < QORMeasurementCount; ++M) {
            const TQORBaseConversion& Conversion =
                *Converter.ConversionClass(static_cast<TQORMeasurement>(M));
            for (int Unit = 0; Unit < Conversion.NoUnits(); ++Unit, ++Next) {
                if (Spelling == elEnglishInt) {
                    FEntries.push_back({.Ref = {static_cast<TQORMeasurement>(M), Unit},
                                        .Name = Conversion.UnitName(Unit),
                                        .Abbrev = Conversion.UnitAbbrev(Unit)});
                } else {
                    FEntries[Next].USName = Conversion.UnitName(Unit);
                }
            }
        }
    }
    Converter.SetLanguage(Language);
    for (TEntry& Entry : FEntries) {
        Entry.NameKey = MatchKey(Entry.Name);
        Entry.USNameKey = Entry.USName == Entry.Name ? Entry.NameKey : MatchKey(Entry.USName);
        Entry.AbbrevKey = MatchKey(Entry.Abbrev);
    }
}

TQORMeasurement FindMeasurement(const TQORUnitConversion& Converter, std::string_view Text) {
    int Number = -1;
    const auto Read = std::from_chars(Text.data(), Text.data() + Text.size(), Number);
    if (Read.ec == std::errc() && Read.ptr == Text.data() + Text.size() && Number >= 0 &&
        Number < QORMeasurementCount) {
        return static_cast<TQORMeasurement>(Number);
    }
    const std::string Key = MatchKey(Text);
    std::vector<TQORMeasurement> Exact;
    std::vector<TQORMeasurement> Partial;
    for (int M = 0; M < QORMeasurementCount; ++M) {
        const auto Measurement = static_cast<TQORMeasurement>(M);
        const std::string Int = MatchKey(Converter.GetMeasurementName(Measurement, elEnglishInt));
        const std::string US = MatchKey(Converter.GetMeasurementName(Measurement, elEnglishUS));
        if (Key == Int || Key == US) {
            Exact.push_back(Measurement);
        } else if (Contains(Int, Key) || Contains(US, Key)) {
            Partial.push_back(Measurement);
        }
    }
    const std::vector<TQORMeasurement>& Found = Exact.empty() ? Partial : Exact;
    if (Found.size() == 1) {
        return Found.front();
    }
    if (Found.empty()) {
        UsageError("unknown measurement " + Quoted(Text) + " (see ridezuri measurements)");
    }
    std::string Names;
    for (const TQORMeasurement Measurement : Found) {
        Names += (Names.empty() ? "" : ", ") + Converter.GetMeasurementName(Measurement);
    }
    UsageError("ambiguous measurement " + Quoted(Text) + ": " + Names);
}

namespace {
bool IsSingularOf(std::string_view NameKey, std::string_view Key) {
    const auto Suffix = [&](std::string_view Ending) {
        return NameKey.size() == Key.size() + Ending.size() && NameKey.starts_with(Key) &&
               NameKey.ends_with(Ending);
    };
    return Suffix("s") || Suffix("es");
}
} // namespace

std::vector<TUnitIndex::TCandidate> TUnitIndex::Candidates(std::string_view Text, bool ExactOnly) const {
    std::vector<TCandidate> Result;
    std::vector<TCandidate> Parts; // parts of names count only when nothing matched whole
    const std::string Key = MatchKey(Text);
    for (std::size_t I = 0; I < FEntries.size(); ++I) {
        const TEntry& Entry = FEntries[I];
        const int Number = static_cast<int>(I);
        if (!Allowed(Entry) || Key.empty()) {
            continue;
        }
        if (Entry.NameKey == Key || Entry.USNameKey == Key) {
            Result.emplace_back(Number, Entry.Name == Text || Entry.USName == Text ? rkName : rkNameCase);
        } else if (Entry.AbbrevKey == Key) {
            // Units that share an abbreviation ("ft": Feet, Feet (US Survey), Roman Feet) are listed with
            // the common one first: the abbreviation stands for the first that carries it as typed, else
            // the first that carries it at all.
            const int Rank = Entry.Abbrev == Text ? rkAbbrev : rkAbbrevCase;
            const auto Same = std::find_if(Result.begin(), Result.end(), [&](const TCandidate& C) {
                const TEntry& Other = FEntries[static_cast<std::size_t>(C.first)];
                return C.second >= rkAbbrev && C.second <= rkAbbrevCase &&
                       Other.Ref.Measurement == Entry.Ref.Measurement;
            });
            if (Same == Result.end()) {
                Result.emplace_back(Number, Rank);
            } else if (Rank < Same->second) {
                *Same = {Number, Rank};
            }
        } else if (IsSingularOf(Entry.NameKey, Key) || IsSingularOf(Entry.USNameKey, Key)) {
            // Unit names are plural ("Coulombs", "Inches"); people type the singular.
            Result.emplace_back(Number, rkSingular);
        } else if (!ExactOnly && (Contains(Entry.NameKey, Key) || Contains(Entry.USNameKey, Key))) {
            Parts.emplace_back(Number, rkPart);
        }
    }
    return Result.empty() ? Parts : Result;
}

TUnitIndex::TOutcome TUnitIndex::Match(std::string_view From, std::string_view To, bool ExactOnly) const {
    const std::vector<TCandidate> Froms = Candidates(From, ExactOnly);
    const std::vector<TCandidate> Tos = Candidates(To, ExactOnly);
    const std::string Within =
        FMeasurement ? " in " + FConverter.GetMeasurementName(*FMeasurement) : std::string();
    for (const auto& [Side, Text] : {std::pair{&Froms, From}, std::pair{&Tos, To}}) {
        if (Side->empty()) {
            return {.Error = Text.empty()
                                 ? "missing unit"
                                 : "unknown unit " + Quoted(Text) + Within + " (see ridezuri search)"};
        }
    }
    // The pairs of one measurement with the best joint match.
    int Best = 2 * rkPart + 1;
    std::vector<std::pair<int, int>> Pairs;
    for (const auto& [F, FromRank] : Froms) {
        for (const auto& [T, ToRank] : Tos) {
            if (FEntries[static_cast<std::size_t>(F)].Ref.Measurement !=
                FEntries[static_cast<std::size_t>(T)].Ref.Measurement) {
                continue;
            }
            const int Rank = FromRank + ToRank;
            if (Rank < Best) {
                Best = Rank;
                Pairs.clear();
            }
            if (Rank == Best) {
                Pairs.emplace_back(F, T);
            }
        }
    }
    if (Pairs.empty()) {
        return {.Error = Quoted(From) + " and " + Quoted(To) + " are not units of one measurement"};
    }
    if (Pairs.size() == 1) {
        return {.Pair = TUnitPair{FEntries[static_cast<std::size_t>(Pairs[0].first)].Ref,
                                  FEntries[static_cast<std::size_t>(Pairs[0].second)].Ref}};
    }
    std::vector<int> FromSet;
    std::vector<int> ToSet;
    for (const auto& [F, T] : Pairs) {
        if (std::find(FromSet.begin(), FromSet.end(), F) == FromSet.end()) {
            FromSet.push_back(F);
        }
        if (std::find(ToSet.begin(), ToSet.end(), T) == ToSet.end()) {
            ToSet.push_back(T);
        }
    }
    const bool FromAmbiguous = FromSet.size() > 1;
    return {.Error = "ambiguous unit " + Quoted(FromAmbiguous ? From : To) + ": " +
                     CandidateList(FromAmbiguous ? FromSet : ToSet)};
}

std::string TUnitIndex::CandidateList(const std::vector<int>& Entries) const {
    std::vector<int> Sorted = Entries;
    std::sort(Sorted.begin(), Sorted.end());
    std::string List;
    for (std::size_t I = 0; I < Sorted.size() && I < MaxListed; ++I) {
        List += (I > 0 ? ", " : "") + Describe(FEntries[static_cast<std::size_t>(Sorted[I])].Ref);
    }
    if (Sorted.size() > MaxListed) {
        List += " and " + std::to_string(Sorted.size() - MaxListed) + " more";
    }
    return List;
}

const TUnitPair& TUnitIndex::Resolve(std::string_view From, std::string_view To) {
    FKey.assign(From).append(1, '\t').append(To);
    if (const auto Known = FResolved.find(FKey); Known != FResolved.end()) {
        return Known->second;
    }
    TOutcome Outcome = Match(From, To, false);
    if (!Outcome.Pair) {
        UsageError(Outcome.Error);
    }
    return FResolved.emplace(FKey, *Outcome.Pair).first->second;
}

std::optional<TUnitPair> TUnitIndex::TryResolve(std::string_view From, std::string_view To,
                                                bool ExactOnly) const {
    return Match(From, To, ExactOnly).Pair;
}

std::vector<TUnitRef> TUnitIndex::Search(std::string_view Text) const {
    const std::string Key = MatchKey(Text);
    std::vector<TUnitRef> Found;
    for (const TEntry& Entry : FEntries) {
        if (Allowed(Entry) && (Contains(Entry.NameKey, Key) || Contains(Entry.USNameKey, Key) ||
                               Contains(Entry.AbbrevKey, Key))) {
            Found.push_back(Entry.Ref);
        }
    }
    return Found;
}

std::string TUnitIndex::Describe(TUnitRef Unit) const {
    const TQORBaseConversion& Conversion = *FConverter.ConversionClass(Unit.Measurement);
    const std::string Abbrev = Conversion.UnitAbbrev(Unit.Unit);
    return FConverter.GetMeasurementName(Unit.Measurement) + ": " + Conversion.UnitName(Unit.Unit) +
           (Abbrev.empty() ? "" : " (" + Abbrev + ")");
}

} // namespace ridezuri
