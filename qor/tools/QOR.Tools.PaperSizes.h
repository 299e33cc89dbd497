// Paper and envelope sizes: 99 sizes in ten groups, with their dimensions in millimetres and inches and
// their areas.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace qor {

enum TQORPaperUnit : int { epuMillimetres, epuInches };

// A size as defined: two dimensions in the unit the size is defined in, in the order they are usually
// given (several envelopes give the longer side first).
struct TQORPaperSize {
    int Group = 0; // 1 to 10, in table order
    std::string_view Name{};
    double First = 0;
    double Second = 0;
    TQORPaperUnit Unit = epuMillimetres;
};

// A size with every measure; widths are the first dimension, heights the second.
struct TQORPaperRow {
    int Group = 0;
    std::string_view Name{};
    double WidthMm = 0;
    double HeightMm = 0;
    double WidthIn = 0;
    double HeightIn = 0;
    double AreaMm2 = 0;
    double AreaM2 = 0;
    double AreaIn2 = 0;
};

// Decimals the reference table shows for every measure.
inline constexpr int QORPaperDecimals = 4;

// The 99 sizes in table order, group after group.
std::span<const TQORPaperSize> QORPaperSizes();
TQORPaperRow QORPaperRow(const TQORPaperSize& Size);
std::vector<TQORPaperRow> QORPaperRows();

} // namespace qor
