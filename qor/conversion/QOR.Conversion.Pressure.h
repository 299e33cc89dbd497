// Pressure: units held in pascals.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each enumerator names one pressure unit that SetPressure and GetPressure accept; values count up
// from zero in declaration order, so inserting one shifts every later value.
enum TQORPressure : int {
    eptPascals,
    eptHectopascals,
    eptKilopascals,
    eptMegapascals,
    eptGigapascals,
    eptBars,
    eptMillibars,
    eptHectobars,
    eptAtmospheres,
    eptTorrs,
    eptMillimetresOfMercury0C,
    eptCentimetresOfMercury0C,
    eptInchesOfMercury0C,
    eptInchesOfWater4C,
    eptFeetOfWater4C,
    eptMillimetresOfWater4C,
    eptCentimetresOfWater4C,
    eptMetresOfWater4C,
    eptFeetOfSeaWater,
    eptMetresOfSeaWater,
    eptKilogramsPerSqMetre,
    eptKilogramsPerSqCentimetre,
    eptGramsPerSqMetre,
    eptGramsPerSqCentimetre,
    eptTonnesPerSqMetre,
    eptTonnesPerSqCentimetre,
    eptNewtonsPerSqMetre,
    eptNanonewtonsPerSqMicron,
    eptBaryes,
    eptDynesPerSqCentimetre,
    eptDynesPerSqMetre,
    eptPoundsPerSqInch,
    eptPSI,
    eptPoundsPerSqFoot,
    eptPoundsPerSqYard,
    eptShortTonsPerSqFoot,
    eptShortTonsPerSqInch,
    eptTonsPerSqFoot,
    eptTonsPerSqInch,
    eptOuncesPerSqFoot,
    eptOuncesPerSqYard,
    eptAtmospheresTechnical,
    eptFeetOfAir0C,
    eptFeetOfAir15C,
    eptFeetOfHead,
    eptMetresOfHead,
    eptFeetOfMercury0C,
};

// Declared extern so every file that includes this header refers to the one pressure unit table.
extern const TQORUnitTable QORPressureUnits;

// Adds pressure-named accessors over the measurement conversion base, typed by TQORPressure.
class TQORPressureConversion : public TQORMeasurementConversion<TQORPressure> {
public:
    TQORPressureConversion();

    // Stores Value as given in Unit through SetUnitValue; GetPressure can then read it back in any
    // other unit.
    void SetPressure(double Value, TQORPressure Unit) { SetUnitValue(Value, Unit); }
    // Const: only reads the value last set, expressed in Unit.
    double GetPressure(TQORPressure Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
