// The calculator engine of the calculator fuzz targets, on a fixed format record, with every option taken
// from one byte.
#pragma once

#include "QOR.Calculator.Engine.h"
#include "QOR.Formatters.Numeric.h"

#include <cstdint>

struct TCalcFuzzEngine {
    explicit TCalcFuzzEngine(uint8_t Options) {
        Formatter.CustomSettings()->SetFormatSettings(qor::TFormatSettings{});
        Formatter.SetShowThousands((Options & 0x80) != 0);
        Engine.SetFormatter(&Formatter);
        Engine.SetPrecedence((Options & 0x01) != 0);
        Engine.SetPrefixFunctions((Options & 0x02) != 0);
        Engine.SetBinaryPercent((Options & 0x04) != 0);
        // Angle bits 3 mean radians with the gradians step in the toggle.
        const int Angle = (Options >> 3) & 0x03;
        Engine.SetAngleMode(static_cast<qor::TQORAngleMode>(Angle % 3));
        Engine.SetGradMode(Angle == 3);
        Engine.SetIgnoreError((Options & 0x20) != 0);
        Engine.SetOperatorSameLine((Options & 0x40) != 0);
        Engine.SetMemoryHistory((Options & 0x80) != 0);
    }

    qor::TQORFloatFormatter Formatter;
    qor::TQORCalcEngine Engine;
};
