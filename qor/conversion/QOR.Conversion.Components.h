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

namespace qor {

class TQORFormatter;
class TQORMeasurementResources;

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
    // Measurement names in measurement order, with the measurement number as object.
    TQORStringList GetMeasurementList() const;
    std::string GetMeasurementName(TQORMeasurement Measurement) const;
    std::string GetMeasurementName(TQORMeasurement Measurement, TQORLanguage Language) const;
    int GetNoUnits() const;
    int GetNoHiddenUnits() const;
    TQORStringList GetUnitList(TQORMeasurement Measurement, bool ReturnAll) const;
    TQORStringList GetAbbrevList(TQORMeasurement Measurement, bool ReturnAll, bool SubsUnit) const;
    // The owned object itself. Raises for a number outside the measurements.
    TQORBaseConversion* ConversionClass(TQORMeasurement Measurement) const;

    // FromValue in unit FromIndex of the measurement, in unit ToIndex. A composite unit stands for its first
    // part; a measurement number outside the catalogue gives 0.
    double DoConversion(int Measurement, int FromIndex, int ToIndex, double FromValue) const;

    // Composite entries, forwarded to the measurement's object (Composite counts from 0 within the
    // measurement). Values are in the composite's first part.
    TQORCompositeParts ParseComposite(TQORMeasurement Measurement, int Composite, std::string_view S) const;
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
