// American wire gauges: diameter and cross-section of every gauge from 000000 (6/0) to 40, computed from
// the gauge formula, and the four MCM sizes above them, computed from their circular mils.
#pragma once

#include <string>
#include <vector>

namespace qor {

// Gauge numbers: 1 to 40 as written; 0 is gauge 0 (1/0), -1 is 00 (2/0) ... -5 is 000000 (6/0); -6 to -9
// are the MCM sizes 250, 500, 750 and 1000.
inline constexpr int QORFirstMCMGauge = -9;
inline constexpr int QORFirstWireGauge = -5;
inline constexpr int QORLastWireGauge = 40;

struct TQORWireGauge {
    int Gauge = 0;
    std::string Label{}; // "1000 MCM", "0000 (4/0)", "10"
    double DiameterMm = 0;
    double DiameterIn = 0;
    double AreaMm2 = 0;
    double AreaIn2 = 0;
    double AreaCmil = 0; // circular mils: the square of the diameter in thousandths of an inch
    // Decimals the reference table shows: the diameters and square areas, then the circular mils.
    int Decimals = 0;
    int CmilDecimals = 0;
};

// One gauge; raises "List index out of bounds (n)" outside QORFirstMCMGauge to QORLastWireGauge.
TQORWireGauge QORWireGauge(int Gauge);

// Largest first: from 1000 MCM (or from 000000 without the MCM sizes) down to gauge 40.
std::vector<TQORWireGauge> QORWireGauges(bool WithMCM);

} // namespace qor
