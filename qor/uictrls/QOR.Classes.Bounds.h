// Bounds that validate the value of a numeric edit: a range test, a handler that may replace a value out
// of range, clamping to the nearer limit and an optional math error naming the limit.
#pragma once

#include "QOR.Classes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace qor {

class TQORFormatter;

// A value handed to a bounds-error handler: none, an integer, a real or a text. A number left there by the
// handler becomes the value; anything else leaves the value as it was.
using TQORVariant = std::variant<std::monostate, std::int64_t, long double, std::string>;
using TQORBoundsErrorEvent = std::function<void(TObject* Sender, TQORVariant& Value)>;

// The outcome of a bounds check: the value to store, whether it was in range (after the handler), and
// the message of the error to raise (empty unless UseException and out of range).
template <typename T> struct TQORBoundsResult {
    T Value;
    bool InRange;
    std::string Error;
};

class TQORBaseBounds : public TQORBaseComponent {
public:
    ~TQORBaseBounds() override;

    // A formatter that goes away is dropped.
    void ComponentDestroyed(TComponent* Sender) override;

    // The owning edit checks only while Active; a change fires OnChange.
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    bool UseException() const { return FUseException; }
    void SetUseException(bool Value) { FUseException = Value; }
    bool ForceBounds() const { return FForceBounds; }
    void SetForceBounds(bool Value) { FForceBounds = Value; }
    // Writes the limits in error messages; observed, not owned.
    TQORFormatter* Formatter() const { return FFormatter; }
    void SetFormatter(TQORFormatter* Value);

    TNotifyEvent OnChange;
    TQORBoundsErrorEvent OnBoundsError;

protected:
    // Lets OnBoundsError replace Value; true when it left something in its place to read.
    bool AskHandler(TQORVariant& Value);

private:
    bool FActive = false;
    bool FUseException = false;
    bool FForceBounds = true;
    TQORFormatter* FFormatter = nullptr;
};

class TQORIntegerBounds : public TQORBaseBounds {
public:
    int Lower() const { return FLower; }
    void SetLower(int Value) { FLower = Value; }
    int Upper() const { return FUpper; }
    void SetUpper(int Value) { FUpper = Value; }

    // Lower <= Value <= Upper (the limits may come in either order).
    bool IsInRange(int Value) const;
    // The whole check without raising: handler, clamping (with ForceBounds) and the error message.
    TQORBoundsResult<int> Check(int Value);
    // Check, then Value := the value to store, then the math error when there is one. True when the value
    // was in range.
    bool InBounds(int& Value);

private:
    int FLower = 0;
    int FUpper = 100;
};

class TQORDoubleBounds : public TQORBaseBounds {
public:
    double Lower() const { return FLower; }
    void SetLower(double Value) { FLower = Value; }
    double Upper() const { return FUpper; }
    void SetUpper(double Value) { FUpper = Value; }
    // The tolerance of the range test.
    double Precision() const { return FPrecision; }
    void SetPrecision(double Value) { FPrecision = Value; }

    // Within the limits, or SameFloat with either, with the tolerance Precision.
    bool IsInRange(long double Value) const;
    TQORBoundsResult<long double> Check(long double Value);
    bool InBounds(long double& Value);

private:
    double FLower = 0;
    double FUpper = 100;
    double FPrecision = 1e-13;
};

} // namespace qor
