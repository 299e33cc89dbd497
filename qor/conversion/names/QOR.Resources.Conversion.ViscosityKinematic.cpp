/*
 * Kinematic viscosity unit names come only from its unit rows, with no translations.
 */
#include "QOR.Resources.Conversion.ViscosityKinematic.h"

#include "QOR.Conversion.ViscosityKinematic.h"

namespace qor {

TQORViscosityKinematicResources::TQORViscosityKinematicResources()
    : TQORConversionResources(QORViscosityKinematicUnits.Rows, {}) {}

} // namespace qor
