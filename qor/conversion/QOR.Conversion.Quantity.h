// Quantity: units held in single units.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Values count from zero in declaration order, so inserting an enumerator shifts every later one.
enum TQORQuantity : int {
    eqtUnits,
    eqtPairs,
    eqtCouples,
    eqtDozens,
    eqtDozensBakers,
    eqtDozensMetric,
    eqtScores,
    eqtGross,
    eqtGreatGross,
    eqtBraces,
    eqtDoubles,
    eqtTriples,
    eqtTrebles,
    eqtCenturiesQty,
    eqtHalfCenturies,
    eqtSmallGross,
    eqtGreatHundreds,
    eqtHundreds,
    eqtThousands,
    eqtMillions,
    eqtBillions,
    eqtTrillions,
    eqtQuadrillions,
    eqtLakh,
    eqtCrore,
    eqtMyriads,
};

// Extern so every includer shares the one quantity table.
extern const TQORUnitTable QORQuantityUnits;

class TQORQuantityConversion : public TQORMeasurementConversion<TQORQuantity> {
public:
    TQORQuantityConversion();

    // Stores Value as given in Unit; GetQuantity reads it back in any unit.
    void SetQuantity(double Value, TQORQuantity Unit) { SetUnitValue(Value, Unit); }
    // Const: only reads the value last set.
    double GetQuantity(TQORQuantity Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
