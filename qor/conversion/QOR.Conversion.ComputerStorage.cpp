/*
 * Builds the computer storage unit table, with every factor counted in bytes, and the conversion
 * object that runs on it. Each row pairs a unit number with its English name, an optional
 * abbreviation and how many bytes one unit holds. The constructor hands that table, with a
 * resources object it creates, to the shared measurement base, which does the converting. The
 * factors are built from the binary multiples and the minute in QOR.Conversion.Constants.h, so no
 * large power of 1024 is written out here.
 */
#include "QOR.Conversion.ComputerStorage.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.ComputerStorage.h"

namespace qor {

namespace {

using namespace factors;

// Bytes per bit, one eighth. Multiplying a bit count by Bit turns it into the byte factor the
// table needs.
constexpr long double Bit = 1.0L / 8;
// A minute of CD audio: 44100 samples a second on two channels of two bytes each (10584000 bytes).
constexpr long double AudioMinute = 44100 * 2 * 2 * Minute;

// The rows follow the enum's order, so each row's position equals its Unit. Binary and decimal
// multiples share one abbreviation: "KB" stands for both 1024 and 1000 bytes, and only the "(2)"
// or "(10)" in the name tells them apart. Rows with no Abbrev leave it empty. Worked: Kilobits (2)
// is 1024 × 1/8 = 128 bytes, Megabits (10) is 1000000 / 8 = 125000 bytes, and a nibble is 4 × 1/8
// = 0.5 byte.
constexpr TQORUnitRow ComputerStorageRows[] = {
    {.Unit = ectBytes, .Name = "Bytes", .Abbrev = "B", .Factor = 1},
    {.Unit = ectOctets, .Name = "Octets", .Factor = 1},
    {.Unit = ectBits, .Name = "Bits", .Factor = Bit},
    {.Unit = ectNibbles, .Name = "Nibbles", .Factor = 4 * Bit},
    {.Unit = ectBlocks, .Name = "Blocks", .Factor = 512},
    {.Unit = ectKiloBytes, .Name = "Kilobytes (2)", .Abbrev = "KB", .Factor = Kibi},
    {.Unit = ectMegaBytes, .Name = "Megabytes (2)", .Abbrev = "MB", .Factor = Mebi},
    {.Unit = ectGigaBytes, .Name = "Gigabytes (2)", .Abbrev = "GB", .Factor = Gibi},
    {.Unit = ectTeraBytes, .Name = "Terabytes (2)", .Abbrev = "TB", .Factor = Tebi},
    {.Unit = ectPetaBytes, .Name = "Petabytes (2)", .Abbrev = "PB", .Factor = Pebi},
    {.Unit = ectExaBytes, .Name = "Exabytes (2)", .Abbrev = "EB", .Factor = Exbi},
    {.Unit = ectKibiBytes, .Name = "Kibibytes", .Abbrev = "KiB", .Factor = Kibi},
    {.Unit = ectMebiBytes, .Name = "Mebibytes", .Abbrev = "MiB", .Factor = Mebi},
    {.Unit = ectGibiBytes, .Name = "Gibibytes", .Abbrev = "GiB", .Factor = Gibi},
    {.Unit = ectTebiBytes, .Name = "Tebibytes", .Abbrev = "TiB", .Factor = Tebi},
    {.Unit = ectPebiBytes, .Name = "Pebibytes", .Abbrev = "PiB", .Factor = Pebi},
    {.Unit = ectExbiBytes, .Name = "Exbibytes", .Abbrev = "EiB", .Factor = Exbi},
    {.Unit = ectKiloBytes10, .Name = "Kilobytes (10)", .Abbrev = "KB", .Factor = 1000},
    {.Unit = ectMegaBytes10, .Name = "Megabytes (10)", .Abbrev = "MB", .Factor = 1000000},
    {.Unit = ectGigaBytes10, .Name = "Gigabytes (10)", .Abbrev = "GB", .Factor = 1000000000},
    {.Unit = ectTeraBytes10, .Name = "Terabytes (10)", .Abbrev = "TB", .Factor = 1000000000000},
    {.Unit = ectPetaBytes10, .Name = "Petabytes (10)", .Abbrev = "PB", .Factor = 1000000000000000},
    {.Unit = ectExaBytes10, .Name = "Exabytes (10)", .Abbrev = "EB", .Factor = 1000000000000000000},
    {.Unit = ectKilobits, .Name = "Kilobits (2)", .Factor = Kibi * Bit},
    {.Unit = ectMegabits, .Name = "Megabits (2)", .Factor = Mebi * Bit},
    {.Unit = ectGigabits, .Name = "Gigabits (2)", .Factor = Gibi * Bit},
    {.Unit = ectTerabits, .Name = "Terabits (2)", .Factor = Tebi * Bit},
    {.Unit = ectPetabits, .Name = "Petabits (2)", .Factor = Pebi * Bit},
    {.Unit = ectExabits, .Name = "Exabits (2)", .Factor = Exbi * Bit},
    {.Unit = ectKibibits, .Name = "Kibibits", .Factor = Kibi * Bit},
    {.Unit = ectMebibits, .Name = "Mebibits", .Factor = Mebi * Bit},
    {.Unit = ectGibibits, .Name = "Gibibits", .Factor = Gibi * Bit},
    {.Unit = ectTebibits, .Name = "Tebibits", .Factor = Tebi * Bit},
    {.Unit = ectPebibits, .Name = "Pebibits", .Factor = Pebi * Bit},
    {.Unit = ectExbibits, .Name = "Exbibits", .Factor = Exbi * Bit},
    {.Unit = ectKilobits10, .Name = "Kilobits (10)", .Factor = 1000 * Bit},
    {.Unit = ectMegabits10, .Name = "Megabits (10)", .Factor = 1000000 * Bit},
    {.Unit = ectGigabits10, .Name = "Gigabits (10)", .Factor = 1000000000 * Bit},
    {.Unit = ectTerabits10, .Name = "Terabits (10)", .Factor = 1000000000000 * Bit},
    {.Unit = ectPetabits10, .Name = "Petabits (10)", .Factor = 1000000000000000 * Bit},
    {.Unit = ectExabits10, .Name = "Exabits (10)", .Factor = 1000000000000000000 * Bit},
    {.Unit = ectAudioMinutes, .Name = "Minutes (Audio CD)", .Abbrev = "min", .Factor = AudioMinute},
};
// QORUnitsDense checks the rows at compile time, so a row added or moved out of step stops the
// build rather than failing at run time.
static_assert(QORUnitsDense(ComputerStorageRows));

} // namespace

// constinit makes the table constant-initialised, so other static objects can use it before
// dynamic initialisation runs. Bytes are the held unit, which is why their row has factor 1.
// HeldInSI comes to 1 / Bit = 8.
constinit const TQORUnitTable QORComputerStorageUnits{
    .Rows = ComputerStorageRows, .Held = ectBytes, .Dimension = dimensions::Information, .HeldInSI = 1 / Bit};

// The table is passed by reference to a static object that lives for the whole program. The
// resources object is created here and handed over as a unique_ptr.
TQORComputerStorageConversion::TQORComputerStorageConversion()
    : TQORMeasurementConversion(QORComputerStorageUnits, std::make_unique<TQORComputerStorageResources>()) {}

} // namespace qor
