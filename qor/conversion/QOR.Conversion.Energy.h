// Energy: units held in joules.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// EnergyRows lists its rows in this order. The names are unscoped in namespace qor and share the
// eet prefix with TQORElectricCharge, so a new enumerator must not repeat a name from either enum.
enum TQOREnergy : int {
    eetJoules,
    eetMillijoules,
    eetMicrojoules,
    eetNanojoules,
    eetKilojoules,
    eetMegajoules,
    eetGigajoules,
    eetTerajoules,
    eetErgs,
    eetFootPounds,
    eetFootPoundals,
    eetNewtonMetresEnergy,
    eetKilogramMetresEnergy,
    eetCaloriesTh,
    eetCaloriesIT,
    eetCaloriesMean,
    eetCalories15C,
    eetCalories20C,
    eetKilocaloriesTh,
    eetKilocaloriesIT,
    eetKilocaloriesMean,
    eetKilocalories15C,
    eetKilocalories20C,
    eetBritishThermalUnitsTh,
    eetBritishThermalUnitsIT,
    eetBritishThermalUnitsMean,
    eetBritishThermalUnits39F,
    eetBritishThermalUnits59F,
    eetBritishThermalUnits60F,
    eetThermsTh,
    eetThermsIT,
    eetThermsMean,
    eetTherms39F,
    eetTherms59F,
    eetTherms60F,
    eetThermies,
    eetWattSeconds,
    eetWattMinutes,
    eetWattHours,
    eetWattYears,
    eetKilowattSeconds,
    eetKilowattMinutes,
    eetKilowattHours,
    eetElectronVolts,
    eetKiloElectronVolts,
    eetMegaElectronVolts,
    eetGigaElectronVolts,
    eetHorsepowerSeconds,
    eetHorsepowerMinutes,
    eetHorsepowerHours,
    eetRydbergs,
};

// This is defined constinit in the .cpp, so it is ready during the static initialisation of other
// files.
extern const TQORUnitTable QOREnergyUnits;

class TQOREnergyConversion : public TQORMeasurementConversion<TQOREnergy> {
public:
    TQOREnergyConversion();

    // SetEnergy and GetEnergy forward to the base's SetUnitValue and GetUnitValue. Their
    // TQOREnergy parameter takes energy units only: a bare int does not convert to it implicitly.
    void SetEnergy(double Value, TQOREnergy Unit) { SetUnitValue(Value, Unit); }
    double GetEnergy(TQOREnergy Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
