// What the fuzz targets share: the check that stops a run on a broken property, and the number marks a
// byte of the input picks.
#pragma once

#include "QOR.Formatters.h"

#include <cstdint>
#include <cstdlib>

namespace fuzzing {

// A property that does not hold is a finding: abort so that libFuzzer keeps the input.
inline void Require(bool Condition) {
    if (!Condition) {
        std::abort();
    }
}

// Three records of number marks: neutral, decimal comma with a no-break space for grouping, and
// multi-byte marks.
inline qor::TFormatSettings SettingsFor(uint8_t Choice) {
    qor::TFormatSettings S;
    if (Choice % 3 == 1) {
        S.DecimalSeparator = ",";
        S.ThousandSeparator = "\u00a0";
    } else if (Choice % 3 == 2) {
        S.DecimalSeparator = "\u066b";
        S.ThousandSeparator = "\u066c";
    }
    return S;
}

} // namespace fuzzing
