// Data rate: units held in bits per second.
// The kilo, mega, giga and tera multiples are binary here: 1024 and its powers.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

enum TQORDataRate : int {
    edtBitsPS,
    edtKilobitsPS,
    edtMegabitsPS,
    edtGigabitsPS,
    edtTerabitsPS,
    edtBytesPS,
    edtKilobytesPS,
    edtMegabytesPS,
    edtGigabytesPS,
    edtTerabytesPS,
    edtBaud,
    edtBitsPM,
    edtKilobitsPM,
    edtMegabitsPM,
    edtGigabitsPM,
    edtTerabitsPM,
    edtBytesPM,
    edtKilobytesPM,
    edtMegabytesPM,
    edtGigabytesPM,
    edtTerabytesPM,
    edtBitsPH,
    edtKilobitsPH,
    edtMegabitsPH,
    edtGigabitsPH,
    edtTerabitsPH,
    edtBytesPH,
    edtKilobytesPH,
    edtMegabytesPH,
    edtGigabytesPH,
    edtTerabytesPH,
};

extern const TQORUnitTable QORDataRateUnits;

class TQORDataRateConversion : public TQORMeasurementConversion<TQORDataRate> {
public:
    TQORDataRateConversion();

    void SetDataRate(double Value, TQORDataRate Unit) { SetUnitValue(Value, Unit); }
    double GetDataRate(TQORDataRate Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
