// Luminance: units held in candelas per square metre.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Follows LuminanceRows row for row.
enum TQORLuminance : int {
    eltCandelasPerSqM,
    eltCandelasPerSqCm,
    eltCandelasPerSqFt,
    eltLamberts,
    eltMillilamberts,
    eltFootLamberts,
    eltNits,
    eltStilbs,
    eltApostilbs,
};

extern const TQORUnitTable QORLuminanceUnits;

class TQORLuminanceConversion : public TQORMeasurementConversion<TQORLuminance> {
public:
    TQORLuminanceConversion();

    // Value is read in Unit and passed to the base's SetUnitValue, and GetLuminance returns it in
    // any unit of the table; a value set in nits reads the same in cd/m².
    void SetLuminance(double Value, TQORLuminance Unit) { SetUnitValue(Value, Unit); }
    double GetLuminance(TQORLuminance Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
