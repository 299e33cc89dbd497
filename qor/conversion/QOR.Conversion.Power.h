// Power: units held in watts.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// The enumerators are the unit indexes this measurement's conversion takes, each valued by its
// position. Inserting a unit mid-list renumbers every unit after it; appending at the end keeps
// the rest.
enum TQORPower : int {
    eptWatts,
    eptKilowatts,
    eptMegawatts,
    eptGigawatts,
    eptTerawatts,
    eptMilliwatts,
    eptMicrowatts,
    eptNanowatts,
    eptAbwatts,
    eptHorsepower,
    eptHorsepowerMetric,
    eptHorsepowerElectrical,
    eptFootPoundsPerSecond,
    eptKilogramMetresPerSecond,
    eptJoulesPerSecond,
    eptJoulesPerMinute,
    eptJoulesPerHour,
    eptErgsPerSecond,
    eptCaloriesITPerSecond,
    eptCaloriesITPerMinute,
    eptCaloriesITPerHour,
    eptCaloriesThPerSecond,
    eptCaloriesThPerMinute,
    eptCaloriesThPerHour,
    eptKilocaloriesITPerSecond,
    eptKilocaloriesITPerMinute,
    eptKilocaloriesITPerHour,
    eptKilocaloriesThPerSecond,
    eptKilocaloriesThPerMinute,
    eptKilocaloriesThPerHour,
    eptBTUsITPerSecond,
    eptBTUsITPerMinute,
    eptBTUsITPerHour,
    eptBTUsThPerSecond,
    eptBTUsThPerMinute,
    eptBTUsThPerHour,
    eptBTUsMeanPerSecond,
    eptBTUsMeanPerMinute,
    eptBTUsMeanPerHour,
    eptBTUs39FPerSecond,
    eptBTUs39FPerMinute,
    eptBTUs39FPerHour,
    eptBTUs59FPerSecond,
    eptBTUs59FPerMinute,
    eptBTUs59FPerHour,
    eptBTUs60FPerSecond,
    eptBTUs60FPerMinute,
    eptBTUs60FPerHour,
    eptPferdestarke,
    eptChevalVapeur,
    eptRefTons,
};

// Declared only here; the table of names, abbreviations and factors that each TQORPower indexes.
extern const TQORUnitTable QORPowerUnits;

class TQORPowerConversion : public TQORMeasurementConversion<TQORPower> {
public:
    TQORPowerConversion();

    // SetPower and GetPower only forward to the base's SetUnitValue and GetUnitValue under names
    // for this measurement; they hold no state of their own.
    void SetPower(double Value, TQORPower Unit) { SetUnitValue(Value, Unit); }
    double GetPower(TQORPower Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
