/*
 * Holds a constant table of 99 paper and envelope sizes, each with its two dimensions in the unit
 * it is defined in, and turns any of them into a row of measures in millimetres, inches and areas.
 * QORPaperSizes hands out the table itself as a span. QORPaperRow converts one size by scaling
 * both dimensions to metres, then derives every other measure from those two lengths and their
 * product. QORPaperRows applies that to the whole table in order. Nothing is cached: each call
 * recomputes its rows from the constant data.
 */
#include "QOR.Tools.PaperSizes.h"

#include "QOR.Conversion.Constants.h"

#include <iterator>

namespace qor {

namespace {

using factors::Inch;

// Metres per millimetre: sizes defined in millimetres are multiplied by it and every row divides
// by it again, so 210 mm becomes 0.21 m and then 210 mm once more. Together with factors::Inch it
// puts both units on the same metre scale before anything is derived from them.
constexpr long double Millimetre = 0.001L;

// The ISO A, B and C series, North American and ANSI sizes, architectural and Canadian P sizes, then
// commercial, catalogue and announcement envelopes.
constexpr TQORPaperSize Sizes[] = {
    {.Group = 1, .Name = "4A0", .First = 1682, .Second = 2378, .Unit = epuMillimetres},
    {.Group = 1, .Name = "2A0 / A00", .First = 1189, .Second = 1682, .Unit = epuMillimetres},
    {.Group = 1, .Name = "A0", .First = 841, .Second = 1189, .Unit = epuMillimetres},
    {.Group = 1, .Name = "A1", .First = 594, .Second = 841, .Unit = epuMillimetres},
    {.Group = 1, .Name = "A2", .First = 420, .Second = 594, .Unit = epuMillimetres},
    {.Group = 1, .Name = "A3", .First = 297, .Second = 420, .Unit = epuMillimetres},
    {.Group = 1, .Name = "A4", .First = 210, .Second = 297, .Unit = epuMillimetres},
    {.Group = 1, .Name = "A5", .First = 148, .Second = 210, .Unit = epuMillimetres},
    {.Group = 1, .Name = "A6", .First = 105, .Second = 148, .Unit = epuMillimetres},
    {.Group = 1, .Name = "A7", .First = 74, .Second = 105, .Unit = epuMillimetres},
    {.Group = 1, .Name = "A8", .First = 52, .Second = 74, .Unit = epuMillimetres},
    {.Group = 1, .Name = "A9", .First = 37, .Second = 52, .Unit = epuMillimetres},
    {.Group = 1, .Name = "A10", .First = 26, .Second = 37, .Unit = epuMillimetres},
    {.Group = 2, .Name = "Half Letter", .First = 5.5, .Second = 8.5, .Unit = epuInches},
    {.Group = 2, .Name = "Letter", .First = 8.5, .Second = 11, .Unit = epuInches},
    {.Group = 2, .Name = "Legal", .First = 8.5, .Second = 14, .Unit = epuInches},
    {.Group = 2, .Name = "Foolscap", .First = 8, .Second = 13, .Unit = epuInches},
    {.Group = 2, .Name = "Junior Legal", .First = 5, .Second = 8, .Unit = epuInches},
    {.Group = 2, .Name = "Ledger", .First = 11, .Second = 17, .Unit = epuInches},
    {.Group = 3, .Name = "B0", .First = 1000, .Second = 1414, .Unit = epuMillimetres},
    {.Group = 3, .Name = "B1", .First = 707, .Second = 1000, .Unit = epuMillimetres},
    {.Group = 3, .Name = "B2", .First = 500, .Second = 707, .Unit = epuMillimetres},
    {.Group = 3, .Name = "B3", .First = 353, .Second = 500, .Unit = epuMillimetres},
    {.Group = 3, .Name = "B4", .First = 250, .Second = 353, .Unit = epuMillimetres},
    {.Group = 3, .Name = "B5", .First = 176, .Second = 250, .Unit = epuMillimetres},
    {.Group = 3, .Name = "B6", .First = 125, .Second = 176, .Unit = epuMillimetres},
    {.Group = 3, .Name = "B7", .First = 88, .Second = 125, .Unit = epuMillimetres},
    {.Group = 3, .Name = "B8", .First = 62, .Second = 88, .Unit = epuMillimetres},
    {.Group = 3, .Name = "B9", .First = 44, .Second = 62, .Unit = epuMillimetres},
    {.Group = 3, .Name = "B10", .First = 31, .Second = 44, .Unit = epuMillimetres},
    {.Group = 4, .Name = "C0", .First = 917, .Second = 1297, .Unit = epuMillimetres},
    {.Group = 4, .Name = "C1", .First = 648, .Second = 917, .Unit = epuMillimetres},
    {.Group = 4, .Name = "C2", .First = 458, .Second = 648, .Unit = epuMillimetres},
    {.Group = 4, .Name = "C3", .First = 324, .Second = 458, .Unit = epuMillimetres},
    {.Group = 4, .Name = "C4", .First = 229, .Second = 324, .Unit = epuMillimetres},
    {.Group = 4, .Name = "C5", .First = 162, .Second = 229, .Unit = epuMillimetres},
    {.Group = 4, .Name = "C6", .First = 114, .Second = 162, .Unit = epuMillimetres},
    {.Group = 4, .Name = "C7", .First = 81, .Second = 114, .Unit = epuMillimetres},
    {.Group = 4, .Name = "C8", .First = 57, .Second = 81, .Unit = epuMillimetres},
    {.Group = 4, .Name = "C9", .First = 40, .Second = 57, .Unit = epuMillimetres},
    {.Group = 4, .Name = "C10", .First = 28, .Second = 40, .Unit = epuMillimetres},
    {.Group = 5, .Name = "ANSI A", .First = 8.5, .Second = 11, .Unit = epuInches},
    {.Group = 5, .Name = "ANSI B", .First = 11, .Second = 17, .Unit = epuInches},
    {.Group = 5, .Name = "ANSI C", .First = 17, .Second = 22, .Unit = epuInches},
    {.Group = 5, .Name = "ANSI D", .First = 22, .Second = 34, .Unit = epuInches},
    {.Group = 5, .Name = "ANSI E", .First = 34, .Second = 44, .Unit = epuInches},
    {.Group = 5, .Name = "ANSI B+", .First = 13, .Second = 19, .Unit = epuInches},
    {.Group = 6, .Name = "Arch A", .First = 9, .Second = 12, .Unit = epuInches},
    {.Group = 6, .Name = "Arch B", .First = 12, .Second = 18, .Unit = epuInches},
    {.Group = 6, .Name = "Arch C", .First = 18, .Second = 24, .Unit = epuInches},
    {.Group = 6, .Name = "Arch D", .First = 24, .Second = 36, .Unit = epuInches},
    // Arch D with its short side doubled; tables that print 38 in carry a misprint.
    {.Group = 6, .Name = "Arch E", .First = 36, .Second = 48, .Unit = epuInches},
    {.Group = 6, .Name = "Arch E1", .First = 30, .Second = 42, .Unit = epuInches},
    {.Group = 7, .Name = "P1", .First = 560, .Second = 860, .Unit = epuMillimetres},
    {.Group = 7, .Name = "P2", .First = 430, .Second = 560, .Unit = epuMillimetres},
    {.Group = 7, .Name = "P3", .First = 280, .Second = 430, .Unit = epuMillimetres},
    {.Group = 7, .Name = "P4", .First = 215, .Second = 280, .Unit = epuMillimetres},
    {.Group = 7, .Name = "P5", .First = 140, .Second = 210, .Unit = epuMillimetres},
    {.Group = 7, .Name = "P6", .First = 105, .Second = 140, .Unit = epuMillimetres},
    {.Group = 8, .Name = "Env 6 1/4", .First = 6, .Second = 3.5, .Unit = epuInches},
    {.Group = 8, .Name = "Env 6 3/4", .First = 6.5, .Second = 3.625, .Unit = epuInches},
    {.Group = 8, .Name = "Env 7", .First = 6.75, .Second = 3.75, .Unit = epuInches},
    {.Group = 8, .Name = "Env 7 3/4", .First = 7.5, .Second = 3.875, .Unit = epuInches},
    {.Group = 8, .Name = "Env 8 5/8", .First = 8.625, .Second = 3.625, .Unit = epuInches},
    {.Group = 8, .Name = "Env 9", .First = 8.875, .Second = 3.875, .Unit = epuInches},
    {.Group = 8, .Name = "Env 10", .First = 9.5, .Second = 4.125, .Unit = epuInches},
    {.Group = 8, .Name = "Env 11", .First = 10.375, .Second = 4.5, .Unit = epuInches},
    {.Group = 8, .Name = "Env 12", .First = 11, .Second = 4.75, .Unit = epuInches},
    {.Group = 8, .Name = "Env 14", .First = 11.5, .Second = 5, .Unit = epuInches},
    {.Group = 8, .Name = "Env 16", .First = 12, .Second = 6, .Unit = epuInches},
    {.Group = 8, .Name = "Monarch", .First = 7.5, .Second = 3.875, .Unit = epuInches},
    {.Group = 8, .Name = "Tairy Greene", .First = 9.5, .Second = 4.125, .Unit = epuInches},
    {.Group = 9, .Name = "Env 1", .First = 9, .Second = 6, .Unit = epuInches},
    {.Group = 9, .Name = "Env 1 3/4", .First = 9.5, .Second = 6.5, .Unit = epuInches},
    {.Group = 9, .Name = "Env 3", .First = 10, .Second = 7, .Unit = epuInches},
    {.Group = 9, .Name = "Env 6", .First = 10.5, .Second = 7.5, .Unit = epuInches},
    {.Group = 9, .Name = "Env 8", .First = 11.25, .Second = 8.25, .Unit = epuInches},
    {.Group = 9, .Name = "Env 9 3/4", .First = 11.25, .Second = 8.75, .Unit = epuInches},
    {.Group = 9, .Name = "Env 10 1/2", .First = 12, .Second = 9, .Unit = epuInches},
    {.Group = 9, .Name = "Env 12 1/2", .First = 12.5, .Second = 9.5, .Unit = epuInches},
    {.Group = 9, .Name = "Env 13 1/2", .First = 13, .Second = 10, .Unit = epuInches},
    {.Group = 9, .Name = "Env 14 1/2", .First = 14.5, .Second = 11.5, .Unit = epuInches},
    {.Group = 9, .Name = "Env 15", .First = 15, .Second = 10, .Unit = epuInches},
    {.Group = 9, .Name = "Env 15 1/2", .First = 15.5, .Second = 12, .Unit = epuInches},
    {.Group = 10, .Name = "Env A1", .First = 3.625, .Second = 5.125, .Unit = epuInches},
    {.Group = 10, .Name = "Env A2", .First = 5.75, .Second = 4.375, .Unit = epuInches},
    {.Group = 10, .Name = "Env A4", .First = 6.25, .Second = 4.25, .Unit = epuInches},
    {.Group = 10, .Name = "Env A6", .First = 6.5, .Second = 4.75, .Unit = epuInches},
    {.Group = 10, .Name = "Env A7", .First = 7.25, .Second = 5.25, .Unit = epuInches},
    {.Group = 10, .Name = "Env A8", .First = 8.125, .Second = 5.5, .Unit = epuInches},
    {.Group = 10, .Name = "Env A9", .First = 8.75, .Second = 5.75, .Unit = epuInches},
    {.Group = 10, .Name = "Env A10", .First = 9.5, .Second = 6, .Unit = epuInches},
    {.Group = 10, .Name = "Env A Long", .First = 8.875, .Second = 3.875, .Unit = epuInches},
    {.Group = 10, .Name = "Lady Grey", .First = 5.75, .Second = 4.375, .Unit = epuInches},
    {.Group = 10, .Name = "Thompson's Standard", .First = 6.5, .Second = 4.75, .Unit = epuInches},
    {.Group = 10, .Name = "Besselheim", .First = 7.25, .Second = 5.25, .Unit = epuInches},
    {.Group = 10, .Name = "Carr's", .First = 8.125, .Second = 5.5, .Unit = epuInches},
    {.Group = 10, .Name = "Diplomat", .First = 8.75, .Second = 5.75, .Unit = epuInches},
    {.Group = 10, .Name = "Willow", .First = 9.5, .Second = 6, .Unit = epuInches},
};
// Pins the count that the header states. Rows of one Group must stay next to each other in rising
// order, because the paper-size reference table starts a separator row at every change of Group,
// and a stray row would split its group. Several names share dimensions (Letter and ANSI A, Ledger
// and ANSI B, Monarch and Env 7 3/4, Env 10 and Tairy Greene, and each named envelope from Lady
// Grey on with an Env A size), and nothing removes such repeats. Most envelopes give the longer
// side first, Env A1 does not, and no row is turned to a fixed orientation.
static_assert(std::size(Sizes) == 99);

} // namespace

// The span views the static array directly, so it stays valid for the program's lifetime and keeps
// table order, group after group.
std::span<const TQORPaperSize> QORPaperSizes() {
    return Sizes;
}

// Works in long double, so the unit factors and the divisions back out of metres are carried at
// that precision until each measure is narrowed to double once.
TQORPaperRow QORPaperRow(const TQORPaperSize& Size) {
    // Both dimensions in metres, from the unit the size is defined in.
    const long double Unit = Size.Unit == epuMillimetres ? Millimetre : Inch;
    // First stays the width and Second the height exactly as the size is defined, so an envelope
    // given long side first comes out wider than it is tall.
    const long double First = Size.First * Unit;
    const long double Second = Size.Second * Unit;
    // Area is in square metres, so AreaM2 needs no further scale: for A4, 0.21 times 0.297 gives
    // 0.06237 square metres, and dividing by 0.001 squared gives 62370 square millimetres.
    const long double Area = First * Second;
    // The millimetre fields divide by Millimetre, the inch fields by Inch, and each area by the
    // square of its unit, so both unit systems come from the same two metre lengths.
    return {.Group = Size.Group,
            .Name = Size.Name,
            .WidthMm = static_cast<double>(First / Millimetre),
            .HeightMm = static_cast<double>(Second / Millimetre),
            .WidthIn = static_cast<double>(First / Inch),
            .HeightIn = static_cast<double>(Second / Inch),
            .AreaMm2 = static_cast<double>(Area / (Millimetre * Millimetre)),
            .AreaM2 = static_cast<double>(Area),
            .AreaIn2 = static_cast<double>(Area / (Inch * Inch))};
}

// Builds one row per size in table order for the paper-size reference table, which relies on that
// order to group its rows.
std::vector<TQORPaperRow> QORPaperRows() {
    std::vector<TQORPaperRow> Rows;
    // Reserved to the table's size, because exactly one row is pushed per size and the vector
    // never grows past it.
    Rows.reserve(std::size(Sizes));
    for (const TQORPaperSize& Size : Sizes) {
        Rows.push_back(QORPaperRow(Size));
    }
    // Returned by value, so each call gives a fresh vector of 99 rows.
    return Rows;
}

} // namespace qor
