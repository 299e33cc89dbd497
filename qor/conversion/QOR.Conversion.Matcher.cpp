#include "QOR.Conversion.Matcher.h"

#include "QOR.Conversion.AngleSize.h"
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Energy.h"
#include "QOR.Conversion.Mass.h"
#include "QOR.Conversion.Time.h"
#include "QOR.Conversion.Volume.h"
#include "QOR.Conversion.h"
#include "QOR.Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace qor {

namespace {

// How a typed text matched a unit, best first (see the header).
enum TRank : int {
    rkName,
    rkNameCase,
    rkAbbrev,
    rkAbbrevCase,
    rkPlainAbbrev,
    rkPlain,
    rkBare, // a name without its qualifier in brackets: "ton" for Tons (Long) and Tons (Short)
    rkPart,
    rkNone
};

// Literal matches beat plain-keyboard ones, which beat parts of names, whatever the other unit of a pair.
constexpr int Tier(int Rank) {
    return Rank <= rkAbbrevCase ? 0 : Rank <= rkBare ? 1 : 2;
}

// Symbols in general use that keep their meaning and their case inside expressions, where the catalogue's
// abbreviations name more than one unit or meet in another case: "m" is also four months, "s" the
// scruple, "min" a minute of audio CD, "g" standard gravity, "L" the lambert, "rad" the unit of absorbed
// dose, and the joules' "mj" and "Mj" meet when case is ignored.
struct TGeneralSymbol {
    std::string_view Text;
    TQORMeasurement Measurement;
    int Unit;
};
constexpr TGeneralSymbol GeneralSymbols[] = {
    {"m", ectDistance, edtMetres},    {"s", ectTime, ettSeconds},        {"min", ectTime, ettMinutes},
    {"h", ectTime, ettHours},         {"d", ectTime, ettDays},           {"g", ectMass, emtGrams},
    {"t", ectMass, emtTonnes},        {"L", ectVolume, evtLitres},       {"l", ectVolume, evtLitres},
    {"J", ectEnergy, eetJoules},      {"mJ", ectEnergy, eetMillijoules}, {"kJ", ectEnergy, eetKilojoules},
    {"MJ", ectEnergy, eetMegajoules}, {"GJ", ectEnergy, eetGigajoules},  {"rad", ectAngleSize, eatRadians},
};

// Left out of plain spellings and between the words of names: "light-year", "fl.oz", "N*m", "m^2".
constexpr bool IsSeparator(char C) {
    return QORIsBlank(C) || C == '-' || C == '_' || C == '.' || C == '*' || C == '^';
}

// ASCII letters in lower case, blanks left out: "ft/in" and "FT / IN" both give "ft/in".
std::string Key(std::string_view Text) {
    std::string Result;
    Result.reserve(Text.size());
    for (const char C : Text) {
        if (!QORIsBlank(C)) {
            Result += QORLower(C);
        }
    }
    return Result;
}

// The spelling a plain keyboard allows: ² ³ as 2 3, ° as "deg", the micro sign (either code point) as u,
// separators and the middle dot left out.
std::string Plain(std::string_view Text) {
    std::string Result;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const auto Byte = static_cast<unsigned char>(Text[I]);
        const auto Next = I + 1 < Text.size() ? static_cast<unsigned char>(Text[I + 1]) : 0u;
        if (Byte == 0xC2 && (Next == 0xB2 || Next == 0xB3 || Next == 0xB0 || Next == 0xB5 || Next == 0xB7)) {
            Result += Next == 0xB2   ? "2"
                      : Next == 0xB3 ? "3"
                      : Next == 0xB0 ? "deg"
                      : Next == 0xB5 ? "u"
                                     : "";
            ++I;
        } else if (Byte == 0xCE && Next == 0xBC) {
            Result += 'u';
            ++I;
        } else if (!IsSeparator(Text[I])) {
            Result += Text[I];
        }
    }
    return Result;
}

// The singular of a word of a unit name, in lower case: the catalogue names units in the plural, people
// type either. Applied to both sides, so it need only map a plural and its singular to the same text.
std::string Singular(std::string Word) {
    const auto Ends = [&Word](std::string_view End) {
        return Word.size() > End.size() && Word.ends_with(End);
    };
    if (Word == "feet") {
        return "foot";
    }
    if (Word == "square") {
        return "sq";
    }
    if (Word == "cubic") {
        return "cu";
    }
    if (Ends("ies")) {
        Word.pop_back(); // centuries, calories: "ie", as for century and calorie below
    } else if (Ends("ches") || Ends("shes") || Ends("xes") || Ends("sses") || Ends("zes")) {
        Word.resize(Word.size() - 2); // inches
    } else if (Ends("s") && !Ends("ss") && !Ends("us") && !Ends("is")) {
        Word.pop_back(); // metres, miles; not Gauss, Celsius
    } else if (Ends("y") && std::string_view("aeiou").find(Word[Word.size() - 2]) == std::string_view::npos) {
        Word.back() = 'i';
        Word += 'e'; // century
    }
    return Word;
}

// A name with its words in the singular, separators left out: "Light Years" and "light-year" both give
// "lightyear".
std::string SingularKey(std::string_view Name) {
    std::string Result;
    std::string Word;
    const auto Flush = [&] {
        if (!Word.empty()) {
            Result += Singular(std::move(Word));
            Word.clear();
        }
    };
    for (const char C : Name) {
        if (QORIsLetter(C)) {
            Word += QORLower(C);
            continue;
        }
        Flush();
        if (!IsSeparator(C)) {
            Result += C;
        }
    }
    Flush();
    return Result;
}

// A scale's symbol as people type it without the degree key: "C" for "°C", "Ré" for "°Ré". Empty for
// other abbreviations (the degree of angle "°" alone among them).
std::string Undegreed(std::string_view Abbrev) {
    constexpr std::string_view Degree = "°";
    if (!Abbrev.starts_with(Degree) || Abbrev.size() == Degree.size() ||
        !QORIsLetter(Abbrev[Degree.size()])) {
        return {};
    }
    return std::string(Abbrev.substr(Degree.size()));
}

// The name without what it says in brackets, when it says anything there: "Tons" for "Tons (Long)".
std::string Unqualified(std::string_view Name) {
    std::string Result;
    int Depth = 0;
    for (const char C : Name) {
        Depth += C == '(' ? 1 : 0;
        if (Depth == 0) {
            Result += C;
        }
        Depth -= C == ')' && Depth > 0 ? 1 : 0;
    }
    return Result.size() == Name.size() ? std::string() : Result;
}

// The number of letters to insert, delete or change to make one text the other.
std::size_t EditDistance(std::string_view A, std::string_view B) {
    std::vector<std::size_t> Row(B.size() + 1);
    for (std::size_t J = 0; J <= B.size(); ++J) {
        Row[J] = J;
    }
    for (std::size_t I = 1; I <= A.size(); ++I) {
        std::size_t Diagonal = Row[0];
        Row[0] = I;
        for (std::size_t J = 1; J <= B.size(); ++J) {
            const std::size_t Above = Row[J];
            Row[J] = std::min({Row[J] + 1, Row[J - 1] + 1, Diagonal + (A[I - 1] == B[J - 1] ? 0 : 1)});
            Diagonal = Above;
        }
    }
    return Row[B.size()];
}

bool Contains(std::string_view Text, std::string_view Part) {
    return !Part.empty() && Text.find(Part) != std::string_view::npos;
}

std::size_t Words(std::string_view Name) {
    return static_cast<std::size_t>(std::count(Name.begin(), Name.end(), ' ')) + 1;
}

} // namespace

// The English texts of one unit, read from its row (or built once for a composite unit).
struct TQORUnitMatcher::TEntry {
    std::string_view Name{};
    std::string_view USName{}; // empty when the same as Name
    std::string_view Abbrev{};
    const TQORUnitRow* Row = nullptr; // null for a composite unit
};

struct TQORUnitMatcher::TKeys {
    std::string Name{};
    std::string USName{};
    std::string Abbrev{};
    std::string Plain{};       // the abbreviation, plainly spelt
    std::string PlainFolded{}; // the same in lower case
    std::string Singular{};
    std::string USSingular{};
    std::string Undegreed{}; // a scale's symbol without its degree sign ("C" for "°C"); empty for others
    std::string Bare{};      // the singular of the unqualified name; empty for a name without qualifier
    std::string USBare{};
};

// Every whole form of every unit, by the text it is compared with: a typed text finds its units in a few
// look-ups instead of a walk over the catalogue.
struct TQORUnitMatcher::TIndex {
    using TMap = std::unordered_map<std::string, std::vector<std::uint32_t>>;
    TMap Names;      // names in both spellings, as written
    TMap NameKeys;   // the same as Key() gives them
    TMap Abbrevs;    // abbreviations as written
    TMap AbbrevKeys; // the same as Key() gives them
    TMap Plains;     // abbreviations plainly spelt, case kept
    TMap Folded;     // the same in lower case
    TMap Singulars;  // names with their words in the singular
    TMap Undegreed;  // scales' symbols without the degree sign
    TMap Bares;      // unqualified names in the singular
};

// What was typed, in every form it is compared in.
struct TQORUnitMatcher::TTyped {
    explicit TTyped(std::string_view Typed) : Text(QORTrimmed(Typed)), Key(qor::Key(Text)) {}

    // The plain-keyboard forms, made when a literal match is not enough.
    void MakePlainForms() {
        const std::string Base = Plain(Text);
        const std::string Lower = QORLowered(Base);
        Plains.push_back(Base);
        // "sq m", "sqft", "cu ft", "cubic m": the power written after the unit, as its abbreviation has it.
        for (const auto& [Prefix, Power] : std::array<std::pair<std::string_view, char>, 4>{
                 {{"square", '2'}, {"sq", '2'}, {"cubic", '3'}, {"cu", '3'}}}) {
            if (Lower.size() > Prefix.size() && Lower.starts_with(Prefix)) {
                Plains.push_back(Base.substr(Prefix.size()) + Power);
                break;
            }
        }
        if (Lower.size() > 5 && Lower.starts_with("micro")) {
            Plains.push_back(std::string(1, 'u').append(Base, 5));
        }
        for (const std::string& Form : Plains) {
            Folded.push_back(QORLowered(Form));
        }
        Singular = SingularKey(Text);
    }

    std::string_view Text;
    std::string Key;
    std::vector<std::string> Plains{};
    std::vector<std::string> Folded{};
    std::string Singular{};
};

struct TQORUnitMatcher::TRanked {
    TQORUnitRef Ref{};
    int Rank = rkNone;
    std::uint32_t Flat = 0; // the unit's place in the catalogue
    bool Symbol = false;    // found by a symbol in general use, or a scale's without its degree sign
};

TQORUnitMatcher::TQORUnitMatcher(const TQORUnitConversion& Converter) : FConverter(Converter) {
    FRefs.reserve(static_cast<std::size_t>(Converter.GetNoUnits()));
    std::size_t Flat = 0;
    for (int M = 0; M < QORMeasurementCount; ++M) {
        const TQORUnitTable& Table = Converter.ConversionClass(static_cast<TQORMeasurement>(M))->Table();
        FTables[static_cast<std::size_t>(M)] = &Table;
        FFirstUnit[static_cast<std::size_t>(M)] = Flat;
        FFirstComposite[static_cast<std::size_t>(M)] = FComposites.size();
        Flat += Table.Rows.size() + Table.Composites.size();
        for (int Unit = 0; Unit < static_cast<int>(Table.Rows.size() + Table.Composites.size()); ++Unit) {
            FRefs.push_back({static_cast<TQORMeasurement>(M), Unit});
        }
        for (const TQORCompositeRow& Composite : Table.Composites) {
            TComposite& Texts = FComposites.emplace_back(); // the parts' texts joined by " / "
            for (int Part = 0; Part < QORCompositePartCount(Composite); ++Part) {
                const TQORUnitRow& Row =
                    Table.Rows[static_cast<std::size_t>(Composite.Parts[static_cast<std::size_t>(Part)])];
                const std::string_view Separator = Part > 0 ? " / " : "";
                Texts.Name.append(Separator).append(Row.Name);
                Texts.USName.append(Separator).append(Row.USName.empty() ? Row.Name : Row.USName);
                Texts.Abbrev.append(Separator).append(Row.Abbrev);
            }
            if (Texts.USName == Texts.Name) {
                Texts.USName.clear();
            }
        }
    }
    FUnitCount = Flat;
}

TQORUnitMatcher::~TQORUnitMatcher() = default;

int TQORUnitMatcher::NoUnits(int Measurement) const {
    const TQORUnitTable& Table = *FTables[static_cast<std::size_t>(Measurement)];
    return static_cast<int>(Table.Rows.size() + Table.Composites.size());
}

TQORUnitMatcher::TEntry TQORUnitMatcher::Entry(TQORUnitRef Unit) const {
    const TQORUnitTable& Table = *FTables[static_cast<std::size_t>(Unit.Measurement)];
    const auto Index = static_cast<std::size_t>(Unit.Unit);
    if (Index < Table.Rows.size()) {
        const TQORUnitRow& Row = Table.Rows[Index];
        return {.Name = Row.Name, .USName = Row.USName, .Abbrev = Row.Abbrev, .Row = &Row};
    }
    const TComposite& Texts =
        FComposites[FFirstComposite[static_cast<std::size_t>(Unit.Measurement)] + Index - Table.Rows.size()];
    return {.Name = Texts.Name, .USName = Texts.USName, .Abbrev = Texts.Abbrev};
}

const TQORUnitMatcher::TKeys& TQORUnitMatcher::Keys(std::size_t Flat) const {
    if (FKeys.empty()) {
        FKeys.reserve(FUnitCount);
        for (int M = 0; M < QORMeasurementCount; ++M) {
            for (int U = 0; U < NoUnits(M); ++U) {
                const TEntry E = Entry({static_cast<TQORMeasurement>(M), U});
                TKeys& K = FKeys.emplace_back();
                K.Name = Key(E.Name);
                K.USName = Key(E.USName);
                K.Abbrev = Key(E.Abbrev);
                K.Plain = Plain(E.Abbrev);
                K.PlainFolded = QORLowered(K.Plain);
                K.Singular = SingularKey(E.Name);
                K.USSingular = E.USName.empty() ? std::string() : SingularKey(E.USName);
                K.Undegreed = Undegreed(E.Abbrev);
                const std::string Bare = Unqualified(E.Name);
                const std::string USBare = Unqualified(E.USName);
                K.Bare = Bare.empty() ? std::string() : SingularKey(Bare);
                K.USBare = USBare.empty() ? std::string() : SingularKey(USBare);
            }
        }
    }
    return FKeys[Flat];
}

const TQORUnitMatcher::TIndex& TQORUnitMatcher::Index() const {
    if (FIndex == nullptr) {
        auto Built = std::make_unique<TIndex>();
        const auto Add = [](TIndex::TMap& Map, std::string_view Text, std::size_t Flat) {
            if (!Text.empty()) {
                std::vector<std::uint32_t>& Units = Map[std::string(Text)];
                if (Units.empty() || Units.back() != Flat) {
                    Units.push_back(static_cast<std::uint32_t>(Flat));
                }
            }
        };
        for (std::size_t Flat = 0; Flat < FRefs.size(); ++Flat) {
            const TEntry E = Entry(FRefs[Flat]);
            const TKeys& K = Keys(Flat);
            Add(Built->Names, E.Name, Flat);
            Add(Built->Names, E.USName, Flat);
            Add(Built->NameKeys, K.Name, Flat);
            Add(Built->NameKeys, K.USName, Flat);
            Add(Built->Abbrevs, E.Abbrev, Flat);
            Add(Built->AbbrevKeys, K.Abbrev, Flat);
            Add(Built->Plains, K.Plain, Flat);
            Add(Built->Folded, K.PlainFolded, Flat);
            Add(Built->Singulars, K.Singular, Flat);
            Add(Built->Singulars, K.USSingular, Flat);
            Add(Built->Undegreed, K.Undegreed, Flat);
            Add(Built->Bares, K.Bare, Flat);
            Add(Built->Bares, K.USBare, Flat);
        }
        FIndex = std::move(Built);
    }
    return *FIndex;
}

template <typename TVisit> void TQORUnitMatcher::ForEachUnit(TVisit Visit) const {
    const int First = FMeasurement ? *FMeasurement : 0;
    const int Last = FMeasurement ? *FMeasurement : QORMeasurementCount - 1;
    for (int M = First; M <= Last; ++M) {
        const int Count = NoUnits(M);
        const std::size_t Flat = FFirstUnit[static_cast<std::size_t>(M)];
        for (int U = 0; U < Count; ++U) {
            Visit(TQORUnitRef{static_cast<TQORMeasurement>(M), U}, Flat + static_cast<std::size_t>(U));
        }
    }
}

// The answers of texts read before: a search box asks again on every key, a quantity repeats its units.
struct TQORUnitMatcher::TCache {
    static constexpr std::size_t MaxTexts = 4096;
    std::unordered_map<std::string, std::vector<TRanked>> Answers;
};

void TQORUnitMatcher::SetMeasurement(std::optional<TQORMeasurement> Measurement) {
    FMeasurement = Measurement;
    FCache.reset();
}

std::vector<TQORUnitMatcher::TRanked> TQORUnitMatcher::Ranked(std::string_view Text,
                                                              TMatchScope Scope) const {
    if (FCache == nullptr) {
        FCache = std::make_unique<TCache>();
    }
    std::string Key(1, static_cast<char>('0' + static_cast<int>(Scope)));
    Key.append(QORTrimmed(Text));
    if (const auto Known = FCache->Answers.find(Key); Known != FCache->Answers.end()) {
        return Known->second;
    }
    if (FCache->Answers.size() >= TCache::MaxTexts) {
        FCache->Answers.clear();
    }
    std::vector<TRanked> Found = Rank(TTyped(Text), Scope);
    FCache->Answers.emplace(std::move(Key), Found);
    return Found;
}

std::vector<TQORUnitMatcher::TRanked> TQORUnitMatcher::Rank(TTyped Typed, TMatchScope Scope) const {
    std::vector<TRanked> Whole;
    if (Typed.Key.empty()) {
        return Whole;
    }
    if (Scope != TMatchScope::Literal) {
        Typed.MakePlainForms();
    }
    const TIndex& Found = Index();
    const bool NamesOnly = Scope == TMatchScope::WholeNames;
    // Each unit once, at the best rank it is found by.
    const auto Note = [&](const TIndex::TMap& Map, const std::string& Form, int Rank, bool Symbol) {
        if (Form.empty()) {
            return;
        }
        const auto Units = Map.find(Form);
        if (Units == Map.end()) {
            return;
        }
        for (const std::uint32_t Flat : Units->second) {
            const TQORUnitRef Unit = FRefs[Flat];
            if ((FMeasurement && Unit.Measurement != *FMeasurement) ||
                (NamesOnly && (Rank == rkAbbrev || Rank == rkAbbrevCase) &&
                 Entry(Unit).Abbrev.find(' ') == std::string_view::npos)) {
                // Words side by side read as one abbreviation only where it has its blank there ("fl oz",
                // not "N m" as nm).
                continue;
            }
            const auto Known =
                std::find_if(Whole.begin(), Whole.end(), [&](const TRanked& R) { return R.Ref == Unit; });
            if (Known == Whole.end()) {
                Whole.push_back({Unit, Rank, Flat, Symbol});
            } else {
                Known->Rank = std::min(Known->Rank, Rank);
                Known->Symbol = Known->Symbol || Symbol;
            }
        }
    };
    const std::string Text(Typed.Text);
    Note(Found.Names, Text, rkName, false);
    Note(Found.NameKeys, Typed.Key, rkNameCase, false);
    Note(Found.Abbrevs, Text, rkAbbrev, false);
    Note(Found.AbbrevKeys, Typed.Key, rkAbbrevCase, false);
    if (Scope != TMatchScope::Literal) {
        if (!NamesOnly) {
            for (const std::string& Form : Typed.Plains) {
                Note(Found.Plains, Form, rkPlainAbbrev, false);
                Note(Found.Undegreed, Form, rkPlainAbbrev, true);
            }
            for (const std::string& Form : Typed.Folded) {
                Note(Found.Folded, Form, rkPlain, false);
            }
        }
        Note(Found.Singulars, Typed.Singular, rkPlain, false);
        Note(Found.Bares, Typed.Singular, rkBare, false);
    }
    if (!Whole.empty() || Scope != TMatchScope::Any) {
        // In catalogue order, as the candidates are listed.
        std::sort(Whole.begin(), Whole.end(),
                  [](const TRanked& A, const TRanked& B) { return A.Flat < B.Flat; });
        return Whole;
    }
    // Parts of names count only when nothing matches whole.
    ForEachUnit([&](TQORUnitRef Unit, std::size_t Flat) {
        const TKeys& K = Keys(Flat);
        if (Contains(K.Name, Typed.Key) || Contains(K.USName, Typed.Key)) {
            Whole.push_back({Unit, rkPart, static_cast<std::uint32_t>(Flat)});
        }
    });
    return Whole;
}

bool TQORUnitMatcher::SameConversion(TQORUnitRef A, TQORUnitRef B) const {
    const TQORUnitRow* RowA = Entry(A).Row;
    const TQORUnitRow* RowB = Entry(B).Row;
    if (RowA == nullptr || RowB == nullptr) {
        return false;
    }
    // Units whose size is data (currencies) are alike only with themselves, whatever their rows say.
    if (RowA->Factor == QORDataFactor || RowB->Factor == QORDataFactor) {
        return RowA == RowB;
    }
    return RowA->Factor == RowB->Factor && RowA->Offset == RowB->Offset && RowA->Rule == RowB->Rule;
}

TQORUnitMatch TQORUnitMatcher::Resolve(std::span<const TRanked> Found) const {
    TQORUnitMatch Result;
    for (const TRanked& R : Found) {
        Result.Candidates.push_back(R.Ref);
    }
    if (Found.empty()) {
        return Result;
    }
    Result.Status = emsFound;
    const TQORUnitRef First = Found.front().Ref;
    const bool OneMeasurement = std::all_of(
        Found.begin(), Found.end(), [&](const TRanked& R) { return R.Ref.Measurement == First.Measurement; });
    const bool OneSize = std::all_of(Found.begin(), Found.end(),
                                     [&](const TRanked& R) { return SameConversion(R.Ref, First); });
    if (Found.size() == 1 || (OneMeasurement && OneSize)) {
        Result.Candidates.resize(1);
        return Result;
    }
    if (OneMeasurement) {
        // The unqualified unit that the others qualify: Feet before Feet (US Survey) and Roman Feet.
        std::size_t Best = Found.size();
        bool Tie = false;
        for (std::size_t I = 0; I < Found.size(); ++I) {
            const std::string_view Name = Entry(Found[I].Ref).Name;
            if (Name.find('(') != std::string_view::npos) {
                continue;
            }
            const std::size_t BestWords = Best < Found.size() ? Words(Entry(Found[Best].Ref).Name) : 0;
            if (Best == Found.size() || Words(Name) < BestWords) {
                Best = I;
                Tie = false;
            } else if (Words(Name) == BestWords) {
                Tie = true;
            }
        }
        if (Best < Found.size() && !Tie) {
            Result.Candidates = {Found[Best].Ref};
            return Result;
        }
    }
    Result.Status = emsAmbiguous;
    return Result;
}

namespace {

// The entries of the best rank.
template <typename TRankedList> TRankedList Best(const TRankedList& List) {
    TRankedList Result;
    for (const auto& R : List) {
        if (!Result.empty() && R.Rank < Result.front().Rank) {
            Result.clear();
        }
        if (Result.empty() || R.Rank == Result.front().Rank) {
            Result.push_back(R);
        }
    }
    return Result;
}

} // namespace

TQORUnitMatch TQORUnitMatcher::Match(std::string_view Text) const {
    std::vector<TRanked> Found = Ranked(Text, TMatchScope::Literal);
    if (Found.empty()) {
        Found = Ranked(Text, TMatchScope::Any);
    }
    return Resolve(Best(Found));
}

TQORPairMatch TQORUnitMatcher::MatchPair(std::string_view From, std::string_view To, bool WholeOnly) const {
    // Literal matches first: when they give a pair, nothing plainer can beat it.
    std::vector<TRanked> Froms = Ranked(From, TMatchScope::Literal);
    std::vector<TRanked> Tos = Ranked(To, TMatchScope::Literal);
    const auto Common = [&] {
        return std::any_of(Froms.begin(), Froms.end(), [&](const TRanked& F) {
            return std::any_of(Tos.begin(), Tos.end(),
                               [&](const TRanked& T) { return F.Ref.Measurement == T.Ref.Measurement; });
        });
    };
    if (!Common()) {
        const TMatchScope Scope = WholeOnly ? TMatchScope::Whole : TMatchScope::Any;
        Froms = Ranked(From, Scope);
        Tos = Ranked(To, Scope);
    }
    if (Froms.empty()) {
        return {.Problem = eppUnknownFrom};
    }
    if (Tos.empty()) {
        return {.Problem = eppUnknownTo};
    }
    // Each side's best matches within each measurement, and the measurements where the pair matches best.
    std::map<int, std::pair<std::vector<TRanked>, std::vector<TRanked>>> ByMeasurement;
    for (const TRanked& F : Froms) {
        ByMeasurement[F.Ref.Measurement].first.push_back(F);
    }
    for (const TRanked& T : Tos) {
        ByMeasurement[T.Ref.Measurement].second.push_back(T);
    }
    std::pair<int, int> BestScore{3, 0};
    std::vector<TRanked> BestFroms;
    std::vector<TRanked> BestTos;
    for (auto& [Measurement, Sides] : ByMeasurement) {
        if (Sides.first.empty() || Sides.second.empty()) {
            continue;
        }
        const std::vector<TRanked> F = Best(Sides.first);
        const std::vector<TRanked> T = Best(Sides.second);
        const std::pair<int, int> Score{std::max(Tier(F.front().Rank), Tier(T.front().Rank)),
                                        F.front().Rank + T.front().Rank};
        if (Score < BestScore) {
            BestScore = Score;
            BestFroms.clear();
            BestTos.clear();
        }
        if (Score == BestScore) {
            BestFroms.insert(BestFroms.end(), F.begin(), F.end());
            BestTos.insert(BestTos.end(), T.begin(), T.end());
        }
    }
    if (BestFroms.empty()) {
        return {.Problem = eppNoCommonMeasurement};
    }
    return PairOf(BestFroms, BestTos);
}

TQORPairMatch TQORUnitMatcher::PairOf(std::span<const TRanked> Froms, std::span<const TRanked> Tos) const {
    const TQORUnitMatch FromMatch = Resolve(Froms);
    const TQORUnitMatch ToMatch = Resolve(Tos);
    TQORPairMatch Result{.From = FromMatch.Candidates.front(), .To = ToMatch.Candidates.front()};
    if (FromMatch.Status == emsAmbiguous) {
        Result.Problem = eppAmbiguousFrom;
        Result.Candidates = FromMatch.Candidates;
    } else if (ToMatch.Status == emsAmbiguous) {
        Result.Problem = eppAmbiguousTo;
        Result.Candidates = ToMatch.Candidates;
    }
    return Result;
}

std::optional<TQORUnitRef> TQORUnitMatcher::GeneralSymbol(std::string_view Text) const {
    for (const TGeneralSymbol& Symbol : GeneralSymbols) {
        if (Symbol.Text == Text && (!FMeasurement || *FMeasurement == Symbol.Measurement)) {
            return TQORUnitRef{Symbol.Measurement, Symbol.Unit};
        }
    }
    return std::nullopt;
}

TQORUnitMatch TQORUnitMatcher::MatchInExpression(std::string_view Text) const {
    const std::string_view Trimmed = QORTrimmed(Text);
    if (const std::optional<TQORUnitRef> Symbol = GeneralSymbol(Trimmed)) {
        return {.Status = emsFound, .Candidates = {*Symbol}};
    }
    if (std::any_of(Trimmed.begin(), Trimmed.end(), QORIsBlank)) {
        return Resolve(Best(Ranked(Trimmed, TMatchScope::WholeNames)));
    }
    std::vector<TRanked> Found = Ranked(Trimmed, TMatchScope::Literal);
    if (Found.empty()) {
        Found = Ranked(Trimmed, TMatchScope::Whole);
    }
    return Resolve(Best(Found));
}

std::vector<TQORPairMatch> TQORUnitMatcher::MatchPairs(std::string_view From, std::string_view To) const {
    const auto Side = [&](std::string_view Text) {
        std::vector<TRanked> Found = Ranked(Text, TMatchScope::Whole);
        // A symbol in general use is that unit in its measurement ("MJ" the megajoule, not the millijoule).
        if (const std::optional<TQORUnitRef> Symbol = GeneralSymbol(QORTrimmed(Text))) {
            std::erase_if(Found, [&](const TRanked& R) { return R.Ref.Measurement == Symbol->Measurement; });
            const auto Flat =
                static_cast<std::uint32_t>(FFirstUnit[static_cast<std::size_t>(Symbol->Measurement)] +
                                           static_cast<std::size_t>(Symbol->Unit));
            Found.push_back({*Symbol, rkAbbrev, Flat, true});
        }
        return Found;
    };
    const std::vector<TRanked> Froms = Side(From);
    const std::vector<TRanked> Tos = Side(To);
    std::map<int, std::pair<std::vector<TRanked>, std::vector<TRanked>>> ByMeasurement;
    for (const TRanked& F : Froms) {
        ByMeasurement[F.Ref.Measurement].first.push_back(F);
    }
    for (const TRanked& T : Tos) {
        ByMeasurement[T.Ref.Measurement].second.push_back(T);
    }
    struct TReading {
        std::tuple<int, int, int, int> Score; // fewer symbols' absence, tier, ranks, measurement: lower first
        TQORPairMatch Match;
    };
    std::vector<TReading> Readings;
    for (const auto& [Measurement, Sides] : ByMeasurement) {
        if (Sides.first.empty() || Sides.second.empty()) {
            continue;
        }
        const std::vector<TRanked> F = Best(Sides.first);
        const std::vector<TRanked> T = Best(Sides.second);
        const auto Symbolic = [](const std::vector<TRanked>& Side) {
            return std::any_of(Side.begin(), Side.end(), [](const TRanked& R) { return R.Symbol; }) ? 1 : 0;
        };
        TQORPairMatch Match = PairOf(F, T);
        Readings.push_back(
            {{2 - Symbolic(F) - Symbolic(T), std::max(Tier(F.front().Rank), Tier(T.front().Rank)),
              F.front().Rank + T.front().Rank, Measurement},
             std::move(Match)});
    }
    std::sort(Readings.begin(), Readings.end(),
              [](const TReading& A, const TReading& B) { return A.Score < B.Score; });
    std::vector<TQORPairMatch> Result;
    for (TReading& Reading : Readings) {
        Result.push_back(std::move(Reading.Match));
    }
    return Result;
}

std::vector<TQORUnitRef> TQORUnitMatcher::Nearest(std::string_view Text, std::size_t Count) const {
    const std::string Typed = Key(QORTrimmed(Text));
    if (Typed.empty() || Count == 0) {
        return {};
    }
    // A letter or two apart, as a slip of the keyboard leaves a name: one in a short text.
    const std::size_t Allowed = Typed.size() <= 4 ? 1 : 2;
    std::vector<std::pair<std::size_t, std::size_t>> Found; // distance, unit
    ForEachUnit([&](TQORUnitRef, std::size_t Flat) {
        const TKeys& K = Keys(Flat);
        std::size_t Nearest = Allowed + 1;
        for (const std::string* Form : {&K.Abbrev, &K.Name, &K.USName, &K.Singular}) {
            if (!Form->empty() && Form->size() + Allowed >= Typed.size() &&
                Form->size() <= Typed.size() + Allowed) {
                Nearest = std::min(Nearest, EditDistance(Typed, *Form));
            }
        }
        if (Nearest <= Allowed) {
            Found.emplace_back(Nearest, Flat);
        }
    });
    std::stable_sort(Found.begin(), Found.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    // One unit for each text: "ft" once, not for every unit written so.
    std::vector<TQORUnitRef> Result;
    std::vector<std::string_view> Texts;
    for (std::size_t I = 0; I < Found.size() && Result.size() < Count; ++I) {
        const TEntry E = Entry(FRefs[Found[I].second]);
        const std::string_view Text = E.Abbrev.empty() ? E.Name : E.Abbrev;
        if (std::find(Texts.begin(), Texts.end(), Text) == Texts.end()) {
            Texts.push_back(Text);
            Result.push_back(FRefs[Found[I].second]);
        }
    }
    return Result;
}

std::optional<std::vector<TQORUnitRef>> TQORUnitMatcher::Search(std::string_view Text) const {
    if (!QORIsValidUtf8(Text)) {
        return std::nullopt;
    }
    const std::string Typed = Key(QORTrimmed(Text));
    std::vector<TQORUnitRef> Found;
    ForEachUnit([&](TQORUnitRef Unit, std::size_t Flat) {
        const TKeys& K = Keys(Flat);
        if (Contains(K.Name, Typed) || Contains(K.USName, Typed) || Contains(K.Abbrev, Typed)) {
            Found.push_back(Unit);
        }
    });
    return Found;
}

TQORMeasurementMatch TQORUnitMatcher::MatchMeasurement(std::string_view Text) const {
    const std::string_view Typed = QORTrimmed(Text);
    int Number = -1;
    const auto Read = std::from_chars(Typed.data(), Typed.data() + Typed.size(), Number);
    if (Read.ec == std::errc() && Read.ptr == Typed.data() + Typed.size() && Number >= 0 &&
        Number < QORMeasurementCount) {
        return {.Status = emsFound, .Candidates = {static_cast<TQORMeasurement>(Number)}};
    }
    const std::string TypedKey = Key(Typed);
    std::vector<TQORMeasurement> Exact;
    std::vector<TQORMeasurement> Partial;
    for (int M = 0; M < QORMeasurementCount; ++M) {
        const auto Measurement = static_cast<TQORMeasurement>(M);
        const std::string Int = Key(FConverter.GetMeasurementName(Measurement, elEnglishInt));
        const std::string US = Key(FConverter.GetMeasurementName(Measurement, elEnglishUS));
        if (!TypedKey.empty() && (TypedKey == Int || TypedKey == US)) {
            Exact.push_back(Measurement);
        } else if (Contains(Int, TypedKey) || Contains(US, TypedKey)) {
            Partial.push_back(Measurement);
        }
    }
    std::vector<TQORMeasurement>& Found = Exact.empty() ? Partial : Exact;
    const TQORMatchStatus Status = Found.empty() ? emsUnknown : Found.size() == 1 ? emsFound : emsAmbiguous;
    return {.Status = Status, .Candidates = std::move(Found)};
}

// ---------------------------------------------------------------------------------------------------------

std::vector<std::string> QORWords(std::string_view Text) {
    std::vector<std::string> Result;
    std::size_t Start = 0;
    while (Start <= Text.size()) {
        std::size_t End = Text.find(' ', Start);
        if (End == std::string_view::npos) {
            End = Text.size();
        }
        if (End > Start) {
            Result.emplace_back(Text.substr(Start, End - Start));
        }
        Start = End + 1;
    }
    return Result;
}

namespace {

std::string Joined(std::span<const std::string> Words) {
    std::string Text;
    for (const std::string& Word : Words) {
        Text.append(Text.empty() ? "" : " ").append(Word);
    }
    return Text;
}

bool IsConnector(std::string_view Word) {
    constexpr std::array<std::string_view, 6> Connectors{"in", "to", "into", "as", "=", "->"};
    return std::find(Connectors.begin(), Connectors.end(), Key(Word)) != Connectors.end();
}

} // namespace

TQORConversionSplit QORSplitConversion(const TQORUnitMatcher& Matcher, std::span<const std::string> Words,
                                       const TQORValueReads& ValueReads) {
    if (Words.size() < 3) {
        return {};
    }
    if (Words.size() == 3) {
        return {.Status = essFound, .Text = {Words[0], Words[1], Words[2]}};
    }
    for (const bool WholeOnly : {true, false}) {
        std::vector<TQORConversionText> Found;
        const auto Try = [&](std::size_t ValueEnd, std::size_t FromEnd, std::size_t ToStart) {
            TQORConversionText Text{Joined(Words.first(ValueEnd)),
                                    Joined(Words.subspan(ValueEnd, FromEnd - ValueEnd)),
                                    Joined(Words.subspan(ToStart))};
            if (std::find(Found.begin(), Found.end(), Text) != Found.end()) {
                return;
            }
            const TQORPairMatch Pair = Matcher.MatchPair(Text.From, Text.To, WholeOnly);
            const bool Units =
                Pair.Problem == eppNone || Pair.Problem == eppAmbiguousFrom || Pair.Problem == eppAmbiguousTo;
            if (Units && ValueReads(Pair.From, Text.Value)) {
                Found.push_back(std::move(Text));
            }
        };
        for (std::size_t I = 1; I + 1 < Words.size(); ++I) {
            for (std::size_t J = I + 1; J < Words.size(); ++J) {
                Try(I, J, J);
                if (IsConnector(Words[J]) && J + 1 < Words.size()) {
                    Try(I, J, J + 1);
                }
            }
        }
        if (Found.size() == 1) {
            return {.Status = essFound, .Text = std::move(Found.front())};
        }
        if (Found.size() > 1) {
            return {.Status = essSeveral};
        }
    }
    return {};
}

} // namespace qor
