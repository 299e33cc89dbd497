/*
 * Turns the core's reference tables into the text or JSON that three commands write. Each command
 * checks the Json option first: with it, the core's rows go out as a JSON array with one object
 * per row, using the field names given here; without it, the core's formatted table goes through
 * AlignedTable with one alignment flag per column. AlignedTable measures widths with Columns, so
 * cells holding multi-byte characters still line up.
 */
#include "Cli.Tables.h"

#include "Cli.Json.h"
#include "Cli.Text.h"

#include "QOR.Tools.MetricPrefixes.h"
#include "QOR.Tools.PaperSizes.h"
#include "QOR.Tools.ReferenceTables.h"
#include "QOR.Tools.WireGauges.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ridezuri {

using namespace qor;

namespace {

// Numbers align right, names left: whether each column of a table aligns right.
using TAlignment = std::vector<bool>;

} // namespace

std::string AlignedTable(const TQORReferenceTable& Table, const TAlignment& Right) {
    // Widths start from the headers, so a column is never narrower than its title; each row can
    // then widen its columns. For example, a header "AWG" (3) over a cell "0000" (4) gives a width
    // of 4.
    std::vector<std::size_t> Widths;
    for (const std::string& Header : Table.Headers) {
        Widths.push_back(ridezuri::Columns(Header));
    }
    for (const std::vector<std::string>& Row : Table.Rows) {
        for (std::size_t C = 0; C < Row.size(); ++C) {
            Widths[C] = std::max(Widths[C], ridezuri::Columns(Row[C]));
        }
    }
    // Pads each cell to its column's width, with blanks in front when Right marks the column and
    // behind otherwise; "12" in a column 4 wide aligned right becomes "  12".
    const auto Line = [&](const std::vector<std::string>& Cells) {
        std::string Text;
        for (std::size_t C = 0; C < Cells.size(); ++C) {
            const std::string_view Cell = Cells[C];
            const std::string Pad(Widths[C] - ridezuri::Columns(Cell), ' ');
            Text.append(C > 0 ? "  " : "");
            Text.append(Right[C] ? Pad : "").append(Cell).append(Right[C] ? "" : Pad);
        }
        // This cuts the padding behind a last left-aligned cell. A line of blanks alone becomes
        // empty, because find_last_not_of gives npos and npos + 1 wraps to 0.
        Text.erase(Text.find_last_not_of(' ') + 1);
        return Text + '\n';
    };
    std::string Text = Line(Table.Headers);
    for (const std::vector<std::string>& Row : Table.Rows) {
        Text += Row.empty() ? "\n" : Line(Row);
    }
    return Text;
}

TExitStatus WireGauges(const TSession& Session, std::ostream& Out) {
    if (Session.Options().Json) {
        Out << JsonArray(QORWireGauges(!Session.Options().HideMCM),
                         [](TJsonWriter& Json, const TQORWireGauge& Row) {
                             Json.Field("awg", Row.Label);
                             Json.NumberField("diameter_mm", Row.DiameterMm);
                             Json.NumberField("diameter_in", Row.DiameterIn);
                             Json.NumberField("area_mm2", Row.AreaMm2);
                             Json.NumberField("area_in2", Row.AreaIn2);
                             Json.NumberField("area_cmil", Row.AreaCmil);
                         });
        return esSuccess;
    }
    Out << AlignedTable(QORWireGaugeTable(Session.Formatter(), !Session.Options().HideMCM),
                        {false, true, true, true, true, true});
    return esSuccess;
}

TExitStatus PaperSizes(const TSession& Session, std::ostream& Out) {
    if (Session.Options().Json) {
        Out << JsonArray(QORPaperRows(), [](TJsonWriter& Json, const TQORPaperRow& Row) {
            Json.IntegerField("group", Row.Group);
            Json.Field("name", Row.Name);
            Json.NumberField("width_mm", Row.WidthMm);
            Json.NumberField("height_mm", Row.HeightMm);
            Json.NumberField("width_in", Row.WidthIn);
            Json.NumberField("height_in", Row.HeightIn);
            Json.NumberField("area_mm2", Row.AreaMm2);
            Json.NumberField("area_m2", Row.AreaM2);
            Json.NumberField("area_in2", Row.AreaIn2);
        });
        return esSuccess;
    }
    Out << AlignedTable(QORPaperSizeTable(Session.Formatter()), {false, true, true, true, true, true});
    return esSuccess;
}

TExitStatus MetricPrefixes(const TSession& Session, std::ostream& Out) {
    if (Session.Options().Json) {
        Out << JsonArray(QORMetricPrefixes(), [](TJsonWriter& Json, const TQORMetricPrefix& Row) {
            Json.Field("magnitude", QORPrefixMagnitude(Row));
            Json.Field("prefix", Row.Name);
            Json.Field("symbol", Row.Symbol);
            Json.NumberField("factor", Row.Factor);
        });
        return esSuccess;
    }
    // All three prefix columns are text, so none of them aligns right.
    Out << AlignedTable(QORMetricPrefixTable(), {false, false, false});
    return esSuccess;
}

} // namespace ridezuri
