// Flow (liquid): units held in cubic metres per second.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each enumerator names one flow unit; the units are converted through the conversion class
// declared below, with a value held in cubic metres per second.
enum TQORFlow : int {
    eftCubicMetresPerSecond,
    eftCubicMetresPerMinute,
    eftCubicMetresPerHour,
    eftCubicMetresPerDay,
    eftCubicCentimetresPerSecond,
    eftCubicCentimetresPerMinute,
    eftCubicCentimetresPerHour,
    eftCubicMillimetresPerSecond,
    eftCubicMillimetresPerMinute,
    eftCubicMillimetresPerHour,
    eftLitresPerSecond,
    eftLitresPerMinute,
    eftLitresPerHour,
    eftLitresPerDay,
    eftMillilitresPerSecond,
    eftMillilitresPerMinute,
    eftMillilitresPerHour,
    eftKilolitresPerSecond,
    eftKilolitresPerMinute,
    eftKilolitresPerHour,
    eftKilolitresPerDay,
    eftGallonsUKPerSecond,
    eftGallonsUKPerMinute,
    eftGallonsUKPerHour,
    eftGallonsUKPerDay,
    eftGallonsUSPerSecond,
    eftGallonsUSPerMinute,
    eftGallonsUSPerHour,
    eftGallonsUSPerDay,
    eftMegaGallonsUKPerYear,
    eftMegaGallonsUSPerYear,
    eftFluidOuncesUKPerSecond,
    eftFluidOuncesUKPerMinute,
    eftFluidOuncesUKPerHour,
    eftFluidOuncesUSPerSecond,
    eftFluidOuncesUSPerMinute,
    eftFluidOuncesUSPerHour,
    eftCubicInchesPerSecond,
    eftCubicInchesPerMinute,
    eftCubicInchesPerHour,
    eftCubicFeetPerSecond,
    eftCubicFeetPerMinute,
    eftCubicFeetPerHour,
    eftCusec,
    eftCubicYardsPerSecond,
    eftCubicYardsPerMinute,
    eftCubicYardsPerHour,
    eftAcreFeetPerDay,
    eftAcreFeetPerYear,
    eftAcreInchesPerDay,
    eftBarrelsOilPerDay,
};

// Declared extern, so every file that includes this header shares one table object rather than
// getting its own copy.
extern const TQORUnitTable QORFlowUnits;

// Binds the generic measurement conversion to the flow unit enum, so callers pass TQORFlow values
// instead of plain integers.
class TQORFlowConversion : public TQORMeasurementConversion<TQORFlow> {
public:
    TQORFlowConversion();

    // Setting a value in one unit and then reading it in another performs the conversion. Both
    // calls only forward to the base's SetUnitValue and GetUnitValue.
    void SetFlow(double Value, TQORFlow Unit) { SetUnitValue(Value, Unit); }
    double GetFlow(TQORFlow Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
