// Force: units held in newtons.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// The order is that of ForceRows, one row per enumerator, so a new unit needs both an enumerator
// and a row in the same place.
enum TQORForce : int {
    eftNewtons,
    eftMillinewtons,
    eftMicronewtons,
    eftNanonewtons,
    eftKilonewtons,
    eftMeganewtons,
    eftGiganewtons,
    eftDynes,
    eftPoundals,
    eftKilogramsForce,
    eftKiloponds,
    eftGramsForce,
    eftTonnesForce,
    eftPoundsForce,
    eftOuncesForce,
    eftTonsForce,
    eftShortTonsForce,
    eftKilopoundsForce,
    eftKipsForce,
    eftJoulesPerMetre,
    eftCrinals,
    eftAUForce,
    eftFunals,
    eftSthenes,
    eftPiconewtons,
    eftPonds,
    eftJoulesPerCentimetre,
    eftJoulesPerKilometre,
};

extern const TQORUnitTable QORForceUnits;

class TQORForceConversion : public TQORMeasurementConversion<TQORForce> {
public:
    TQORForceConversion();

    // Value is read in Unit and passed to the base's SetUnitValue, and GetForce gives it back in
    // any unit of the table.
    void SetForce(double Value, TQORForce Unit) { SetUnitValue(Value, Unit); }
    double GetForce(TQORForce Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
