// The measurement enumeration. Each measurement's unit enumeration lives beside its table in
// QOR.Conversion.<M>.h, so that a measurement is added without touching a shared header.
#pragma once

namespace qor {

enum TQORMeasurement : int {
    ectTemperature,
    ectDistance,
    ectMass,
    ectArea,
    ectVolume,
    ectVelocity,
    ectAcceleration,
    ectForce,
    ectEnergy,
    ectPower,
    ectPressure,
    ectFuelConsumption,
    ectFlowLiquid,
    ectFlowMass,
    ectTorque,
    ectRadioactivity,
    ectRadiationAbsorption,
    ectRadiationDose,
    ectAngleSize,
    ectQuantity,
    ectIllumination,
    ectLuminousIntensity,
    ectLuminance,
    ectLuminousFlux,
    ectAngularVelocity,
    ectAngularAcceleration,
    ectDensity,
    ectTime,
    ectComputerStorage,
    ectDataRate,
    ectViscosityDynamic,
    ectViscosityKinematic,
    ectElectricCharge,
    ectElectricCurrent,
    ectMagneticFlux,
    ectMagneticFluxDensity,
    ectThermalConductivity,
    ectMagneticFieldStrength,
    ectCurrency
};
inline constexpr int QORMeasurementCount = ectCurrency + 1;

} // namespace qor
