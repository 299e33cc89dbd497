// Computer storage: units held in bytes.
// "(2)" in a name marks the binary multiples of 1024, "(10)" the decimal multiples of 1000.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Unit numbers counted from 0. ComputerStorageRows lists its rows in this same order, so a new
// unit must go in both places at the same position.
enum TQORComputerStorage : int {
    ectBytes,
    ectOctets,
    ectBits,
    ectNibbles,
    ectBlocks,
    ectKiloBytes,
    ectMegaBytes,
    ectGigaBytes,
    ectTeraBytes,
    ectPetaBytes,
    ectExaBytes,
    ectKibiBytes,
    ectMebiBytes,
    ectGibiBytes,
    ectTebiBytes,
    ectPebiBytes,
    ectExbiBytes,
    ectKiloBytes10,
    ectMegaBytes10,
    ectGigaBytes10,
    ectTeraBytes10,
    ectPetaBytes10,
    ectExaBytes10,
    ectKilobits,
    ectMegabits,
    ectGigabits,
    ectTerabits,
    ectPetabits,
    ectExabits,
    ectKibibits,
    ectMebibits,
    ectGibibits,
    ectTebibits,
    ectPebibits,
    ectExbibits,
    ectKilobits10,
    ectMegabits10,
    ectGigabits10,
    ectTerabits10,
    ectPetabits10,
    ectExabits10,
    ectAudioMinutes,
};

// It is defined with constinit in the source file and handed to the conversion's constructor.
extern const TQORUnitTable QORComputerStorageUnits;

class TQORComputerStorageConversion : public TQORMeasurementConversion<TQORComputerStorage> {
public:
    TQORComputerStorageConversion();

    // Both forward to the base. A value set in one unit reads back in another through the table's
    // byte factors: 1 KiB is 1024 bytes, which is 8192 bits.
    void SetComputerStorage(double Value, TQORComputerStorage Unit) { SetUnitValue(Value, Unit); }
    double GetComputerStorage(TQORComputerStorage Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
