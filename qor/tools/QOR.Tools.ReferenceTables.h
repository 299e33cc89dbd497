// The reference tables as the user reads them: the cells of the wire-gauge, paper-size and metric-prefix
// tables written with a formatter, and the texts their rows are copied as.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qor {

class TQORFormatter;

struct TQORReferenceTable {
    std::vector<std::string> Headers{};
    // One cell per header; a row without cells is the empty row between two groups.
    std::vector<std::vector<std::string>> Rows{};
};

// Diameters and areas with the gauge's decimals, from 1000 MCM (or from 000000 without the MCM sizes).
TQORReferenceTable QORWireGaugeTable(const TQORFormatter& Formatter, bool WithMCM);
// Every size with its two dimensions joined by " x ", in the order the size is defined in.
TQORReferenceTable QORPaperSizeTable(const TQORFormatter& Formatter);
// Magnitude, name and symbol; the unity row holds "0" only.
TQORReferenceTable QORMetricPrefixTable();

// The cell of Row in Column; empty in a group's empty row or beyond the table.
std::string QORTableCell(const TQORReferenceTable& Table, std::size_t Row, std::size_t Column);
// Each cell followed by a blank and its header, the columns one blank apart.
std::string QORHeadedRowText(const TQORReferenceTable& Table, std::size_t Row);
// The cells one blank apart.
std::string QORPlainRowText(const TQORReferenceTable& Table, std::size_t Row);

} // namespace qor
