/*
 * Lists every data-rate unit with its names and its factor to bits per second, packs the rows into
 * the table QORDataRateUnits, and builds TQORDataRateConversion on that table and its text
 * resources. The rows cover bit and byte multiples per second, per minute and per hour. A row's
 * Factor is how many bits per second one of its units makes. The conversion class only forwards to
 * its base, which is handed the table.
 */
#include "QOR.Conversion.DataRate.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.DataRate.h"

namespace qor {

namespace {

using namespace factors;

// Multiplies the factor of each byte row: one byte per second is 8 bits per second, and 1 KBps is
// 8 × Kibi bits per second, 8192 with the binary Kibi of 1024 the header describes.
constexpr long double ByteBits = 8; // bits in a byte

// Rows follow the order of TQORDataRate. Per-minute and per-hour rows divide the per-second factor
// by the Minute and Hour factors, so a rate spread over a longer span counts as fewer bits each
// second. Baud has factor 1, the same as bits per second, and no abbreviation.
constexpr TQORUnitRow DataRateRows[] = {
    {.Unit = edtBitsPS, .Name = "Bits per Second", .Abbrev = "bps", .Factor = 1},
    {.Unit = edtKilobitsPS, .Name = "Kilobits per Second", .Abbrev = "Kbps", .Factor = Kibi},
    {.Unit = edtMegabitsPS, .Name = "Megabits per Second", .Abbrev = "Mbps", .Factor = Mebi},
    {.Unit = edtGigabitsPS, .Name = "Gigabits per Second", .Abbrev = "Gbps", .Factor = Gibi},
    {.Unit = edtTerabitsPS, .Name = "Terabits per Second", .Abbrev = "Tbps", .Factor = Tebi},
    {.Unit = edtBytesPS, .Name = "Bytes per Second", .Abbrev = "Bps", .Factor = ByteBits},
    {.Unit = edtKilobytesPS, .Name = "Kilobytes per Second", .Abbrev = "KBps", .Factor = ByteBits * Kibi},
    {.Unit = edtMegabytesPS, .Name = "Megabytes per Second", .Abbrev = "MBps", .Factor = ByteBits * Mebi},
    {.Unit = edtGigabytesPS, .Name = "Gigabytes per Second", .Abbrev = "GBps", .Factor = ByteBits * Gibi},
    {.Unit = edtTerabytesPS, .Name = "Terabytes per Second", .Abbrev = "TBps", .Factor = ByteBits * Tebi},
    {.Unit = edtBaud, .Name = "Baud", .Factor = 1},
    {.Unit = edtBitsPM, .Name = "Bits per Minute", .Abbrev = "bpm", .Factor = 1 / Minute},
    {.Unit = edtKilobitsPM, .Name = "Kilobits per Minute", .Abbrev = "Kbpm", .Factor = Kibi / Minute},
    {.Unit = edtMegabitsPM, .Name = "Megabits per Minute", .Abbrev = "Mbpm", .Factor = Mebi / Minute},
    {.Unit = edtGigabitsPM, .Name = "Gigabits per Minute", .Abbrev = "Gbpm", .Factor = Gibi / Minute},
    {.Unit = edtTerabitsPM, .Name = "Terabits per Minute", .Abbrev = "Tbpm", .Factor = Tebi / Minute},
    {.Unit = edtBytesPM, .Name = "Bytes per Minute", .Abbrev = "Bpm", .Factor = ByteBits / Minute},
    {.Unit = edtKilobytesPM,
     .Name = "Kilobytes per Minute",
     .Abbrev = "KBpm",
     .Factor = ByteBits * Kibi / Minute},
    {.Unit = edtMegabytesPM,
     .Name = "Megabytes per Minute",
     .Abbrev = "MBpm",
     .Factor = ByteBits * Mebi / Minute},
    {.Unit = edtGigabytesPM,
     .Name = "Gigabytes per Minute",
     .Abbrev = "GBpm",
     .Factor = ByteBits * Gibi / Minute},
    {.Unit = edtTerabytesPM,
     .Name = "Terabytes per Minute",
     .Abbrev = "TBpm",
     .Factor = ByteBits * Tebi / Minute},
    {.Unit = edtBitsPH, .Name = "Bits per Hour", .Abbrev = "bph", .Factor = 1 / Hour},
    {.Unit = edtKilobitsPH, .Name = "Kilobits per Hour", .Abbrev = "Kbph", .Factor = Kibi / Hour},
    {.Unit = edtMegabitsPH, .Name = "Megabits per Hour", .Abbrev = "Mbph", .Factor = Mebi / Hour},
    {.Unit = edtGigabitsPH, .Name = "Gigabits per Hour", .Abbrev = "Gbph", .Factor = Gibi / Hour},
    {.Unit = edtTerabitsPH, .Name = "Terabits per Hour", .Abbrev = "Tbph", .Factor = Tebi / Hour},
    {.Unit = edtBytesPH, .Name = "Bytes per Hour", .Abbrev = "Bph", .Factor = ByteBits / Hour},
    {.Unit = edtKilobytesPH,
     .Name = "Kilobytes per Hour",
     .Abbrev = "KBph",
     .Factor = ByteBits * Kibi / Hour},
    {.Unit = edtMegabytesPH,
     .Name = "Megabytes per Hour",
     .Abbrev = "MBph",
     .Factor = ByteBits * Mebi / Hour},
    {.Unit = edtGigabytesPH,
     .Name = "Gigabytes per Hour",
     .Abbrev = "GBph",
     .Factor = ByteBits * Gibi / Hour},
    {.Unit = edtTerabytesPH,
     .Name = "Terabytes per Hour",
     .Abbrev = "TBph",
     .Factor = ByteBits * Tebi / Hour},
};
// Checked when compiling: a row table that fails QORUnitsDense does not build.
static_assert(QORUnitsDense(DataRateRows));

} // namespace

// constinit makes the table constant-initialized, so code in other translation units that reads it
// during static initialization never sees it unset. Held names bits per second, the row with
// factor 1, and the dimension is information over time.
constinit const TQORUnitTable QORDataRateUnits{
    .Rows = DataRateRows, .Held = edtBitsPS, .Dimension = dimensions::Information / dimensions::Time};

// Gives the base class the shared table and a new TQORDataRateResources made with
// std::make_unique; SetDataRate and GetDataRate in the header go through that base.
TQORDataRateConversion::TQORDataRateConversion()
    : TQORMeasurementConversion(QORDataRateUnits, std::make_unique<TQORDataRateResources>()) {}

} // namespace qor
