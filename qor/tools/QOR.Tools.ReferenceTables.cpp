/*
 * Builds the wire-gauge, paper-size and metric-prefix tables as rows of text cells under fixed
 * headers, writing numbers through the caller's formatter. It also turns any row into copyable
 * text. Tables are built fresh on each call from the data modules. The row-text functions read
 * cells only through QORTableCell, so separator rows and indexes beyond the table give empty cells
 * instead of failing.
 */
#include "QOR.Tools.ReferenceTables.h"

#include "QOR.Formatters.Components.h"
#include "QOR.Tools.MetricPrefixes.h"
#include "QOR.Tools.PaperSizes.h"
#include "QOR.Tools.WireGauges.h"

#include <cstdint>

namespace qor {

namespace {

std::string Number(const TQORFormatter& Formatter, double Value, int Decimals) {
    return Formatter.DoubleToStr(Value, static_cast<std::uint8_t>(Decimals));
}

std::string Dimensions(const TQORFormatter& Formatter, double First, double Second) {
    return Number(Formatter, First, QORPaperDecimals) + " x " + Number(Formatter, Second, QORPaperDecimals);
}

// A copied row ends with its last word: the empty cells of a row leave no blanks behind.
std::string WithoutTrailingBlanks(std::string Text) {
    // When the text is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps to
    // zero, so everything is erased and the result is empty.
    Text.erase(Text.find_last_not_of(' ') + 1);
    return Text;
}

} // namespace

TQORReferenceTable QORWireGaugeTable(const TQORFormatter& Formatter, bool WithMCM) {
    TQORReferenceTable Table{
        .Headers = {"AWG", "Dia mm", "Dia Inches", "C/S Area sq mm", "C/S Area sq in", "C/S Area CM"}};
    for (const TQORWireGauge& Row : QORWireGauges(WithMCM)) {
        Table.Rows.push_back({Row.Label, Number(Formatter, Row.DiameterMm, Row.Decimals),
                              Number(Formatter, Row.DiameterIn, Row.Decimals),
                              Number(Formatter, Row.AreaMm2, Row.Decimals),
                              Number(Formatter, Row.AreaIn2, Row.Decimals),
                              Number(Formatter, Row.AreaCmil, Row.CmilDecimals)});
    }
    return Table;
}

TQORReferenceTable QORPaperSizeTable(const TQORFormatter& Formatter) {
    TQORReferenceTable Table{
        .Headers = {"Paper", "Dim mm", "Dim Inches", "Area sq mm", "Area sq m", "Area Sq In"}};
    const std::vector<TQORPaperRow> Sizes = QORPaperRows();
    // Starts at the first size's group so that no separator comes before the first row; this needs
    // the size list to be non-empty.
    int Group = Sizes.front().Group;
    for (const TQORPaperRow& Row : Sizes) {
        if (Row.Group != Group) {
            // A row with no cells marks each change of group, so the ten contiguous groups give
            // nine separators.
            Table.Rows.emplace_back();
            Group = Row.Group;
        }
        Table.Rows.push_back({std::string(Row.Name), Dimensions(Formatter, Row.WidthMm, Row.HeightMm),
                              Dimensions(Formatter, Row.WidthIn, Row.HeightIn),
                              Number(Formatter, Row.AreaMm2, QORPaperDecimals),
                              Number(Formatter, Row.AreaM2, QORPaperDecimals),
                              Number(Formatter, Row.AreaIn2, QORPaperDecimals)});
    }
    return Table;
}

TQORReferenceTable QORMetricPrefixTable() {
    TQORReferenceTable Table{.Headers = {"Magnitude", "Prefix", "Abbreviation"}};
    for (const TQORMetricPrefix& Row : QORMetricPrefixes()) {
        Table.Rows.push_back({QORPrefixMagnitude(Row), std::string(Row.Name), std::string(Row.Symbol)});
    }
    return Table;
}

std::string QORTableCell(const TQORReferenceTable& Table, std::size_t Row, std::size_t Column) {
    // Checking against the row's own size keeps separator rows readable: every column of such a
    // row gives an empty cell.
    if (Row >= Table.Rows.size() || Column >= Table.Rows[Row].size()) {
        return {};
    }
    return Table.Rows[Row][Column];
}

std::string QORHeadedRowText(const TQORReferenceTable& Table, std::size_t Row) {
    std::string Text;
    // Columns follow the headers, not the row, so a separator row still gives every header. For
    // the prefix unity row the text is "0 Magnitude  Prefix  Abbreviation", with two blanks where
    // each empty cell stands.
    for (std::size_t Column = 0; Column < Table.Headers.size(); ++Column) {
        Text.append(Column > 0 ? " " : "")
            .append(QORTableCell(Table, Row, Column))
            .append(" ")
            .append(Table.Headers[Column]);
    }
    return WithoutTrailingBlanks(std::move(Text));
}

std::string QORPlainRowText(const TQORReferenceTable& Table, std::size_t Row) {
    std::string Text;
    for (std::size_t Column = 0; Column < Table.Headers.size(); ++Column) {
        // For the unity row the cells give "0" followed by two blanks, which the trim removes,
        // leaving "0"; a separator row becomes empty.
        Text.append(Column > 0 ? " " : "").append(QORTableCell(Table, Row, Column));
    }
    return WithoutTrailingBlanks(std::move(Text));
}

} // namespace qor
