/*
 * Gives the help topic numbers and builds what a measurement's help topic lists from the
 * converter's own unit table. A fixed table indexed by measurement number maps each measurement to
 * its topic, and a linear search maps a topic back. MeasurementHelp walks the table's simple rows
 * in catalogue order, then its composite units, naming each one. The size of a simple unit is one
 * of it converted into the held unit, formatted by a formatter set up once per call; a composite
 * unit's size is the names of its parts.
 */
#include "General.HelpTopics.h"

#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.h"
#include "QOR.Formatters.Numeric.h"

#include <array>
#include <exception>

namespace revizu {

namespace {

using namespace qor;

// The written pages in the order WrittenHelpTopics returns them.
constexpr std::array<THelpTopic, 12> Written = {
    htContents,   htMainWindow, htCalculator,     htUnits,    htQuantities,  htSignificantFigures,
    htWireGauges, htPaperSizes, htMetricPrefixes, htGeometry, htHiddenUnits, htComments};

// In the order of TQORMeasurement.
constexpr std::array<int, QORMeasurementCount> MeasurementTopics = {
    50000, 50100, 14300, 21850, 12500, 23250, 22950, 26350, 25000, 40050, 37600, 39750, 41100,
    42150, 42450, 34750, 34900, 34950, 24500, 33650, 11700, 12000, 12800, 13150, 13450, 28600,
    13650, 25800, 17450, 27650, 30650, 30700, 31950, 32400, 45000, 34050, 44050, 45100, 45200};

// Sizes span from 1e-30 to 1e30: twelve decimals, trimmed, and scientific outside a readable range.
void SetUpSizeFormatter(TQORFloatFormatter& Formatter) {
    // The scientific bounds 1e-4 and 1e12 set the readable range; thousands are grouped inside it.
    Formatter.SetDecimalPlaces(12);
    Formatter.SetTrimTrailingZeroes(true);
    Formatter.SetSciRange(true);
    Formatter.SetSciMin(1e-4);
    Formatter.SetSciMax(1e12);
    Formatter.SetShowThousands(true);
}

// One unit in the held unit; a rule that cannot take 1 (none does today) leaves the size blank.
std::string SizeInHeldUnit(const TQORBaseConversion& Conversion, const TQORFloatFormatter& Formatter,
                           int Unit) {
    // A conversion that throws leaves this one Size empty instead of ending the whole listing.
    try {
        return Formatter.DoubleToStr(Conversion.ConvertUnits(1, Unit, Conversion.Table().Held));
    } catch (const std::exception&) {
        return {};
    }
}

std::string CompositeParts(const TQORBaseConversion& Conversion, const TQORCompositeRow& Row) {
    std::string Parts;
    // Part names joined with " + ", the first without a separator before it.
    for (int I = 0; I < QORCompositePartCount(Row); ++I) {
        Parts += (I > 0 ? " + " : "") + Conversion.UnitName(Row.Parts[static_cast<size_t>(I)]);
    }
    return Parts;
}

} // namespace

std::span<const THelpTopic> WrittenHelpTopics() {
    return Written;
}

int MeasurementHelpTopic(TQORMeasurement Measurement) {
    // The range check guards the array index; a number outside it gives htNone (0).
    return Measurement >= 0 && Measurement < QORMeasurementCount ? MeasurementTopics[Measurement] : htNone;
}

int MeasurementOfHelpTopic(int Topic) {
    // htNone never matches, so a request for topic 0 always answers -1; otherwise the first
    // measurement with that topic is returned.
    for (int M = 0; M < QORMeasurementCount; ++M) {
        if (Topic != htNone && MeasurementTopics[static_cast<size_t>(M)] == Topic) {
            return M;
        }
    }
    return -1;
}

TMeasurementHelp MeasurementHelp(const TQORUnitConversion& Converter, TQORMeasurement Measurement) {
    // Table.Held names the unit every size below is expressed in.
    const TQORBaseConversion& Conversion = *Converter.ConversionClass(Measurement);
    const TQORUnitTable& Table = Conversion.Table();
    TQORFloatFormatter Formatter;
    SetUpSizeFormatter(Formatter);

    TMeasurementHelp Help;
    Help.Name = Converter.GetMeasurementName(Measurement);
    Help.HeldUnit = Conversion.UnitName(Table.Held);
    for (const TQORUnitRow& Row : Table.Rows) {
        // Scale marks a row with a rule: its Size is the value of 1 unit, not a factor.
        Help.Units.push_back({.Name = Conversion.UnitName(Row.Unit),
                              .Abbrev = Conversion.UnitAbbrev(Row.Unit),
                              .Size = SizeInHeldUnit(Conversion, Formatter, Row.Unit),
                              .Scale = Row.Rule != nullptr});
    }
    for (size_t I = 0; I < Table.Composites.size(); ++I) {
        // Composite units are numbered after the simple ones: with 12 simple units, the first
        // composite is unit 12.
        const int Unit = Conversion.NoSimpleUnits() + static_cast<int>(I);
        Help.Units.push_back({.Name = Conversion.UnitName(Unit),
                              .Abbrev = Conversion.UnitAbbrev(Unit),
                              .Size = CompositeParts(Conversion, Table.Composites[I]),
                              .Composite = true});
    }
    return Help;
}

} // namespace revizu
