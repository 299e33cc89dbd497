// Composite entries over any text, and the composite writers over any value. The first byte picks the
// composite unit and the language, the second the formatter's options and number marks. The rest is read
// as an entry of that unit: it never crashes, the two checked reads agree, and a failed read gives 0. When
// the rest holds at least eight bytes, their first eight are also taken as a value: what the unit's writer
// makes of it reads back to the same value within half a unit of its last shown digit.
#include "QOR.Conversion.Components.h"
#include "QOR.Formatters.Components.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using fuzzing::Require;
using fuzzing::SettingsFor;

using namespace qor;

struct TCompositeUnit {
    TQORMeasurement Measurement;
    int Unit;
};

// Every composite unit of the catalogue.
const std::vector<TCompositeUnit>& CompositeUnits() {
    static const std::vector<TCompositeUnit> Units = [] {
        const TQORUnitConversion Converter;
        std::vector<TCompositeUnit> Found;
        for (int M = 0; M < QORMeasurementCount; ++M) {
            const auto Measurement = static_cast<TQORMeasurement>(M);
            const TQORBaseConversion& Conversion = *Converter.ConversionClass(Measurement);
            for (int Unit = Conversion.NoSimpleUnits(); Unit < Conversion.NoUnits(); ++Unit) {
                Found.push_back({Measurement, Unit});
            }
        }
        return Found;
    }();
    return Units;
}

// Smaller-part units in one first-part unit, up to the last part.
double LastPartsInFirst(const TQORBaseConversion& Conversion, int Unit) {
    const TQORCompositeRow& Row =
        Conversion.Table().Composites[static_cast<size_t>(Unit - Conversion.NoSimpleUnits())];
    double Product = 1;
    for (int I = 0; I + 1 < QORCompositePartCount(Row); ++I) {
        Product *= static_cast<double>(Row.Ratios[static_cast<size_t>(I)]);
    }
    return Product;
}

// Half a unit of the last mantissa digit of a first part written in scientific form ("6.8E+212st ..."),
// else 0. The abbreviations hold no "E".
double FirstPartDigit(std::string_view Shown) {
    const size_t Mark = Shown.find('E');
    if (Mark == std::string_view::npos) {
        return 0;
    }
    size_t Start = Mark;
    while (Start > 0 && Shown[Start - 1] >= '0' && Shown[Start - 1] <= '9') {
        --Start;
    }
    // Digits straight after a decimal separator are decimals; after a sign or nothing, the one digit.
    const bool Decimals = Start > 0 && Shown[Start - 1] != '-';
    const int Exponent = std::atoi(std::string(Shown.substr(Mark + 1)).c_str());
    return 0.5 * std::pow(10.0, Exponent - (Decimals ? static_cast<int>(Mark - Start) : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 2) {
        return 0;
    }
    const std::vector<TCompositeUnit>& Units = CompositeUnits();
    const TCompositeUnit Unit = Units[Data[0] % Units.size()];
    const uint8_t Options = Data[1];
    const int Decimals = Options % 10;

    TQORFormatter Formatter;
    Formatter.FormatSettings()->SetFormatSettings(SettingsFor(static_cast<uint8_t>(Options / 10)));
    TQORFloatSection& Float = *Formatter.FloatSettings();
    Float.SetDecimalPlaces(static_cast<std::uint8_t>(Decimals));
    Float.SetTrimTrailingZeroes((Data[0] & 0x40) != 0);
    Float.SetLeadingZeroes((Data[0] & 0x80) != 0);
    Float.SetShowThousands((Options & 0x80) != 0);
    TQORUnitConversion Converter;
    Converter.SetFormatter(&Formatter);
    Converter.SetLanguage((Data[0] & 0x20) != 0 ? elEnglishUS : elEnglishInt);
    const TQORBaseConversion& Conversion = *Converter.ConversionClass(Unit.Measurement);
    const int Composite = Unit.Unit - Conversion.NoSimpleUnits();

    const std::string_view Text(reinterpret_cast<const char*>(Data + 2), Size - 2);
    double Value = -1;
    const bool Read = Converter.TryCompositeStrToValue(Unit.Measurement, Unit.Unit, Text, Value);
    TQORCompositeParts Parts{-1, -1, -1, -1};
    Require(Converter.TryParseComposite(Unit.Measurement, Composite, Text, Parts) == Read);
    Require(Read ? std::isfinite(Value) : Value == 0 && Parts == TQORCompositeParts{});
    Require(Converter.ParseComposite(Unit.Measurement, Composite, Text) == Parts);

    if (Text.size() >= sizeof(double)) {
        double Written = 0;
        std::memcpy(&Written, Text.data(), sizeof Written);
        if (std::isfinite(Written)) {
            const std::string Shown = Converter.ValueToStr(Unit.Measurement, Unit.Unit, Written);
            double Back = 0;
            if (!Converter.TryCompositeStrToValue(Unit.Measurement, Unit.Unit, Shown, Back)) {
                // Only a text rounded past the largest double cannot be read, as with any number shown.
                Require(std::fabs(Written) > 1e307);
            } else {
                // Half a unit of the last part's last decimal, or of the first part's last digit when that
                // part is too large for fixed text; a small relative margin for the binary fractions.
                const double Last = 0.5 * std::pow(10.0, -Decimals) / LastPartsInFirst(Conversion, Unit.Unit);
                const double Tolerance = std::max(Last, FirstPartDigit(Shown)) + 1e-14 * std::fabs(Written);
                Require(std::fabs(Back - Written) <= Tolerance);
            }
        }
    }
    return 0;
}
