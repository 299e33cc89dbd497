// Radioactivity: units held in becquerels.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each value is its unit's position in RadioactivityRows, so a new unit must go at the same place
// in both.
enum TQORRadioActivity : int {
    ertBecquerels,
    ertKilobecquerels,
    ertMegabecquerels,
    ertGigabecquerels,
    ertCuries,
    ertMillicuries,
    ertMicrocuries,
    ertRutherfords,
};

extern const TQORUnitTable QORRadioactivityUnits;

class TQORRadioactivityConversion : public TQORMeasurementConversion<TQORRadioActivity> {
public:
    TQORRadioactivityConversion();

    // Typed wrappers over SetUnitValue and GetUnitValue, taking units of TQORRadioActivity.
    void SetRadioactivity(double Value, TQORRadioActivity Unit) { SetUnitValue(Value, Unit); }
    double GetRadioactivity(TQORRadioActivity Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
