// Torque: units held in newton metres.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// The enumerators follow the order of the table's rows, and newton metres, the first, is the held
// unit.
enum TQORTorque : int {
    ettNewtonMetres,
    ettNewtonCentimetres,
    ettNewtonMicrons,
    ettNanonewtonMetres,
    ettNanonewtonMicrons,
    ettDyneCentimetres,
    ettKilogramMetres,
    ettGramCentimetres,
    ettTonneMetres,
    ettPoundFeet,
    ettPoundInches,
    ettOunceInches,
    ettPoundalFeet,
    ettTonFeet,
    ettShortTonFeet,
};

extern const TQORUnitTable QORTorqueUnits;

// Sets and reads a torque in any listed unit through the base class's unit value.
class TQORTorqueConversion : public TQORMeasurementConversion<TQORTorque> {
public:
    TQORTorqueConversion();

    void SetTorque(double Value, TQORTorque Unit) { SetUnitValue(Value, Unit); }
    double GetTorque(TQORTorque Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
