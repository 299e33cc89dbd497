#include "Cli.Tables.h"

#include "Cli.Json.h"
#include "Cli.Text.h"

#include "QOR.Tools.MetricPrefixes.h"
#include "QOR.Tools.PaperSizes.h"
#include "QOR.Tools.WireGauges.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ridezuri {

using namespace qor;

namespace {

struct TColumn {
    std::string_view Header;
    bool Right = true; // numbers align right, names left
};

// A row of cells; a row without cells is an empty line between groups.
using TRow = std::vector<std::string>;

// Columns two blanks apart, each as wide as its widest cell; no blanks at the end of a line.
std::string AlignedTable(std::span<const TColumn> Columns, const std::vector<TRow>& Rows) {
    std::vector<std::size_t> Widths;
    for (const TColumn& Column : Columns) {
        Widths.push_back(ridezuri::Columns(Column.Header));
    }
    for (const TRow& Row : Rows) {
        for (std::size_t C = 0; C < Row.size(); ++C) {
            Widths[C] = std::max(Widths[C], ridezuri::Columns(Row[C]));
        }
    }
    const auto Line = [&](const auto& Cells) {
        std::string Text;
        for (std::size_t C = 0; C < Cells.size(); ++C) {
            const std::string_view Cell = Cells[C];
            const std::string Pad(Widths[C] - ridezuri::Columns(Cell), ' ');
            Text.append(C > 0 ? "  " : "");
            Text.append(Columns[C].Right ? Pad : "").append(Cell).append(Columns[C].Right ? "" : Pad);
        }
        Text.erase(Text.find_last_not_of(' ') + 1);
        return Text + '\n';
    };
    std::vector<std::string_view> Headers;
    for (const TColumn& Column : Columns) {
        Headers.push_back(Column.Header);
    }
    std::string Text = Line(Headers);
    for (const TRow& Row : Rows) {
        Text += Row.empty() ? "\n" : Line(Row);
    }
    return Text;
}

std::string Number(const TSession& Session, double Value, int Decimals) {
    return Session.Formatter().DoubleToStr(Value, static_cast<std::uint8_t>(Decimals));
}

std::string Dimensions(const TSession& Session, double First, double Second) {
    return Number(Session, First, QORPaperDecimals) + " x " + Number(Session, Second, QORPaperDecimals);
}

} // namespace

TExitStatus WireGauges(const TSession& Session, std::ostream& Out) {
    const std::vector<TQORWireGauge> Gauges = QORWireGauges(!Session.Options().HideMCM);
    if (Session.Options().Json) {
        Out << JsonArray(Gauges, [](TJsonWriter& Json, const TQORWireGauge& Row) {
            Json.Field("awg", Row.Label);
            Json.NumberField("diameter_mm", Row.DiameterMm);
            Json.NumberField("diameter_in", Row.DiameterIn);
            Json.NumberField("area_mm2", Row.AreaMm2);
            Json.NumberField("area_in2", Row.AreaIn2);
            Json.NumberField("area_cmil", Row.AreaCmil);
        });
        return esSuccess;
    }
    constexpr TColumn Columns[] = {{"AWG", false},     {"Dia mm"},         {"Dia Inches"},
                                   {"C/S Area sq mm"}, {"C/S Area sq in"}, {"C/S Area CM"}};
    std::vector<TRow> Rows;
    for (const TQORWireGauge& Row : Gauges) {
        Rows.push_back(
            {Row.Label, Number(Session, Row.DiameterMm, Row.Decimals),
             Number(Session, Row.DiameterIn, Row.Decimals), Number(Session, Row.AreaMm2, Row.Decimals),
             Number(Session, Row.AreaIn2, Row.Decimals), Number(Session, Row.AreaCmil, Row.CmilDecimals)});
    }
    Out << AlignedTable(Columns, Rows);
    return esSuccess;
}

TExitStatus PaperSizes(const TSession& Session, std::ostream& Out) {
    const std::vector<TQORPaperRow> Sizes = QORPaperRows();
    if (Session.Options().Json) {
        Out << JsonArray(Sizes, [](TJsonWriter& Json, const TQORPaperRow& Row) {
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
    constexpr TColumn Columns[] = {{"Paper", false}, {"Dim mm"},    {"Dim Inches"},
                                   {"Area sq mm"},   {"Area sq m"}, {"Area Sq In"}};
    std::vector<TRow> Rows;
    int Group = Sizes.front().Group;
    for (const TQORPaperRow& Row : Sizes) {
        if (Row.Group != Group) {
            Rows.emplace_back(); // an empty line between groups, as the page leaves an empty row
            Group = Row.Group;
        }
        Rows.push_back(
            {std::string(Row.Name), Dimensions(Session, Row.WidthMm, Row.HeightMm),
             Dimensions(Session, Row.WidthIn, Row.HeightIn), Number(Session, Row.AreaMm2, QORPaperDecimals),
             Number(Session, Row.AreaM2, QORPaperDecimals), Number(Session, Row.AreaIn2, QORPaperDecimals)});
    }
    Out << AlignedTable(Columns, Rows);
    return esSuccess;
}

TExitStatus MetricPrefixes(const TSession& Session, std::ostream& Out) {
    const std::span<const TQORMetricPrefix> Prefixes = QORMetricPrefixes();
    if (Session.Options().Json) {
        Out << JsonArray(Prefixes, [](TJsonWriter& Json, const TQORMetricPrefix& Row) {
            Json.Field("magnitude", QORPrefixMagnitude(Row));
            Json.Field("prefix", Row.Name);
            Json.Field("symbol", Row.Symbol);
            Json.NumberField("factor", Row.Factor);
        });
        return esSuccess;
    }
    constexpr TColumn Columns[] = {{"Magnitude", false}, {"Prefix", false}, {"Abbreviation", false}};
    std::vector<TRow> Rows;
    for (const TQORMetricPrefix& Row : Prefixes) {
        Rows.push_back({QORPrefixMagnitude(Row), std::string(Row.Name), std::string(Row.Symbol)});
    }
    Out << AlignedTable(Columns, Rows);
    return esSuccess;
}

} // namespace ridezuri
