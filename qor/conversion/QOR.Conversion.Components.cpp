/*
 * Implements TQORUnitConversion, a component that owns one conversion object per measurement. The
 * constructor creates these from the catalogue, and they are indexed by measurement number. Most
 * methods check the measurement through Converter and then forward to that object, while language
 * and formatter changes are pushed down to every converter when they are set. The class also
 * formats values, including inch fractions, converts values and differences, and wraps the
 * composite parse and format calls for distance, mass, angle and time. Two free functions at the
 * end build the one-line text of a conversion.
 */
#include "QOR.Conversion.Components.h"

#include "QOR.Conversion.Catalogue.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Fractions.h"
#include "QOR.Conversion.Temperature.h"
#include "QOR.Formatters.Components.h"
#include "QOR.Formatters.Numeric.h"
#include "QOR.Resources.Conversion.Measurement.h"

#include <cmath>

namespace qor {

namespace {

// Composite ordinals within their measurements, in the order of their composite enumerations.
enum TQORCompositeOrdinal : int {
    // Ordinals count within their own measurement, so the same number repeats across measurements;
    // Mass uses 0 to 2 and Time uses 0 to 3, matching the catalogue's Composite counts of 3 and 4.
    ecoFeetInches = 0,
    ecoPoundsOunces = 0,
    ecoStonesPounds = 1,
    ecoStonesPoundsOunces = 2,
    ecoDegreesMinutes = 0,
    ecoDegreesMinutesSeconds = 1,
    ecoHoursMinutes = 0,
    ecoHoursMinutesSeconds = 1,
    ecoDaysHoursMinutesSeconds = 2,
    ecoMinutesSeconds = 3
};

// Takes a plain int so that DoConversion can test an unchecked number and return 0 instead of
// raising.
bool ValidMeasurement(int Measurement) {
    return Measurement >= 0 && Measurement < QORMeasurementCount;
}

} // namespace

// FConverters is filled in measurement order and M never leaves the valid range, so
// QORCreateConversion does not raise here. Later methods dereference the entries without null
// checks and rely on this fill.
TQORUnitConversion::TQORUnitConversion()
    : FLanguage(QORDefaultLanguage()), FMeasurements(std::make_unique<TQORMeasurementResources>()) {
    for (int M = 0; M < QORMeasurementCount; ++M) {
        FConverters[static_cast<size_t>(M)] = QORCreateConversion(static_cast<TQORMeasurement>(M));
    }
}

// The converters are released first, and then SetFormatter(nullptr) runs; its loop skips null
// entries, which is what allows it to run after the reset.
TQORUnitConversion::~TQORUnitConversion() {
    for (auto& Conversion : FConverters) {
        Conversion.reset();
    }
    FMeasurements.reset();
    SetFormatter(nullptr);
    Finalize();
}

void TQORUnitConversion::ComponentDestroyed(TComponent* Sender) {
    // The sender is compared with the notifier link, so only the destruction of the linked
    // formatter clears it.
    if (Sender != nullptr && Sender == FFormatterLink) {
        SetFormatter(nullptr);
    }
    TQORBaseComponent::ComponentDestroyed(Sender);
}

void TQORUnitConversion::SetLanguage(TQORLanguage Value) {
    // Nothing is pushed down when QORChangeLanguage returns false. Otherwise every converter
    // receives FLanguage as it stands after that call.
    if (!QORChangeLanguage(this, FLanguage, Value, OnLanguageChange)) {
        return;
    }
    for (auto& Conversion : FConverters) {
        Conversion->SetLanguage(FLanguage);
    }
}

void TQORUnitConversion::SetFormatter(TQORFormatter* Value) {
    // Assigning the same formatter again returns before the notifier link is switched.
    if (Value == FFormatter) {
        return;
    }
    FFormatter = Value;
    QORSwitchNotifier<TQORBaseComponent>(FFormatterLink, Value, this);
    // Converters receive the formatter's float formatter, or null when the formatter is cleared.
    TQORFloatFormatter* Float =
        FFormatter != nullptr ? FFormatter->FloatSettings()->FloatFormatter() : nullptr;
    for (auto& Conversion : FConverters) {
        // This null check matters during destruction, when the converters have already been reset.
        if (Conversion) {
            Conversion->SetFormatter(Float);
        }
    }
}

TQORBaseConversion& TQORUnitConversion::Converter(TQORMeasurement Measurement) const {
    // An out-of-range measurement raises the list index error before the array is touched.
    if (!ValidMeasurement(Measurement)) {
        RaiseListIndexError(Measurement);
    }
    return *FConverters[static_cast<size_t>(Measurement)];
}

// The pointer refers to an object this component owns; it stays valid only while the component
// lives, and the caller must not delete it.
TQORBaseConversion* TQORUnitConversion::ConversionClass(TQORMeasurement Measurement) const {
    return &Converter(Measurement);
}

TQORStringList TQORUnitConversion::GetMeasurementList() const {
    TQORStringList List;
    for (int M = 0; M < QORMeasurementCount; ++M) {
        // Each item pairs the measurement's name in the current language with its number.
        List.push_back({GetMeasurementName(static_cast<TQORMeasurement>(M)), M});
    }
    return List;
}

std::string TQORUnitConversion::GetMeasurementName(TQORMeasurement Measurement) const {
    return GetMeasurementName(Measurement, FLanguage);
}

std::string TQORUnitConversion::GetMeasurementName(TQORMeasurement Measurement, TQORLanguage Language) const {
    if (!ValidMeasurement(Measurement)) {
        RaiseListIndexError(Measurement);
    }
    return FMeasurements->GetName(Language, Measurement);
}

int TQORUnitConversion::GetNoUnits() const {
    int Count = 0;
    for (const auto& Conversion : FConverters) {
        // Sums NoUnits across all 39 converters.
        Count += Conversion->NoUnits();
    }
    return Count;
}

int TQORUnitConversion::GetNoHiddenUnits() const {
    int Count = 0;
    for (const auto& Conversion : FConverters) {
        Count += Conversion->NoHiddenUnits();
    }
    return Count;
}

TQORStringList TQORUnitConversion::GetUnitList(TQORMeasurement Measurement, bool ReturnAll) const {
    return Converter(Measurement).UnitList(ReturnAll);
}

TQORStringList TQORUnitConversion::GetAbbrevList(TQORMeasurement Measurement, bool ReturnAll,
                                                 bool SubsUnit) const {
    return Converter(Measurement).AbbrevList(ReturnAll, SubsUnit);
}

std::vector<TQORUnitListRow> TQORUnitConversion::GetUnitRows(TQORMeasurement Measurement,
                                                             bool ReturnAll) const {
    return GetUnitRows(Measurement, ReturnAll, FLanguage);
}

std::vector<TQORUnitListRow> TQORUnitConversion::GetUnitRows(TQORMeasurement Measurement, bool ReturnAll,
                                                             TQORLanguage Language) const {
    const TQORBaseConversion& Conversion = Converter(Measurement);
    std::vector<TQORUnitListRow> Rows;
    // The Unit field keeps the converter's own index. If unit 3 is hidden and ReturnAll is false,
    // the rows carry units 0, 1, 2, 4, so a row's position can differ from its Unit.
    for (int Unit = 0; Unit < Conversion.NoUnits(); ++Unit) {
        const bool Hidden = Conversion.GetHidden(Unit);
        if (ReturnAll || !Hidden) {
            Rows.push_back({.Unit = Unit,
                            .Name = Conversion.UnitNameIn(Unit, Language),
                            .Abbrev = Conversion.UnitAbbrevIn(Unit, Language),
                            .Hidden = Hidden});
        }
    }
    return Rows;
}

bool TQORUnitConversion::IsComposite(TQORMeasurement Measurement, int Unit) const {
    return Converter(Measurement).IsComposite(Unit);
}

std::string TQORUnitConversion::UnitText(TQORMeasurement Measurement, int Unit, TQORUnitTextForm Form) const {
    const TQORBaseConversion& Conversion = Converter(Measurement);
    // When the abbreviation is not asked for, or is empty, the unit's name is used instead.
    std::string Text = Form == utfAbbrev ? Conversion.UnitAbbrev(Unit) : std::string();
    return Text.empty() ? Conversion.UnitName(Unit) : Text;
}

std::string TQORUnitConversion::ValueToStr(TQORMeasurement Measurement, int Unit, double Value) const {
    const TQORBaseConversion& Conversion = Converter(Measurement);
    if (Conversion.IsComposite(Unit)) {
        // Composite units are numbered after the simple ones. With Distance's 104 simple units,
        // unit 104 becomes composite 0, feet and inches.
        return Conversion.CompositeToStr(Unit - Conversion.NoSimpleUnits(), Value);
    }
    if (FFormatter != nullptr) {
        return FFormatter->DoubleToStr(Value);
    }
    // Without a formatter, the value goes through FloatToGroupedStr with the process-wide format
    // settings.
    return FloatToGroupedStr(ProcessFormatSettings(), 4, {}, Value);
}

bool TQORUnitConversion::HasInchFractions(TQORMeasurement Measurement, int Unit) const {
    // Only Distance's inches and its feet-and-inches composite qualify; with 104 simple units, the
    // composite is unit 104 + edtFeetInches.
    return Measurement == ectDistance &&
           (Unit == edtInches || Unit == Converter(Measurement).NoSimpleUnits() + edtFeetInches);
}

std::string TQORUnitConversion::ValueToFractionStr(TQORMeasurement Measurement, int Unit, double Value,
                                                   int Denominator) const {
    // Any other unit, an invalid denominator, or an infinite or NaN value falls back to the plain
    // ValueToStr text.
    if (!HasInchFractions(Measurement, Unit) || !QORValidFractionDenominator(Denominator) ||
        !std::isfinite(Value)) {
        return ValueToStr(Measurement, Unit, Value);
    }
    constexpr int InchesPerFoot = 12;
    const bool Composite = Unit != edtInches;
    // The composite unit's value is in feet, so it is turned into inches before the nearest
    // fraction is taken; 5.5 gives 66 inches.
    TQORFraction Inches = QORNearestFraction(Composite ? Value * InchesPerFoot : Value, Denominator);
    // When the nearest fraction is marked Rounded, QORRoundedMark is prefixed to the text.
    std::string Text(Inches.Rounded ? QORRoundedMark : "");
    if (!Composite) {
        return Text + QORFractionText(Inches);
    }
    const TQORBaseConversion& Distance = Converter(Measurement);
    // The sign is written once, in front of the feet, and cleared so the inches part is written
    // without it.
    if (Inches.Negative) {
        Text += '-';
        Inches.Negative = false;
    }
    // Whole inches are split into feet and leftover inches: 66 gives 5 feet, then 66 % 12 = 6
    // inches plus any fraction.
    Text += std::to_string(Inches.Whole / InchesPerFoot) + Distance.UnitAbbrev(edtFeet) + ' ';
    Inches.Whole %= InchesPerFoot;
    return Text + QORFractionText(Inches) + Distance.UnitAbbrev(edtInches);
}

double TQORUnitConversion::DoConversion(int Measurement, int FromIndex, int ToIndex, double FromValue) const {
    // Unlike Converter, an invalid measurement here returns 0 and does not raise.
    if (!ValidMeasurement(Measurement)) {
        return 0;
    }
    // When both units are the same, ConvertUnits is skipped and FromValue is returned unchanged,
    // but RequireData is still called first.
    if (FromIndex == ToIndex) {
        FConverters[static_cast<size_t>(Measurement)]->RequireData();
        return FromValue;
    }
    return FConverters[static_cast<size_t>(Measurement)]->ConvertUnits(FromValue, FromIndex, ToIndex);
}

double TQORUnitConversion::DoDifference(int Measurement, int FromIndex, int ToIndex, double FromValue) const {
    // Where IntervalsDiffer holds, the indices are cast to temperature units and the value goes
    // through ConvertDifference; otherwise a difference converts like a plain value.
    if (IntervalsDiffer(Measurement)) {
        return TQORTemperatureConversion::ConvertDifference(
            FromValue, static_cast<TQORTemperature>(FromIndex), static_cast<TQORTemperature>(ToIndex));
    }
    return DoConversion(Measurement, FromIndex, ToIndex, FromValue);
}

// ---------------------------------------------------------------------------------------------------------
// Composite entries

bool TQORUnitConversion::TryParseComposite(TQORMeasurement Measurement, int Composite, std::string_view S,
                                           TQORCompositeParts& Parts) const {
    // Composite is an ordinal within the measurement, not a unit number; TryCompositeStrToValue
    // below takes a Unit instead.
    return Converter(Measurement).TryParseComposite(Composite, S, Parts);
}

bool TQORUnitConversion::TryCompositeStrToValue(TQORMeasurement Measurement, int Unit, std::string_view S,
                                                double& Value) const {
    return Converter(Measurement).TryCompositeStrToValue(Unit, S, Value);
}

TQORCompositeParts TQORUnitConversion::ParseComposite(TQORMeasurement Measurement, int Composite,
                                                      std::string_view S) const {
    return Converter(Measurement).ParseComposite(Composite, S);
}

std::string TQORUnitConversion::CompositeToStr(TQORMeasurement Measurement, int Composite,
                                               double Value) const {
    return Converter(Measurement).CompositeToStr(Composite, Value);
}

void TQORUnitConversion::ParseFeetAndInches(std::string_view S, double& Feet, double& Inches) const {
    // QORUnpackParts writes the parsed parts into the output arguments in order.
    QORUnpackParts(ParseComposite(ectDistance, ecoFeetInches, S), Feet, Inches);
}
std::string TQORUnitConversion::DoubleToFeetInchesStr(double Value) const {
    return CompositeToStr(ectDistance, ecoFeetInches, Value);
}

void TQORUnitConversion::ParsePoundsAndOunces(std::string_view S, double& Pounds, double& Ounces) const {
    QORUnpackParts(ParseComposite(ectMass, ecoPoundsOunces, S), Pounds, Ounces);
}
void TQORUnitConversion::ParseStonesAndPounds(std::string_view S, double& Stones, double& Pounds) const {
    QORUnpackParts(ParseComposite(ectMass, ecoStonesPounds, S), Stones, Pounds);
}
void TQORUnitConversion::ParseStonesPoundsAndOunces(std::string_view S, double& Stones, double& Pounds,
                                                    double& Ounces) const {
    QORUnpackParts(ParseComposite(ectMass, ecoStonesPoundsOunces, S), Stones, Pounds, Ounces);
}
std::string TQORUnitConversion::DoubleToPoundsOuncesStr(double Value) const {
    return CompositeToStr(ectMass, ecoPoundsOunces, Value);
}
std::string TQORUnitConversion::DoubleToStonesPoundsStr(double Value) const {
    return CompositeToStr(ectMass, ecoStonesPounds, Value);
}
std::string TQORUnitConversion::DoubleToStonesPoundsOuncesStr(double Value) const {
    return CompositeToStr(ectMass, ecoStonesPoundsOunces, Value);
}

void TQORUnitConversion::ParseDegreesAndMinutes(std::string_view S, double& Degrees, double& Minutes) const {
    QORUnpackParts(ParseComposite(ectAngleSize, ecoDegreesMinutes, S), Degrees, Minutes);
}
void TQORUnitConversion::ParseDegreesMinutesAndSeconds(std::string_view S, double& Degrees, double& Minutes,
                                                       double& Seconds) const {
    QORUnpackParts(ParseComposite(ectAngleSize, ecoDegreesMinutesSeconds, S), Degrees, Minutes, Seconds);
}
std::string TQORUnitConversion::DoubleToDegreesMinutesStr(double Value) const {
    return CompositeToStr(ectAngleSize, ecoDegreesMinutes, Value);
}
std::string TQORUnitConversion::DoubleToDegreesMinutesSecondsStr(double Value) const {
    return CompositeToStr(ectAngleSize, ecoDegreesMinutesSeconds, Value);
}

void TQORUnitConversion::ParseHoursAndMinutes(std::string_view S, double& Hours, double& Minutes) const {
    QORUnpackParts(ParseComposite(ectTime, ecoHoursMinutes, S), Hours, Minutes);
}
void TQORUnitConversion::ParseHoursMinutesAndSeconds(std::string_view S, double& Hours, double& Minutes,
                                                     double& Seconds) const {
    QORUnpackParts(ParseComposite(ectTime, ecoHoursMinutesSeconds, S), Hours, Minutes, Seconds);
}
void TQORUnitConversion::ParseDaysHoursMinutesAndSeconds(std::string_view S, double& Days, double& Hours,
                                                         double& Minutes, double& Seconds) const {
    QORUnpackParts(ParseComposite(ectTime, ecoDaysHoursMinutesSeconds, S), Days, Hours, Minutes, Seconds);
}
void TQORUnitConversion::ParseMinutesAndSeconds(std::string_view S, double& Minutes, double& Seconds) const {
    QORUnpackParts(ParseComposite(ectTime, ecoMinutesSeconds, S), Minutes, Seconds);
}
std::string TQORUnitConversion::DoubleToHoursMinutesStr(double Value) const {
    return CompositeToStr(ectTime, ecoHoursMinutes, Value);
}
std::string TQORUnitConversion::DoubleToHoursMinutesSecondsStr(double Value) const {
    return CompositeToStr(ectTime, ecoHoursMinutesSeconds, Value);
}
std::string TQORUnitConversion::DoubleToDaysHoursMinutesSecondsStr(double Value) const {
    return CompositeToStr(ectTime, ecoDaysHoursMinutesSeconds, Value);
}
std::string TQORUnitConversion::DoubleToMinutesSecondsStr(double Value) const {
    return CompositeToStr(ectTime, ecoMinutesSeconds, Value);
}

// ---------------------------------------------------------------------------------------------------------

void QORAppendConversionLine(std::string& Out, const TQORConversionLine& Line) {
    // The suffix follows both sides, so "difference" appears after the from unit and after the to
    // unit.
    const std::string_view Difference = Line.Difference ? " difference" : "";
    Out.append(Line.FromText);
    // An empty FromUnit adds no space; ToUnit is always preceded by a space, even when it is
    // empty.
    if (!Line.FromUnit.empty()) {
        Out.append(1, ' ').append(Line.FromUnit);
    }
    Out.append(Difference);
    Out.append(" = ").append(Line.ToText).append(1, ' ').append(Line.ToUnit).append(Difference);
    // The scale is written only when it is not 1:1 on both sides.
    if (Line.ScaleFrom != 1 || Line.ScaleTo != 1) {
        Out.append(" (Scale ").append(std::to_string(Line.ScaleFrom)).append(1, ':');
        Out.append(std::to_string(Line.ScaleTo)).append(1, ')');
    }
    // The rates date is added only when the line carries one.
    if (!Line.RatesDate.empty()) {
        Out.append(" (reference rates of ").append(Line.RatesDate).append(1, ')');
    }
}

// Returns the same text that QORAppendConversionLine appends, starting from an empty string.
std::string QORConversionLine(const TQORConversionLine& Line) {
    std::string Text;
    QORAppendConversionLine(Text, Line);
    return Text;
}

} // namespace qor
