// A value that may be absent. The marker "N" means a value is present; any other marker, including the
// empty one of a default-constructed record, means null.
#pragma once

#include "QOR.Classes.h"
#include "QOR.Resources.Globals.h"

#include <cstdint>
#include <string>

namespace qor {

inline constexpr const char* QORNotNullMarker = "N";

template <typename T> struct Nullable {
    T FValue{};
    std::string FNull;

    Nullable() = default;
    Nullable(const T& Value) : FValue(Value), FNull(QORNotNullMarker) {}

    bool IsNull() const { return FNull != QORNotNullMarker; }
    // Null keeps the stored value; not null marks whatever value is stored as present.
    void SetNull(bool Value) { FNull = Value ? std::string() : std::string(QORNotNullMarker); }

    // Raises "Field is Null" when there is no value.
    const T& Value() const {
        if (IsNull()) {
            throw Exception(GetGlobalString(egtFieldIsNull));
        }
        return FValue;
    }
    void SetValue(const T& Value) {
        FValue = Value;
        FNull = QORNotNullMarker;
    }
};

using NullableBoolean = Nullable<bool>;
using NullableCardinal = Nullable<std::uint32_t>;
using NullableDouble = Nullable<double>;
using NullableExtended = Nullable<long double>;
using NullableInt64 = Nullable<std::int64_t>;
using NullableInteger = Nullable<int>;
using NullableString = Nullable<std::string>;

} // namespace qor
