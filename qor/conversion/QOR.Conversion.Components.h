// The unit converter: the one object through which the rest of the system reaches the catalogue. Owns one
// conversion object per measurement and the measurement names, and keeps them on one language and one
// number formatter.
#pragma once

#include "QOR.Conversion.Globals.h"
#include "QOR.Conversion.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class TQORFormatter;
class TQORMeasurementResources;

// One unit as a unit grid lists it.
struct TQORUnitListRow {
    int Unit = 0;
    std::string Name{};
    std::string Abbrev{}; // empty when the unit has none
    bool Hidden = false;
};

// How a conversion line names a unit: by its name, or by its abbreviation (its name when it has none).
enum TQORUnitTextForm : int { utfName, utfAbbrev };

// The conversion line of Copy and the log, from the texts as shown: "1.0000 Feet = 0.3048 Metres", followed
// by " (Scale 1:87)" when either side of the scale is not 1. A difference names itself after each unit
// ("10.0000 Celsius difference = 18.0000 Fahrenheit difference"): as a reading the line would be false. A
// from text that names its units has no from unit: "5 ft + 30 cm = 1.8240 Metres". A currency conversion
// ends with the date of the exchange rates it used: " (reference rates of 2026-12-11)".
struct TQORConversionLine {
    std::string_view FromText{};
    std::string_view FromUnit{};
    std::string_view ToText{};
    std::string_view ToUnit{};
    int ScaleFrom = 1;
    int ScaleTo = 1;
    bool Difference = false;
    std::string_view RatesDate{}; // empty: no rates were used
};
void QORAppendConversionLine(std::string& Out, const TQORConversionLine& Line);
std::string QORConversionLine(const TQORConversionLine& Line);

class TQORUnitConversion : public TQORBaseComponent {
public:
    TQORUnitConversion();
    ~TQORUnitConversion() override;

    // The formatter component going away: the converter lets go of it.
    void ComponentDestroyed(TComponent* Sender) override;

    virtual TQORLanguage Language() const { return FLanguage; }
    virtual void SetLanguage(TQORLanguage Value);
    TQORFormatter* Formatter() const { return FFormatter; }
    virtual void SetFormatter(TQORFormatter* Value);

    int GetNoMeasurements() const { return QORMeasurementCount; }
    // Measurement names in measurement order, with the measurement number as object. A measurement
    // number outside the catalogue raises "List index out of bounds (n)" here and in every member below
    // but DoConversion.
    TQORStringList GetMeasurementList() const;
    std::string GetMeasurementName(TQORMeasurement Measurement) const;
    std::string GetMeasurementName(TQORMeasurement Measurement, TQORLanguage Language) const;
    int GetNoUnits() const;
    int GetNoHiddenUnits() const;
    TQORStringList GetUnitList(TQORMeasurement Measurement, bool ReturnAll) const;
    TQORStringList GetAbbrevList(TQORMeasurement Measurement, bool ReturnAll, bool SubsUnit) const;
    // The owned object itself. Raises for a number outside the measurements.
    TQORBaseConversion* ConversionClass(TQORMeasurement Measurement) const;

    // The units of a measurement as a unit grid lists them, in catalogue order (hidden units only when
    // ReturnAll), in the converter's language or in the one given; the converter's language stays as it is.
    std::vector<TQORUnitListRow> GetUnitRows(TQORMeasurement Measurement, bool ReturnAll) const;
    std::vector<TQORUnitListRow> GetUnitRows(TQORMeasurement Measurement, bool ReturnAll,
                                             TQORLanguage Language) const;
    // A unit typed and shown as several parts (feet and inches).
    bool IsComposite(TQORMeasurement Measurement, int Unit) const;
    // The unit as a conversion line names it, in the converter's language.
    std::string UnitText(TQORMeasurement Measurement, int Unit, TQORUnitTextForm Form) const;
    // A value in a unit as the conversions page shows it: the parts of a composite unit (Value in its first
    // part), else the number in the formatter's display.
    std::string ValueToStr(TQORMeasurement Measurement, int Unit, double Value) const;

    // Inches, or the inch part of feet and inches, as the nearest 1/Denominator (2 to 64), reduced, with the
    // rounded mark in front when the fraction is not the value: "5ft 3 3/8in", "≈5ft 2 63/64in", "3 3/8".
    // Other units, and other denominators, as ValueToStr writes them.
    std::string ValueToFractionStr(TQORMeasurement Measurement, int Unit, double Value,
                                   int Denominator) const;
    // The units ValueToFractionStr writes with fractions.
    bool HasInchFractions(TQORMeasurement Measurement, int Unit) const;

    // FromValue in unit FromIndex of the measurement, in unit ToIndex. A composite unit stands for its first
    // part; a measurement number outside the catalogue gives 0.
    double DoConversion(int Measurement, int FromIndex, int ToIndex, double FromValue) const;
    // The same for an interval (the difference of two values): temperatures convert by the size of their
    // degrees alone; every other unit converts an interval as it converts a value.
    double DoDifference(int Measurement, int FromIndex, int ToIndex, double FromValue) const;
    // Whether DoDifference differs from DoConversion for the measurement (its scales do not share their
    // zero): only there is a converted difference marked as one.
    static bool IntervalsDiffer(int Measurement) { return Measurement == ectTemperature; }

    // Composite entries, forwarded to the measurement's object (Composite counts from 0 within the
    // measurement; the rules of an entry are at TQORBaseConversion::TryParseComposite). Values are in the
    // composite's first part.
    bool TryParseComposite(TQORMeasurement Measurement, int Composite, std::string_view S,
                           TQORCompositeParts& Parts) const;
    TQORCompositeParts ParseComposite(TQORMeasurement Measurement, int Composite, std::string_view S) const;
    // The entry of a composite unit (Unit: the unit number, as IsComposite takes it) as the value the
    // converter takes for it, in the composite's first part; false (Value 0) when the entry cannot be read
    // whole or Unit is not composite.
    bool TryCompositeStrToValue(TQORMeasurement Measurement, int Unit, std::string_view S,
                                double& Value) const;
    std::string CompositeToStr(TQORMeasurement Measurement, int Composite, double Value) const;

    void ParseFeetAndInches(std::string_view S, double& Feet, double& Inches) const;
    std::string DoubleToFeetInchesStr(double Value) const;
    void ParsePoundsAndOunces(std::string_view S, double& Pounds, double& Ounces) const;
    void ParseStonesAndPounds(std::string_view S, double& Stones, double& Pounds) const;
    void ParseStonesPoundsAndOunces(std::string_view S, double& Stones, double& Pounds, double& Ounces) const;
    std::string DoubleToPoundsOuncesStr(double Value) const;
    std::string DoubleToStonesPoundsStr(double Value) const;
    std::string DoubleToStonesPoundsOuncesStr(double Value) const;
    void ParseDegreesAndMinutes(std::string_view S, double& Degrees, double& Minutes) const;
    void ParseDegreesMinutesAndSeconds(std::string_view S, double& Degrees, double& Minutes,
                                       double& Seconds) const;
    std::string DoubleToDegreesMinutesStr(double Value) const;
    std::string DoubleToDegreesMinutesSecondsStr(double Value) const;
    void ParseHoursAndMinutes(std::string_view S, double& Hours, double& Minutes) const;
    void ParseHoursMinutesAndSeconds(std::string_view S, double& Hours, double& Minutes,
                                     double& Seconds) const;
    void ParseDaysHoursMinutesAndSeconds(std::string_view S, double& Days, double& Hours, double& Minutes,
                                         double& Seconds) const;
    void ParseMinutesAndSeconds(std::string_view S, double& Minutes, double& Seconds) const;
    std::string DoubleToHoursMinutesStr(double Value) const;
    std::string DoubleToHoursMinutesSecondsStr(double Value) const;
    std::string DoubleToDaysHoursMinutesSecondsStr(double Value) const;
    std::string DoubleToMinutesSecondsStr(double Value) const;

    TQORLanguageChangeEvent OnLanguageChange;

private:
    TQORBaseConversion& Converter(TQORMeasurement Measurement) const;

    TQORLanguage FLanguage;
    TQORFormatter* FFormatter = nullptr;
    TQORBaseComponent* FFormatterLink = nullptr; // the same object, seen as the notifier it is
    std::array<std::unique_ptr<TQORBaseConversion>, QORMeasurementCount> FConverters;
    std::unique_ptr<TQORMeasurementResources> FMeasurements;
};

} // namespace qor
