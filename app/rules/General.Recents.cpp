/*
 * Keeps the list of recent conversions and turns each pair into and back from the stored text
 * "measurement,from,to". The measurement is stored by its English (International) name and found
 * again by scanning every measurement, so stored lines do not depend on the display language.
 * Reading rejects unit numbers outside the measurement's units. Use keeps the list most recent
 * first, unique and bounded; the display helpers skip pairs with hidden units and build the
 * caption.
 */
#include "General.Recents.h"

#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.h"

#include <algorithm>
#include <charconv>

namespace revizu {

namespace {

constexpr char Separator = ',';

// A unit number written by RecentConversionText: digits only.
std::optional<int> ReadUnitNumber(std::string_view Text) {
    int Number = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Number);
    if (Error != std::errc() || End != Text.data() + Text.size() || Text.empty() || Text.front() == '-')
        return std::nullopt;
    return Number;
}

std::optional<qor::TQORMeasurement> MeasurementNamed(const qor::TQORUnitConversion& Converter,
                                                     std::string_view Name) {
    // Compares against each measurement's English (International) name in order; the first equal
    // one wins.
    for (int M = 0; M < qor::QORMeasurementCount; ++M) {
        const auto Measurement = static_cast<qor::TQORMeasurement>(M);
        if (Converter.GetMeasurementName(Measurement, qor::elEnglishInt) == Name)
            return Measurement;
    }
    return std::nullopt;
}

} // namespace

void TRecentConversions::Use(const TRecentConversion& Pair) {
    // Removing an equal pair first keeps each pair once: using the third of ten moves it to the
    // front and leaves ten, while a new pair on a full list makes eleven and the oldest is cut.
    std::erase(FItems, Pair);
    FItems.insert(FItems.begin(), Pair);
    if (FItems.size() > MaxRecentConversions)
        FItems.resize(MaxRecentConversions);
}

std::string RecentConversionText(const qor::TQORUnitConversion& Converter, const TRecentConversion& Pair) {
    return Converter.GetMeasurementName(Pair.Measurement, qor::elEnglishInt) + Separator +
           std::to_string(Pair.FromUnit) + Separator + std::to_string(Pair.ToUnit);
}

std::optional<TRecentConversion> ReadRecentConversion(const qor::TQORUnitConversion& Converter,
                                                      std::string_view Text) {
    // The units are the last two fields, so a name may hold the separator.
    const std::size_t Second = Text.rfind(Separator);
    // A separator at the very start leaves no name; rejecting it also keeps Second - 1 from
    // wrapping around.
    if (Second == std::string_view::npos || Second == 0)
        return std::nullopt;
    // Searches before the last separator: in "Distance (Length),12,4" the name is "Distance
    // (Length)", from is "12" and to is "4".
    const std::size_t First = Text.rfind(Separator, Second - 1);
    if (First == std::string_view::npos)
        return std::nullopt;
    const std::optional<qor::TQORMeasurement> Measurement =
        MeasurementNamed(Converter, Text.substr(0, First));
    const std::optional<int> From = ReadUnitNumber(Text.substr(First + 1, Second - First - 1));
    const std::optional<int> To = ReadUnitNumber(Text.substr(Second + 1));
    if (!Measurement || !From || !To)
        return std::nullopt;
    // Unit numbers must be below the measurement's unit count; negative ones were already refused
    // by ReadUnitNumber.
    const int Units = Converter.ConversionClass(*Measurement)->NoUnits();
    if (*From >= Units || *To >= Units)
        return std::nullopt;
    return TRecentConversion{.Measurement = *Measurement, .FromUnit = *From, .ToUnit = *To};
}

std::vector<TRecentConversion> ShownRecentConversions(const qor::TQORUnitConversion& Converter,
                                                      const TRecentConversions& Recents) {
    std::vector<TRecentConversion> Shown;
    // Keeps the list order; pairs with a hidden from or to unit are only left out here, not
    // removed from Recents.
    for (const TRecentConversion& Pair : Recents.Items()) {
        const qor::TQORBaseConversion* Units = Converter.ConversionClass(Pair.Measurement);
        if (!Units->GetHidden(Pair.FromUnit) && !Units->GetHidden(Pair.ToUnit))
            Shown.push_back(Pair);
    }
    return Shown;
}

std::string RecentConversionCaption(const qor::TQORUnitConversion& Converter, const TRecentConversion& Pair) {
    const qor::TQORBaseConversion* Units = Converter.ConversionClass(Pair.Measurement);
    return Units->UnitName(Pair.FromUnit) + " \u2192 " + Units->UnitName(Pair.ToUnit) + " (" +
           Converter.GetMeasurementName(Pair.Measurement) + ")";
}

} // namespace revizu
