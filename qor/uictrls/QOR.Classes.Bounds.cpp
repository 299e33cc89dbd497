/*
 * Checks integer and floating values against a pair of limits that may be given in either order,
 * and lets an OnBoundsError handler replace a value before it is clamped or rejected. Each kind's
 * Check feeds its limits, a variant reader and a limit formatter into the shared CheckValue.
 * InBounds then writes the result back into the caller's variable and throws EMathError when an
 * error text was built. The base class keeps the optional formatter used for limit texts and drops
 * it when that component is destroyed.
 */
#include "QOR.Classes.Bounds.h"

#include "QOR.Formatters.Components.h"
#include "QOR.Formatters.Numeric.h"
#include "QOR.Math.Globals.h"
#include "QOR.Resources.Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qor {

namespace {

// The algorithm both kinds share. A value out of range goes to the handler, and a number it leaves is
// tested again; a value still out of range is clamped to the nearer limit with ForceBounds, and the
// message names the limit the value lay beyond before clamping.
template <typename T, typename Bounds, typename Ask, typename Read, typename Format>
TQORBoundsResult<T> CheckValue(const Bounds& Self, T Value, T Low, T High, Ask AskHandler, Read FromVariant,
                               Format LimitText) {
    if (Self.IsInRange(Value)) {
        return {Value, true, {}};
    }
    // The handler receives the value as a variant and may replace it. A replacement that cannot be
    // read back as T is ignored, and the original value goes on to be clamped.
    TQORVariant Handed = Value;
    // AskHandler reports true whenever a handler is assigned, so a value the handler left
    // untouched is simply tested again and still fails.
    if (AskHandler(Handed)) {
        if (const std::optional<T> Replaced = FromVariant(Handed)) {
            Value = *Replaced;
            if (Self.IsInRange(Value)) {
                return {Value, true, {}};
            }
        }
    }
    // This is decided on the value left after the handler. With limits 1 to 10, a value of 15 lies
    // above; it becomes 10 when ForceBounds is set, and with UseException the error names the
    // upper limit, 10.
    const bool Above = Value > High;
    std::string Error;
    if (Self.UseException()) {
        Error = Above ? GetMathString(emtUpperBound) + LimitText(High)
                      : GetMathString(emtLowerBound) + LimitText(Low);
    }
    if (Self.ForceBounds()) {
        Value = Above ? High : Low;
    }
    return {Value, false, std::move(Error)};
}

std::optional<int> VariantToInt(const TQORVariant& Value) {
    constexpr auto Min = std::numeric_limits<int>::min();
    constexpr auto Max = std::numeric_limits<int>::max();
    if (const auto* Integer = std::get_if<std::int64_t>(&Value); Integer != nullptr) {
        // An int64 outside int's range is not narrowed; it counts as unreadable.
        if (*Integer >= Min && *Integer <= Max) {
            return static_cast<int>(*Integer);
        }
    } else if (const auto* Real = std::get_if<long double>(&Value); Real != nullptr && std::isfinite(*Real)) {
        // A finite real is rounded to the nearest integer first, so 2.5 from the handler becomes
        // 3.
        const long double Rounded = std::round(*Real);
        if (Rounded >= Min && Rounded <= Max) {
            return static_cast<int>(Rounded);
        }
    }
    return std::nullopt;
}

std::optional<long double> VariantToReal(const TQORVariant& Value) {
    if (const auto* Integer = std::get_if<std::int64_t>(&Value); Integer != nullptr) {
        return static_cast<long double>(*Integer);
    }
    // A NaN or infinite replacement is refused, and the original value is kept.
    if (const auto* Real = std::get_if<long double>(&Value); Real != nullptr && std::isfinite(*Real)) {
        return *Real;
    }
    return std::nullopt;
}

// InBounds of both kinds: the caller's value becomes the one to store before the error is raised.
template <typename T> bool StoreAndRaise(const TQORBoundsResult<T>& Result, T& Value) {
    // Assigned before the throw, so the caller's variable holds the clamped or replaced value even
    // when EMathError escapes.
    Value = Result.Value;
    if (!Result.Error.empty()) {
        throw EMathError(Result.Error);
    }
    return Result.InRange;
}

} // namespace

TQORBaseBounds::~TQORBaseBounds() {
    SetFormatter(nullptr);
}

void TQORBaseBounds::ComponentDestroyed(TComponent* Sender) {
    // Only the formatter's own destruction clears the reference; any other component is ignored.
    if (Sender != nullptr && Sender == FFormatter) {
        SetFormatter(nullptr);
    }
}

void TQORBaseBounds::SetActive(bool Value) {
    // Setting the same value again raises no OnChange.
    if (Value == FActive) {
        return;
    }
    FActive = Value;
    if (OnChange) {
        OnChange(this);
    }
}

void TQORBaseBounds::SetFormatter(TQORFormatter* Value) {
    QORSwitchNotifier(FFormatter, Value, this);
}

bool TQORBaseBounds::AskHandler(TQORVariant& Value) {
    if (!OnBoundsError) {
        return false;
    }
    OnBoundsError(this, Value);
    return true;
}

// ---------------------------------------------------------------------------------------------------------

bool TQORIntegerBounds::IsInRange(int Value) const {
    // Using min and max lets FLower exceed FUpper, so limits 10 and 1 accept 1 through 10.
    return Value >= std::min(FLower, FUpper) && Value <= std::max(FLower, FUpper);
}

TQORBoundsResult<int> TQORIntegerBounds::Check(int Value) {
    TQORFormatter* Format = Formatter();
    return CheckValue<int>(
        *this, Value, std::min(FLower, FUpper), std::max(FLower, FUpper),
        [this](TQORVariant& Handed) { return AskHandler(Handed); }, VariantToInt,
        [Format](int Limit) {
            // Without a formatter, or when its integer settings are inactive, std::to_string
            // writes the limit.
            return Format != nullptr && Format->IntegerSettings()->Active() ? Format->IntToStr(Limit)
                                                                            : std::to_string(Limit);
        });
}

bool TQORIntegerBounds::InBounds(int& Value) {
    return StoreAndRaise(Check(Value), Value);
}

// ---------------------------------------------------------------------------------------------------------

bool TQORDoubleBounds::IsInRange(long double Value) const {
    return FloatInRange<long double>(FPrecision, FUpper, FLower, Value);
}

TQORBoundsResult<long double> TQORDoubleBounds::Check(long double Value) {
    TQORFormatter* Format = Formatter();
    return CheckValue<long double>(
        *this, Value, std::min(FLower, FUpper), std::max(FLower, FUpper),
        [this](TQORVariant& Handed) { return AskHandler(Handed); }, VariantToReal,
        // The limits are doubles, so they are written as doubles.
        [Format](long double Limit) {
            return Format != nullptr && Format->FloatSettings()->Active()
                       ? Format->DoubleToStr(static_cast<double>(Limit))
                       : FloatToPlainStr(ProcessFormatSettings(), 4, {}, static_cast<double>(Limit));
        });
}

bool TQORDoubleBounds::InBounds(long double& Value) {
    return StoreAndRaise(Check(Value), Value);
}

} // namespace qor
