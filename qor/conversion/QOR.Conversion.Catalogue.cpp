/*
 * Keeps the 39 measurements in one constant table. Each row gives the measurement's name and
 * optional symbol, counts its simple and composite units, and holds a factory that builds its
 * conversion class. QORCatalogue exposes the table read-only. QORCreateConversion checks the
 * measurement number and calls that row's factory, so each call returns a new object owned by the
 * caller. Lookup is by position, so row i must describe measurement i.
 */
#include "QOR.Conversion.Catalogue.h"

#include "QOR.Conversion.Acceleration.h"
#include "QOR.Conversion.AngleSize.h"
#include "QOR.Conversion.AngularAcceleration.h"
#include "QOR.Conversion.AngularVelocity.h"
#include "QOR.Conversion.Area.h"
#include "QOR.Conversion.ComputerStorage.h"
#include "QOR.Conversion.Currency.h"
#include "QOR.Conversion.DataRate.h"
#include "QOR.Conversion.Density.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.ElectricCharge.h"
#include "QOR.Conversion.ElectricCurrent.h"
#include "QOR.Conversion.Energy.h"
#include "QOR.Conversion.Flow.h"
#include "QOR.Conversion.FlowMass.h"
#include "QOR.Conversion.Force.h"
#include "QOR.Conversion.FuelConsumption.h"
#include "QOR.Conversion.Illumination.h"
#include "QOR.Conversion.Luminance.h"
#include "QOR.Conversion.LuminousFlux.h"
#include "QOR.Conversion.LuminousIntensity.h"
#include "QOR.Conversion.MagneticFieldStrength.h"
#include "QOR.Conversion.MagneticFlux.h"
#include "QOR.Conversion.MagneticFluxDensity.h"
#include "QOR.Conversion.Mass.h"
#include "QOR.Conversion.Power.h"
#include "QOR.Conversion.Pressure.h"
#include "QOR.Conversion.Quantity.h"
#include "QOR.Conversion.RadiationAbsorption.h"
#include "QOR.Conversion.RadiationDose.h"
#include "QOR.Conversion.Radioactivity.h"
#include "QOR.Conversion.Temperature.h"
#include "QOR.Conversion.ThermalConductivity.h"
#include "QOR.Conversion.Time.h"
#include "QOR.Conversion.Torque.h"
#include "QOR.Conversion.Velocity.h"
#include "QOR.Conversion.ViscosityDynamic.h"
#include "QOR.Conversion.ViscosityKinematic.h"
#include "QOR.Conversion.Volume.h"
#include "QOR.Resources.Conversion.h"

#include <iterator>

namespace qor {

namespace {

// The Simple counts match the unit enumerations, for example 60 for Area and 14 for Angular
// Velocity. Only Distance (1), Mass (3), Angle (2) and Time (4) have composite units, matching the
// composite ordinals used by TQORUnitConversion. Only the three magnetic rows set Abbrev; every
// other row leaves it empty.
constexpr TQORCatalogueRow Catalogue[] = {
    {.Measurement = ectTemperature,
     .Name = "Temperature",
     .Simple = 8,
     .Composite = 0,
     .Create = &QORCreate<TQORTemperatureConversion>},
    {.Measurement = ectDistance,
     .Name = "Distance (Length)",
     .Simple = 104,
     .Composite = 1,
     .Create = &QORCreate<TQORDistanceConversion>},
    {.Measurement = ectMass,
     .Name = "Mass",
     .Simple = 68,
     .Composite = 3,
     .Create = &QORCreate<TQORMassConversion>},
    {.Measurement = ectArea,
     .Name = "Area",
     .Simple = 60,
     .Composite = 0,
     .Create = &QORCreate<TQORAreaConversion>},
    {.Measurement = ectVolume,
     .Name = "Volume",
     .Simple = 95,
     .Composite = 0,
     .Create = &QORCreate<TQORVolumeConversion>},
    {.Measurement = ectVelocity,
     .Name = "Velocity",
     .Simple = 37,
     .Composite = 0,
     .Create = &QORCreate<TQORVelocityConversion>},
    {.Measurement = ectAcceleration,
     .Name = "Acceleration",
     .Simple = 13,
     .Composite = 0,
     .Create = &QORCreate<TQORAccelerationConversion>},
    {.Measurement = ectForce,
     .Name = "Force",
     .Simple = 28,
     .Composite = 0,
     .Create = &QORCreate<TQORForceConversion>},
    {.Measurement = ectEnergy,
     .Name = "Energy",
     .Simple = 51,
     .Composite = 0,
     .Create = &QORCreate<TQOREnergyConversion>},
    {.Measurement = ectPower,
     .Name = "Power",
     .Simple = 51,
     .Composite = 0,
     .Create = &QORCreate<TQORPowerConversion>},
    {.Measurement = ectPressure,
     .Name = "Pressure",
     .Simple = 47,
     .Composite = 0,
     .Create = &QORCreate<TQORPressureConversion>},
    {.Measurement = ectFuelConsumption,
     .Name = "Fuel Consumption",
     .Simple = 15,
     .Composite = 0,
     .Create = &QORCreate<TQORFuelConsumptionConversion>},
    {.Measurement = ectFlowLiquid,
     .Name = "Flow (Liquid)",
     .Simple = 51,
     .Composite = 0,
     .Create = &QORCreate<TQORFlowConversion>},
    {.Measurement = ectFlowMass,
     .Name = "Flow (Mass)",
     .Simple = 15,
     .Composite = 0,
     .Create = &QORCreate<TQORFlowMassConversion>},
    {.Measurement = ectTorque,
     .Name = "Torque",
     .Simple = 15,
     .Composite = 0,
     .Create = &QORCreate<TQORTorqueConversion>},
    {.Measurement = ectRadioactivity,
     .Name = "Radioactivity",
     .Simple = 8,
     .Composite = 0,
     .Create = &QORCreate<TQORRadioactivityConversion>},
    {.Measurement = ectRadiationAbsorption,
     .Name = "Radiation Absorption",
     .Simple = 6,
     .Composite = 0,
     .Create = &QORCreate<TQORRadiationAbsorptionConversion>},
    {.Measurement = ectRadiationDose,
     .Name = "Radiation Dose",
     .Simple = 6,
     .Composite = 0,
     .Create = &QORCreate<TQORRadiationDoseConversion>},
    {.Measurement = ectAngleSize,
     .Name = "Angle",
     .Simple = 19,
     .Composite = 2,
     .Create = &QORCreate<TQORAngleSizeConversion>},
    {.Measurement = ectQuantity,
     .Name = "Quantity",
     .Simple = 26,
     .Composite = 0,
     .Create = &QORCreate<TQORQuantityConversion>},
    {.Measurement = ectIllumination,
     .Name = "Illumination (Brightness)",
     .Simple = 12,
     .Composite = 0,
     .Create = &QORCreate<TQORIlluminationConversion>},
    {.Measurement = ectLuminousIntensity,
     .Name = "Luminous Intensity",
     .Simple = 9,
     .Composite = 0,
     .Create = &QORCreate<TQORLuminousIntensityConversion>},
    {.Measurement = ectLuminance,
     .Name = "Luminance",
     .Simple = 9,
     .Composite = 0,
     .Create = &QORCreate<TQORLuminanceConversion>},
    {.Measurement = ectLuminousFlux,
     .Name = "Luminous Flux",
     .Simple = 5,
     .Composite = 0,
     .Create = &QORCreate<TQORLuminousFluxConversion>},
    {.Measurement = ectAngularVelocity,
     .Name = "Angular Velocity",
     .Simple = 14,
     .Composite = 0,
     .Create = &QORCreate<TQORAngularVelocityConversion>},
    {.Measurement = ectAngularAcceleration,
     .Name = "Angular Acceleration",
     .Simple = 4,
     .Composite = 0,
     .Create = &QORCreate<TQORAngularAccelerationConversion>},
    {.Measurement = ectDensity,
     .Name = "Density",
     .Simple = 23,
     .Composite = 0,
     .Create = &QORCreate<TQORDensityConversion>},
    {.Measurement = ectTime,
     .Name = "Time",
     .Simple = 45,
     .Composite = 4,
     .Create = &QORCreate<TQORTimeConversion>},
    {.Measurement = ectComputerStorage,
     .Name = "Computer Storage",
     .Simple = 42,
     .Composite = 0,
     .Create = &QORCreate<TQORComputerStorageConversion>},
    {.Measurement = ectDataRate,
     .Name = "Data Rate",
     .Simple = 31,
     .Composite = 0,
     .Create = &QORCreate<TQORDataRateConversion>},
    {.Measurement = ectViscosityDynamic,
     .Name = "Viscosity (Dynamic)",
     .Simple = 11,
     .Composite = 0,
     .Create = &QORCreate<TQORViscosityDynamicConversion>},
    {.Measurement = ectViscosityKinematic,
     .Name = "Viscosity (Kinematic)",
     .Simple = 5,
     .Composite = 0,
     .Create = &QORCreate<TQORViscosityKinematicConversion>},
    {.Measurement = ectElectricCharge,
     .Name = "Electric Charge",
     .Simple = 18,
     .Composite = 0,
     .Create = &QORCreate<TQORElectricChargeConversion>},
    {.Measurement = ectElectricCurrent,
     .Name = "Electric Current",
     .Simple = 15,
     .Composite = 0,
     .Create = &QORCreate<TQORElectricCurrentConversion>},
    {.Measurement = ectMagneticFlux,
     .Name = "Magnetic Flux",
     .Abbrev = "Φ",
     .Simple = 9,
     .Composite = 0,
     .Create = &QORCreate<TQORMagneticFluxConversion>},
    {.Measurement = ectMagneticFluxDensity,
     .Name = "Magnetic Flux Density",
     .Abbrev = "B",
     .Simple = 10,
     .Composite = 0,
     .Create = &QORCreate<TQORMagneticFluxDensityConversion>},
    {.Measurement = ectThermalConductivity,
     .Name = "Thermal Conductivity",
     .Simple = 10,
     .Composite = 0,
     .Create = &QORCreate<TQORThermalConductivityConversion>},
    {.Measurement = ectMagneticFieldStrength,
     .Name = "Magnetic Field Strength",
     .Abbrev = "H",
     .Simple = 5,
     .Composite = 0,
     .Create = &QORCreate<TQORMagneticFieldStrengthConversion>},
    {.Measurement = ectCurrency,
     .Name = "Currency",
     .Simple = 30,
     .Composite = 0,
     .Create = &QORCreate<TQORCurrencyConversion>},
};
// This checks the row count only, not the order: two swapped rows would still compile, but
// QORCreateConversion would then build the wrong class for both measurements.
static_assert(std::size(Catalogue) == QORMeasurementCount);

} // namespace

// The span views the static array directly, so it stays valid for the whole program and nothing is
// copied.
std::span<const TQORCatalogueRow> QORCatalogue() {
    return Catalogue;
}

std::unique_ptr<TQORBaseConversion> QORCreateConversion(TQORMeasurement Measurement) {
    // Both bounds are tested because a cast can put any int into a TQORMeasurement; for example,
    // -1 or 39 raise the list index error.
    if (Measurement < 0 || Measurement >= QORMeasurementCount) {
        RaiseListIndexError(Measurement);
    }
    // The cast happens only after the range check, so the index is always inside the array.
    return Catalogue[static_cast<size_t>(Measurement)].Create();
}

} // namespace qor
