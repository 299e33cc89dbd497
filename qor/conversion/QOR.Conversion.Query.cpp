#include "QOR.Conversion.Query.h"

#include "QOR.Conversion.Components.h"
#include "QOR.Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qor {

namespace {

struct TDivision {
    std::string_view Quantity;
    std::string_view Target;
};

// The words that stand between a quantity and its target, and the marks that do wherever they stand.
constexpr std::array<std::string_view, 4> ConnectorWords{"in", "to", "into", "as"};
constexpr std::array<std::string_view, 3> ConnectorMarks{"->", "→", "="};

struct TWordSpan {
    std::size_t Begin;
    std::size_t End;
};

std::vector<TWordSpan> WordSpans(std::string_view Text) {
    std::vector<TWordSpan> Words;
    std::size_t I = 0;
    while (I < Text.size()) {
        while (I < Text.size() && QORIsBlank(Text[I])) {
            ++I;
        }
        const std::size_t Begin = I;
        while (I < Text.size() && !QORIsBlank(Text[I])) {
            ++I;
        }
        if (I > Begin) {
            Words.push_back({Begin, I});
        }
    }
    return Words;
}

// Divisions at connectors, the last first: "5 ft 3 in in cm" is 5 ft 3 in, in cm.
std::vector<TDivision> ConnectorDivisions(std::string_view Text) {
    std::vector<TDivision> Found;
    for (const TWordSpan& Word : WordSpans(Text)) {
        const std::string_view W = Text.substr(Word.Begin, Word.End - Word.Begin);
        if (std::any_of(ConnectorWords.begin(), ConnectorWords.end(),
                        [W](std::string_view C) { return QORSameTextNoCase(W, C); })) {
            Found.push_back({Text.substr(0, Word.Begin), Text.substr(Word.End)});
        }
    }
    for (const std::string_view Mark : ConnectorMarks) {
        for (std::size_t At = Text.find(Mark); At != std::string_view::npos; At = Text.find(Mark, At + 1)) {
            Found.push_back({Text.substr(0, At), Text.substr(At + Mark.size())});
        }
    }
    std::sort(Found.begin(), Found.end(),
              [](const TDivision& A, const TDivision& B) { return A.Quantity.size() > B.Quantity.size(); });
    std::erase_if(Found, [](const TDivision& D) {
        return QORTrimmed(D.Quantity).empty() || QORTrimmed(D.Target).empty();
    });
    // Each division is read whole: a text of many connectors is read at its last few.
    constexpr std::size_t MaxDivisions = 8;
    if (Found.size() > MaxDivisions) {
        Found.resize(MaxDivisions);
    }
    return Found;
}

// How useful an error is to the user, most first: a choice to make, a value that does not read in units
// that fit, then a wrong kind, then the rest.
int ErrorWeight(const TQORConversionQuery& Query) {
    if (Query.ValueRefused) {
        return 1;
    }
    switch (Query.Error.Status) {
    case ersAmbiguousUnit:
        return 0;
    case ersDimensions:
        return 2;
    case ersNotPlainFactor:
        return 3;
    case ersMath:
        return 4;
    case ersUnknownUnit:
        return 5;
    default:
        return 6;
    }
}

bool SameReading(const TQORConversionReading& A, const TQORConversionReading& B) {
    return A.From == B.From && A.To == B.To &&
           std::fabs(A.Result - B.Result) <= 1e-12L * std::max(std::fabs(A.Result), std::fabs(B.Result));
}

std::string Joined(std::string_view Quantity, std::string_view Target) {
    return std::string(QORTrimmed(Quantity)) + " in " + std::string(QORTrimmed(Target));
}

} // namespace

TQORConversionReader::TQORConversionReader(const TQORQuantityReader& Reader, TQORValueReader Values)
    : FReader(Reader), FValues(std::move(Values)) {}

TQORConversionQuery TQORConversionReader::Read(std::string_view Text) const {
    const std::string_view Trimmed = QORTrimmed(Text);
    TQORConversionQuery Best;
    Best.Undivided = true;
    Best.Error = {.Status = ersSyntax,
                  .Message = "a conversion needs a quantity and what to convert it into"};
    const auto Keep = [&Best](TQORConversionQuery&& Query) {
        if (ErrorWeight(Query) < ErrorWeight(Best)) {
            Best = std::move(Query);
        }
    };
    for (const TDivision& Division : ConnectorDivisions(Trimmed)) {
        TQORConversionQuery Query = ReadDivided(Division.Quantity, Division.Target, true);
        if (!Query.Readings.empty()) {
            return Query;
        }
        Keep(std::move(Query));
    }
    // No connector that gives a reading: any two words may divide ("2 square feet square metres").
    const std::vector<TWordSpan> Words = WordSpans(Trimmed);
    TQORConversionQuery Found;
    // Every division is read whole: a long text of words, which no conversion without "in" is, is not tried.
    constexpr std::size_t MaxDividedWords = 16;
    for (std::size_t J = 1; J < Words.size() && Words.size() <= MaxDividedWords; ++J) {
        const std::string_view Quantity = Trimmed.substr(0, Words[J].Begin);
        // Without "in" a quantity has a number: "nautical mile" is a unit's name, not a conversion.
        if (std::none_of(Quantity.begin(), Quantity.end(), QORIsDigit)) {
            continue;
        }
        // Reciprocals only where the user said what to convert into ("ft/in cm" is no pace).
        TQORConversionQuery Query = ReadDivided(Quantity, Trimmed.substr(Words[J].Begin), false);
        if (Query.Readings.empty()) {
            // A plain number before a unit is not a conversion of its own ("5 ft" names no target).
            if (FReader.NameStart(Quantity)) {
                Keep(std::move(Query));
            }
        } else if (Found.Readings.empty()) {
            Found = std::move(Query);
        } else if (!SameReading(Found.Readings.front(), Query.Readings.front())) {
            TQORConversionQuery Several;
            Several.Several = true;
            Several.Error = {.Status = ersSyntax,
                             .Message =
                                 "\"" + std::string(Trimmed) +
                                 "\" reads in more than one way: put \"in\" before what to convert into"};
            return Several;
        }
    }
    return Found.Readings.empty() ? Best : Found;
}

TQORConversionQuery TQORConversionReader::Read(std::string_view Quantity, std::string_view Target) const {
    return ReadDivided(Quantity, Target, true);
}

TQORConversionQuery TQORConversionReader::ReadDivided(std::string_view Quantity, std::string_view Target,
                                                      bool Reciprocal) const {
    TQORConversionQuery Query;
    if (!ReadPairs(Quantity, Target, Query)) {
        TQORConversionQuery Pairs = std::move(Query);
        Query = {};
        ReadQuantity(Quantity, Target, Reciprocal, Query);
        if (Query.Readings.empty() && Pairs.ValueRefused) {
            Query = std::move(Pairs);
        }
    }
    for (TQORConversionReading& Reading : Query.Readings) {
        if (!std::isfinite(Reading.Result)) {
            Query.Readings.clear();
            Query.Error = {.Status = ersMath,
                           .Message = "the result of " + Joined(Quantity, Target) + " is too large"};
            break;
        }
    }
    return Query;
}

bool TQORConversionReader::ReadPairs(std::string_view Quantity, std::string_view Target,
                                     TQORConversionQuery& Query) const {
    // The value ends where the first name starts ("2 * 3 kg"), or before the last words when the value
    // is a text of the unit's own ("5 ft 3 in" in feet/inches).
    const std::optional<std::size_t> NameStart = FReader.NameStart(Quantity);
    std::vector<std::size_t> Splits;
    if (NameStart) {
        Splits.push_back(*NameStart);
    }
    const std::vector<TWordSpan> Words = WordSpans(Quantity);
    // A composite unit's name has its parts apart by "/" ("ft/in", "h/min/s").
    for (std::size_t I = Words.size(); I > 1; --I) {
        if (Quantity.find('/', Words[I - 1].Begin) != std::string_view::npos &&
            std::find(Splits.begin(), Splits.end(), Words[I - 1].Begin) == Splits.end()) {
            Splits.push_back(Words[I - 1].Begin);
        }
    }
    TQORConversionQuery First;
    for (const std::size_t Split : Splits) {
        TQORConversionQuery Pair;
        const bool AtName = NameStart && Split == *NameStart;
        if (ReadPair(Quantity.substr(0, Split), Quantity.substr(Split), Target, !AtName, Pair)) {
            Query = std::move(Pair);
            return true;
        }
        if (AtName) {
            First = std::move(Pair);
        }
    }
    Query = std::move(First);
    return false;
}

bool TQORConversionReader::ReadPair(std::string_view ValuePart, std::string_view NamePart,
                                    std::string_view Target, bool CompositeOnly,
                                    TQORConversionQuery& Query) const {
    const std::string_view ValueText = QORTrimmed(ValuePart);
    const std::string_view Name = QORTrimmed(NamePart);
    const std::string_view TargetText = QORTrimmed(Target);
    if (ValueText.empty() || Name.empty()) {
        return false;
    }
    // A name the user chose a unit for stands for that unit: its full name, in its measurement.
    const TQORUnitConversion& Converter = FReader.Converter();
    std::string FromName(Name);
    std::string ToName(TargetText);
    std::optional<TQORMeasurement> Chosen;
    for (const TQORNameChoice& Choice : FReader.Options().Choices) {
        std::string* Side = Choice.Name == Name ? &FromName : Choice.Name == TargetText ? &ToName : nullptr;
        if (Side != nullptr) {
            *Side = Converter.ConversionClass(Choice.Unit.Measurement)
                        ->UnitNameIn(Choice.Unit.Unit, elEnglishInt);
            Chosen = Choice.Unit.Measurement;
        }
    }
    std::vector<TQORPairMatch> Pairs = FReader.Matcher().MatchPairs(FromName, ToName);
    // A value with names in it is a composite unit's text ("5 ft 3 in" in feet/inches); any other
    // quantity of several names is read as one.
    std::erase_if(Pairs, [&](const TQORPairMatch& Pair) {
        return (Chosen && Pair.From.Measurement != *Chosen) ||
               (CompositeOnly && !Converter.IsComposite(Pair.From.Measurement, Pair.From.Unit));
    });
    if (Pairs.empty()) {
        return false;
    }
    if (Pairs.front().Problem != eppNone) {
        const TQORPairMatch& Pair = Pairs.front();
        if (!ReadValue(Pair.From, ValueText).Value) {
            return false; // not a value: the text divides elsewhere
        }
        const std::string_view Ambiguous = Pair.Problem == eppAmbiguousFrom ? Name : TargetText;
        Query.Error = {.Status = ersAmbiguousUnit,
                       .Message = "\"" + std::string(Ambiguous) + "\" names " +
                                  std::to_string(Pair.Candidates.size()) +
                                  " units of different sizes: choose one",
                       .Name = std::string(Ambiguous),
                       .Candidates = Pair.Candidates};
        return true;
    }
    for (const TQORPairMatch& Pair : Pairs) {
        if (Pair.Problem != eppNone) {
            continue;
        }
        const TQORValueRead Value = ReadValue(Pair.From, ValueText);
        if (!Value.Value) {
            // The value may read in another reading's unit; a text whose value reads in none has no pair.
            if (Query.Readings.empty() && Query.Error.Status == ersOk) {
                Query.Error = {.Status = ersSyntax, .Message = Value.Error};
                Query.ValueRefused = true;
            }
            continue;
        }
        TQORConversionReading Reading{.Quantity = std::string(ValueText),
                                      .FromText = std::string(Name),
                                      .Target = std::string(TargetText),
                                      .Dimension =
                                          Converter.ConversionClass(Pair.From.Measurement)->Table().Dimension,
                                      .Pair = true,
                                      .From = Pair.From,
                                      .To = Pair.To,
                                      .Value = *Value.Value};
        try {
            const auto Convert = FReader.Options().Intervals ? &TQORUnitConversion::DoDifference
                                                             : &TQORUnitConversion::DoConversion;
            Reading.Result = (Converter.*Convert)(Pair.From.Measurement, Pair.From.Unit, Pair.To.Unit,
                                                  static_cast<double>(*Value.Value));
        } catch (const std::exception& Error) {
            Query.Readings.clear();
            Query.Error = {.Status = ersMath, .Message = Error.what()};
            return true;
        }
        Query.Readings.push_back(std::move(Reading));
    }
    if (Query.Readings.empty()) {
        return false;
    }
    Query.Error = {};
    Query.ValueRefused = false;
    return true;
}

TQORValueRead TQORConversionReader::ReadValue(TQORUnitRef Unit, std::string_view Text) const {
    if (FValues) {
        return FValues(Unit, Text);
    }
    const TQORQuantityRead Read = FReader.Read(Text);
    if (Read.Ok() && Read.Quantity && Read.Quantity->Dimension.Dimensionless()) {
        return {.Value = Read.Quantity->Value};
    }
    return {.Error = Read.Ok() ? "\"" + std::string(Text) + "\" is not a number" : Read.Error.Message};
}

void TQORConversionReader::ReadQuantity(std::string_view Quantity, std::string_view Target, bool Reciprocal,
                                        TQORConversionQuery& Query) const {
    const TQORQuantityRead Read = FReader.Read(Quantity);
    if (!Read.Ok()) {
        Query.Error = Read.Error;
        return;
    }
    const TQORTargetRead Into = FReader.ReadTarget(Target);
    if (!Into.Ok()) {
        Query.Error = Into.Error;
        return;
    }
    if (!Read.HasUnits && !Into.Scale.Dimension.Dimensionless()) {
        Query.Undivided = true;
        Query.Error = {.Status = ersSyntax,
                       .Message =
                           "\"" + std::string(QORTrimmed(Quantity)) +
                           "\" names no unit: a conversion needs a quantity with its units (5 ft in cm)"};
        return;
    }
    const TQORUnitConversion& Converter = FReader.Converter();
    TQORConversionReading Reading{.Quantity = std::string(QORTrimmed(Quantity)),
                                  .Target = std::string(QORTrimmed(Target))};
    TQORDimension TargetDimension = Into.Scale.Dimension;
    if (!Into.Units.empty()) {
        // Where measurements share a dimension, the target's unit decides; of one text's units, the one
        // of the quantity's measurement.
        Reading.To = Into.Units.front();
        for (const TQORUnitRef& Unit : Into.Units) {
            if (Read.FirstUnit && Unit.Measurement == Read.FirstUnit->Measurement) {
                Reading.To = Unit;
                break;
            }
        }
        const TQORMeasurement Measurement = Reading.To->Measurement;
        const TQORUnitTable& Table = Converter.ConversionClass(Measurement)->Table();
        TargetDimension = Table.Dimension;
        Reading.From = ShownFrom(Measurement, Read.FirstUnit);
        const auto Convert = FReader.Options().Intervals ? &TQORUnitConversion::DoDifference
                                                         : &TQORUnitConversion::DoConversion;
        try {
            if (Read.Whole && Read.Whole->Unit.Measurement == Measurement) {
                // One number in one unit of the target's measurement: the catalogue's own rule.
                Reading.Pair = true;
                Reading.From = Read.Whole->Unit;
                Reading.Value = Read.Whole->Value;
                Reading.Dimension = Table.Dimension;
                Reading.Result = (Converter.*Convert)(Measurement, Read.Whole->Unit.Unit, Reading.To->Unit,
                                                      static_cast<double>(Read.Whole->Value));
                Query.Readings.push_back(std::move(Reading));
                return;
            }
            if (!Read.Quantity) {
                Query.Error = {.Status = ersNotPlainFactor,
                               .Message = "cannot convert " + Reading.Quantity + " (" +
                                          FReader.KindOf(TargetDimension) + ") to " + Reading.Target + " (" +
                                          FReader.KindOf(Table.Dimension) + ")"};
                return;
            }
            Reading.Dimension = Read.Quantity->Dimension;
            if (Read.Quantity->Dimension == Table.Dimension) {
                TQORQuantityValue Unit;
                if (FReader.UnitQuantity(*Reading.To, Unit)) {
                    Reading.Result = Read.Quantity->Value / Unit.Value;
                } else {
                    // A scale, a reciprocal or a composite unit: from the held unit, by its rule.
                    const long double Held = Read.Quantity->Value / Table.HeldInSI;
                    Reading.Result = (Converter.*Convert)(Measurement, Table.Held, Reading.To->Unit,
                                                          static_cast<double>(Held));
                }
                Query.Readings.push_back(std::move(Reading));
                return;
            }
        } catch (const std::exception& Error) {
            Query.Error = {.Status = ersMath, .Message = Error.what()};
            return;
        }
    } else if (Read.Quantity && Read.Quantity->Dimension == Into.Scale.Dimension) {
        Reading.Dimension = Into.Scale.Dimension;
        Reading.Result = Read.Quantity->Value / Into.Scale.Value;
        Query.Readings.push_back(std::move(Reading));
        return;
    }
    if (!Read.Quantity) {
        Query.Error = {.Status = ersNotPlainFactor,
                       .Message = FReader.Read(Reading.Quantity + " + 0").Error.Message};
        return;
    }
    // A pace for a speed, litres per distance for distance per litre: the reciprocal, where a side is a
    // quotient that says so.
    TQORQuantityValue Scale = Into.Scale;
    if (Reading.To && !FReader.UnitQuantity(*Reading.To, Scale)) {
        Scale.Value = 0;
    }
    TQORDimension Inverse;
    if (Reciprocal && (Read.Quotient || Into.Quotient) && Scale.Value != 0 && Read.Quantity->Value != 0 &&
        dimensions::None.TryCombine(Read.Quantity->Dimension, -1, Inverse) && Inverse == TargetDimension) {
        Reading.Dimension = Read.Quantity->Dimension;
        Reading.Reciprocal = true;
        Reading.Result = 1 / (Read.Quantity->Value * Scale.Value);
        Query.Readings.push_back(std::move(Reading));
        return;
    }
    Query.Error = {.Status = ersDimensions,
                   .Message = "cannot convert " + Reading.Quantity + " (" +
                              FReader.KindOf(Read.Quantity->Dimension) + ") to " + Reading.Target + " (" +
                              FReader.KindOf(TargetDimension) + ")"};
}

TQORUnitRef TQORConversionReader::ShownFrom(TQORMeasurement Measurement,
                                            const std::optional<TQORUnitRef>& First) const {
    if (First && First->Measurement == Measurement) {
        return *First;
    }
    return QORMeasurementSIUnit(FReader.Converter(), Measurement);
}

} // namespace qor
