// The conversions used last: the measurement with its from and to unit, most recent first, each pair once,
// at most ten. A pair counts as used when its conversion is copied or logged, or when a value was typed
// and then another unit or measurement is chosen. The quick search offers them before anything is typed;
// the store keeps them in section "Recent". Standard library only.
#pragma once

#include "QOR.Conversion.Globals.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {
class TQORUnitConversion;
}

namespace revizu {

struct TRecentConversion {
    qor::TQORMeasurement Measurement{};
    int FromUnit = 0;
    int ToUnit = 0;

    bool operator==(const TRecentConversion&) const = default;
};

inline constexpr std::size_t MaxRecentConversions = 10;

class TRecentConversions {
public:
    const std::vector<TRecentConversion>& Items() const { return FItems; }
    // Puts Pair first; the same pair further down goes, and so does the oldest beyond the most kept.
    void Use(const TRecentConversion& Pair);
    void Clear() { FItems.clear(); }

private:
    std::vector<TRecentConversion> FItems;
};

// The stored text of a pair: the measurement's English (International) name, as section "Hidden" names
// it, and the two unit numbers: "Distance (Length),12,4".
std::string RecentConversionText(const qor::TQORUnitConversion& Converter, const TRecentConversion& Pair);
// The pair a stored text names; none for an unknown measurement, a unit number that is not one of its
// units, or a text of another form.
std::optional<TRecentConversion> ReadRecentConversion(const qor::TQORUnitConversion& Converter,
                                                      std::string_view Text);
// The pairs the grids can show now (neither unit hidden), in order.
std::vector<TRecentConversion> ShownRecentConversions(const qor::TQORUnitConversion& Converter,
                                                      const TRecentConversions& Recents);
// A pair as the quick search lists it: "Feet → Centimetres (Distance (Length))".
std::string RecentConversionCaption(const qor::TQORUnitConversion& Converter, const TRecentConversion& Pair);

} // namespace revizu
