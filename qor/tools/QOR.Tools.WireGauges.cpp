#include "QOR.Tools.WireGauges.h"

#include "QOR.Classes.h"
#include "QOR.Conversion.Constants.h"
#include "QOR.Math.Globals.h"

#include <array>
#include <cmath>
#include <string_view>

namespace qor {

namespace {

using factors::Inch;
using factors::Pi;

constexpr long double Mil = Inch / 1000;
constexpr long double Millimetre = 0.001L;

// The gauges written with zeros, from 000000 (n = -5) to 0 (n = 0), and the MCM sizes (n = -9 to -6).
constexpr std::array<std::string_view, 6> ZeroLabels{"000000 (6/0)", "00000 (5/0)", "0000 (4/0)",
                                                     "000 (3/0)",    "00 (2/0)",    "0 (1/0)"};
constexpr std::array<std::string_view, 4> MCMLabels{"1000 MCM", "750 MCM", "500 MCM", "250 MCM"};
constexpr std::array<long double, 4> MCMCircularMils{1000000, 750000, 500000, 250000};

std::string Label(int Gauge) {
    if (Gauge < QORFirstWireGauge) {
        return std::string(MCMLabels[static_cast<std::size_t>(Gauge - QORFirstMCMGauge)]);
    }
    if (Gauge <= 0) {
        return std::string(ZeroLabels[static_cast<std::size_t>(Gauge - QORFirstWireGauge)]);
    }
    return std::to_string(Gauge);
}

// Every measure of a round wire of diameter D (metres).
void SetFromDiameter(TQORWireGauge& Row, long double D) {
    const long double Area = Pi * (D / 2) * (D / 2);
    Row.DiameterMm = static_cast<double>(D / Millimetre);
    Row.DiameterIn = static_cast<double>(D / Inch);
    Row.AreaMm2 = static_cast<double>(Area / (Millimetre * Millimetre));
    Row.AreaIn2 = static_cast<double>(Area / (Inch * Inch));
    Row.AreaCmil = static_cast<double>((D / Mil) * (D / Mil));
}

} // namespace

TQORWireGauge QORWireGauge(int Gauge) {
    if (Gauge < QORFirstMCMGauge || Gauge > QORLastWireGauge) {
        RaiseListIndexError(Gauge);
    }
    TQORWireGauge Row{.Gauge = Gauge, .Label = Label(Gauge)};
    if (Gauge < QORFirstWireGauge) {
        // A circular mil is the area of a circle one mil across: the diameter is the root of the count.
        SetFromDiameter(Row,
                        std::sqrt(MCMCircularMils[static_cast<std::size_t>(Gauge - QORFirstMCMGauge)]) * Mil);
        Row.Decimals = 4;
        Row.CmilDecimals = 2;
        return Row;
    }
    // 0000 is 0.46 in and 36 is 0.005 in, with 39 equal ratios between them.
    const long double Diameter = 0.005L * Power<long double>(92, (36 - Gauge) / 39.0L) * Inch;
    SetFromDiameter(Row, Diameter);
    Row.Decimals = Gauge <= 20 ? 6 : 8;
    Row.CmilDecimals = Row.Decimals - 4;
    return Row;
}

std::vector<TQORWireGauge> QORWireGauges(bool WithMCM) {
    std::vector<TQORWireGauge> Rows;
    for (int Gauge = WithMCM ? QORFirstMCMGauge : QORFirstWireGauge; Gauge <= QORLastWireGauge; ++Gauge) {
        Rows.push_back(QORWireGauge(Gauge));
    }
    return Rows;
}

} // namespace qor
