/*
 * Builds the quick search's readers on first use and decides what a typed text means.
 * TQuantityReaders creates the quantity reader once, and the conversion reader once on top of it,
 * but refreshes the number marks and the read options on every call, so Conversions always goes
 * through Quantities first. QuickFind tries a conversion reading first, then a unit the text
 * names, then a search of unit texts capped at QuickFindMaxCandidates. The text helpers turn units
 * and readings into the lines the search lists.
 */
#include "General.QuickFind.h"

#include "General.Conversions.h"
#include "QOR.Formatters.Components.h"
#include "QOR.Formatters.Numeric.h"
#include "QOR.Text.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.UICtrls.EditRules.h"

#include <cmath>

namespace revizu {

TQuantityReaders::TQuantityReaders(const qor::TQORUnitConversion& Converter, qor::TQORCalculator& Calculator)
    : FConverter(Converter), FCalculator(Calculator), FMatcher(Converter) {}

TQuantityReaders::~TQuantityReaders() = default;

const qor::TQORQuantityReader& TQuantityReaders::Quantities(std::span<const qor::TQORNameChoice> Choices,
                                                            bool Intervals) {
    // The marks of the number display may have changed since the last reading.
    FSettings = FConverter.Formatter() != nullptr ? FConverter.Formatter()->FormatSettingsRecord()
                                                  : qor::ProcessFormatSettings();
    // Built on the first call only; later calls reuse it and only replace its options below.
    if (FQuantities == nullptr)
        FQuantities = std::make_unique<qor::TQORQuantityReader>(FConverter, FMatcher, FSettings);
    qor::TQORReadOptions Options;
    // Functions are evaluated by the calculator's engine when the reader calls them, in the angle
    // mode passed in; a name the engine gives no evaluation for yields a default-constructed
    // result rather than one with Known set.
    Options.Functions = [this](std::string_view Name, long double X, bool Radians) {
        const std::optional<qor::TQOREvaluation> Evaluation =
            FCalculator.CalcEngine()->EvaluateFunction(Name, X, Radians);
        return Evaluation ? qor::TQORFunctionResult{.Known = true,
                                                    .Value = Evaluation->Value,
                                                    .Error = Evaluation->ErrorText}
                          : qor::TQORFunctionResult{};
    };
    Options.Intervals = Intervals;
    Options.Choices = Choices;
    FQuantities->SetOptions(Options);
    return *FQuantities;
}

const qor::TQORConversionReader& TQuantityReaders::Conversions(std::span<const qor::TQORNameChoice> Choices,
                                                               bool Intervals) {
    // Called on every call, even when the conversion reader already exists, so the number marks,
    // choices and intervals it reads with are current.
    const qor::TQORQuantityReader& Reader = Quantities(Choices, Intervals);
    if (FConversions == nullptr) {
        // A pair's value is read as the from field reads it in that unit.
        FConversions = std::make_unique<qor::TQORConversionReader>(Reader, [this](qor::TQORUnitRef Unit,
                                                                                  std::string_view Text) {
            // A fresh conversion state for each value read, set to the measurement before the
            // unit, since the unit number belongs to that measurement; the text is then read as
            // the from field would read it.
            TConversionState State(FConverter, FCalculator);
            State.SetMeasurement(Unit.Measurement);
            State.SetFromUnit(Unit.Unit);
            const std::optional<double> Value = State.ValueOf(Text);
            return Value ? qor::TQORValueRead{.Value = *Value}
                         : qor::TQORValueRead{.Error =
                                                  "\"" + std::string(Text) + "\" does not read as a value"};
        });
    }
    return *FConversions;
}

TQuickFind QuickFind(TQuantityReaders& Readers, std::string_view Text,
                     std::span<const qor::TQORNameChoice> Choices) {
    // Trimmed at both ends; an empty or blank text gives qfNothing.
    const std::string Trimmed = qor::QORTrimEditText(Text, true, true);
    if (Trimmed.empty())
        return {};
    const qor::TQORConversionQuery Query = Readers.Conversions(Choices).Read(Trimmed);
    // Exactly one reading is the conversion; several mean the text fits several measurements, and
    // all are offered.
    if (Query.Readings.size() == 1)
        return {.Kind = qfConversion, .Readings = Query.Readings};
    if (Query.Readings.size() > 1)
        return {.Kind = qfReadings, .Readings = Query.Readings};
    // A unit's own name that reads as no conversion ("Sun to Mars" is a distance) is that unit.
    const qor::TQORUnitMatcher& Matcher = Readers.Matcher();
    const qor::TQORUnitMatch Match = Matcher.Match(Trimmed);
    // The text counts as naming a unit when the matcher finds exactly one, or finds several and
    // the text holds no digit; the same ambiguous status on a text with a digit does not count.
    const bool Named =
        Match.Status == qor::emsFound ||
        (Match.Status == qor::emsAmbiguous && Trimmed.find_first_of("0123456789") == std::string::npos);
    // Only for a text that names no unit: an ambiguous unit inside a conversion asks the user to
    // choose, and a text the reader did not leave undivided is refused with the reader's message.
    if (!Named && Query.Error.Status == qor::ersAmbiguousUnit)
        return {.Kind = qfChoose, .Name = Query.Error.Name, .Candidates = Query.Error.Candidates};
    if (!Named && !Query.Undivided)
        return {.Kind = qfRefused, .Message = Query.Error.Message};
    if (Match.Status == qor::emsFound)
        return {.Kind = qfUnit, .From = Match.Candidates.front()};
    // Ambiguous names list their own matches; otherwise the units whose texts contain the text,
    // and none when Search gives no value.
    std::vector<qor::TQORUnitRef> Candidates =
        Match.Status == qor::emsAmbiguous ? Match.Candidates
                                          : Matcher.Search(Trimmed).value_or(std::vector<qor::TQORUnitRef>{});
    if (Candidates.empty())
        return {};
    // A search with 30 hits keeps the first 12.
    if (Candidates.size() > QuickFindMaxCandidates)
        Candidates.resize(QuickFindMaxCandidates);
    // A single remaining candidate is returned as the unit itself rather than a list of one.
    if (Candidates.size() == 1)
        return {.Kind = qfUnit, .From = Candidates.front()};
    return {.Kind = qfCandidates, .Candidates = std::move(Candidates)};
}

std::string QuickFindUnitText(const qor::TQORUnitConversion& Converter, qor::TQORUnitRef Unit) {
    return Converter.ConversionClass(Unit.Measurement)->UnitName(Unit.Unit) + " (" +
           Converter.GetMeasurementName(Unit.Measurement) + ")";
}

std::string QuickFindReadingText(const qor::TQORUnitConversion& Converter,
                                 const qor::TQORConversionReading& Reading) {
    const std::string Answer = QuickAnswerText(Converter, Reading);
    // The target measurement's name prefixes the line only when the reading has a To unit;
    // otherwise the answer stands alone.
    return Reading.To ? Converter.GetMeasurementName(Reading.To->Measurement) + ": " + Answer : Answer;
}

std::string QuickAnswerText(const qor::TQORUnitConversion& Converter,
                            const qor::TQORConversionReading& Reading) {
    const auto Result = static_cast<double>(Reading.Result);
    std::string Line = Reading.Quantity;
    // The from unit's name is added only for a pair reading that has a from unit.
    if (Reading.Pair && Reading.From)
        Line += " " + Converter.UnitText(Reading.From->Measurement, Reading.From->Unit, qor::utfName);
    // Without a To unit the result is a plain number, formatted by the converter's formatter when
    // there is one, else with the process's format settings, followed by the reading's Target
    // text.
    if (!Reading.To) {
        const std::string Number = Converter.Formatter() != nullptr
                                       ? Converter.Formatter()->DoubleToStr(Result)
                                       : qor::FloatToGroupedStr(qor::ProcessFormatSettings(), 4, {}, Result);
        return Line + " = " + Number + " " + Reading.Target;
    }
    // With a To unit, the value is formatted for that unit and followed by its name.
    return Line + " = " + Converter.ValueToStr(Reading.To->Measurement, Reading.To->Unit, Result) + " " +
           Converter.UnitText(Reading.To->Measurement, Reading.To->Unit, qor::utfName);
}

} // namespace revizu
