// The quantity reader and the reader of typed conversions over any text. Neither may crash; and what they
// answer holds together: a success has a finite value (or is one number in a unit of its own), a failure
// says why, reading twice answers alike, and a quantity read inside brackets is the same quantity
// ("(TEXT) * 2" is twice it, "(TEXT) - (TEXT)" is zero of its kind). The first byte picks the number
// marks: neutral, decimal comma with a no-break space for grouping, or multi-byte marks.
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Query.h"
#include "QOR.Formatters.h"
#include "fuzz_support.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using fuzzing::Require;
using fuzzing::SettingsFor;

using namespace qor;

struct TReaders {
    explicit TReaders(uint8_t Choice) : Settings(SettingsFor(Choice)) {}
    TQORUnitConversion Converter;
    TQORUnitMatcher Matcher{Converter};
    TFormatSettings Settings;
    TQORQuantityReader Quantities{Converter, Matcher, Settings};
    TQORConversionReader Conversions{Quantities};
};

TReaders& Readers(uint8_t Choice) {
    static TReaders Neutral(0);
    static TReaders Comma(1);
    static TReaders Arabic(2);
    return Choice % 3 == 0 ? Neutral : Choice % 3 == 1 ? Comma : Arabic;
}

bool Same(long double A, long double B) {
    return A == B || std::fabs(A - B) <= 1e-15L * std::max(std::fabs(A), std::fabs(B));
}

void RequireSound(const TQORQuantityRead& Read) {
    Require(Read.Ok() == Read.Error.Message.empty());
    if (!Read.Ok()) {
        Require(!Read.Quantity);
        return;
    }
    Require(Read.Quantity || Read.Whole);
    if (Read.Quantity) {
        Require(std::isfinite(Read.Quantity->Value));
    }
    if (Read.Whole) {
        Require(std::isfinite(Read.Whole->Value) && Read.FirstUnit == Read.Whole->Unit);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1 || Size > 512) {
        return 0;
    }
    TReaders& R = Readers(Data[0]);
    const std::string_view Text(reinterpret_cast<const char*>(Data + 1), Size - 1);

    const TQORQuantityRead Read = R.Quantities.Read(Text);
    RequireSound(Read);
    const TQORQuantityRead Again = R.Quantities.Read(Text);
    Require(Again.Error.Status == Read.Error.Status && Again.Error.Message == Read.Error.Message);
    Require(Again.Quantity.has_value() == Read.Quantity.has_value());
    if (Read.Quantity) {
        Require(Again.Quantity->Value == Read.Quantity->Value);
    }

    // A quantity read as an expression is the same quantity inside brackets. (One number and one unit
    // read whole may name a unit whose words read otherwise side by side: "5 kg m" is the catalogue's
    // kilogram metre of torque, while "(5 kg m)" multiplies.)
    if (Read.Ok() && Read.Quantity && !Read.Whole) {
        const std::string Inner = "(" + std::string(Text) + ")";
        const TQORQuantityRead Twice = R.Quantities.Read(Inner + " * 2");
        if (std::isfinite(2 * Read.Quantity->Value)) {
            Require(Twice.Ok() && Twice.Quantity);
            Require(Twice.Quantity->Dimension == Read.Quantity->Dimension);
            Require(Same(Twice.Quantity->Value, 2 * Read.Quantity->Value));
        }
        const TQORQuantityRead None = R.Quantities.Read(Inner + " - " + Inner);
        Require(None.Ok() && None.Quantity && None.Quantity->Value == 0);
        Require(None.Quantity->Dimension == Read.Quantity->Dimension);
    }

    const TQORTargetRead Target = R.Quantities.ReadTarget(Text);
    Require(Target.Ok() == Target.Error.Message.empty());
    if (Target.Ok()) {
        Require(std::isfinite(Target.Scale.Value) && Target.Scale.Value != 0);
    }

    const TQORConversionQuery Query = R.Conversions.Read(Text);
    Require(Query.Readings.empty() != Query.Error.Message.empty() || Query.Readings.size() > 1);
    for (const TQORConversionReading& Reading : Query.Readings) {
        Require(std::isfinite(Reading.Result));
    }
    return 0;
}
