// Base classes of the class library: change and destruction notices, components, settings sections,
// the interfaces the controls implement, and the exceptions every layer raises.
#pragma once

#include "QOR.Globals.h"

#include <cmath>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qor {

// Root of every class of the library, so events can pass any sender.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// ---------------------------------------------------------------------------------------------------------
// Exceptions

// Base of the library's exceptions; the message is the text shown to the user.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A numeric failure; raised with a math-text message (see QOR.Resources.Math.h, RaiseMathError).
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// The floating-point faults that the original platform's FPU raised by itself.
class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};
class EOverflow : public EMathError {
public:
    EOverflow();
};

inline constexpr const char* SInvalidOp = "Invalid floating point operation";
inline constexpr const char* SZeroDivide = "Floating point division by zero";
inline constexpr const char* SOverflow = "Floating point overflow";

[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

// A number outside a list or table handed to a public member: "List index out of bounds (n)".
[[noreturn]] void RaiseListIndexError(int Index);

// C++ arithmetic does not trap, so code that relied on the platform's traps checks its results here:
// a NaN is an invalid operation, an infinity an overflow.
template <std::floating_point T> T CheckFloat(T Value) {
    if (std::isnan(Value)) {
        RaiseInvalidOp();
    }
    if (std::isinf(Value)) {
        RaiseOverflow();
    }
    return Value;
}

// Division with the platform's faults: 0/0 is an invalid operation, x/0 a division by zero.
template <std::floating_point T> T CheckedDivide(T Dividend, T Divisor) {
    if (Divisor == 0) {
        if (Dividend == 0 || std::isnan(Dividend)) {
            RaiseInvalidOp();
        }
        RaiseZeroDivide();
    }
    return CheckFloat(Dividend / Divisor);
}

// ---------------------------------------------------------------------------------------------------------
// Notification links

// Two-way registration between notifiers and listeners. A listener is observed, not owned; whichever side
// is destroyed first unlinks itself from the other, so no list ever holds a dangling pointer.
class TQORNotificationLink : public TObject {
public:
    ~TQORNotificationLink() override;

protected:
    void LinkListener(TQORNotificationLink* Listener);
    void UnlinkListener(TQORNotificationLink* Listener);
    bool HasListener(const TQORNotificationLink* Listener) const;
    // Listeners in registration order; a copy, since a notice may change the list.
    std::vector<TQORNotificationLink*> Listeners() const { return FNotificationList; }
    // Drops every link in both directions.
    void UnlinkAll();
    // Calls Visit on each listener in registration order, skipping any that left the list meanwhile (a
    // notice may unregister or destroy listeners). Does nothing while the list is inactive.
    void ForEachListener(const std::function<void(TQORNotificationLink*)>& Visit) const;
    // Sends the destroyed notice through Visit, then drops every link and deactivates the list for good.
    void FinalizeList(const std::function<void(TQORNotificationLink*)>& Visit);

    bool FListActive = false;

private:
    std::vector<TQORNotificationLink*> FNotificationList;
    std::vector<TQORNotificationLink*> FNotifiers;
};

// Base of the non-visual classes (formatters, conversion objects, text tables, the calculator engine).
// Delphi-style two-phase construction does not exist in C++: each class puts itself into its default
// state in its own constructor (calling its own Reset non-virtually where it overrides it), so Reset must
// be idempotent.
class TQORBaseClass : public TQORNotificationLink {
public:
    TQORBaseClass();
    ~TQORBaseClass() override;

    std::string Version() const { return QORLibraryVersion; }

    virtual void ObjectDestroyed(TQORBaseClass* Sender);
    virtual void ObjectChanged(TQORBaseClass* Sender);
    virtual void Reset();

    void RegisterForNotification(TQORBaseClass* GivenClass);
    void UnregisterForNotification(TQORBaseClass* GivenClass);
    bool IsRegistered(const TQORBaseClass* GivenClass) const;
    void NotifyChanged();

protected:
    // Sends the destroyed notice to every listener in registration order, then drops the list. Derived
    // destructors may call it early, while their state is still whole; a second call does nothing.
    void Finalize();
};

// ---------------------------------------------------------------------------------------------------------
// Components

class TComponent;

// Implemented by components that take the library's notices.
class IQORComponent {
public:
    virtual ~IQORComponent() = default;
    virtual void ComponentDestroyed(TComponent* Sender) = 0;
    virtual void ComponentChanged(TComponent* Sender) = 0;
    virtual std::string Version() const = 0;
};

// The framework's component: a named object that may take part in notices.
class TComponent : public TQORNotificationLink {
public:
    std::string Name;
};

// Base of the library's components (formatter, converter, calculator, store).
class TQORBaseComponent : public TComponent, public IQORComponent {
public:
    TQORBaseComponent();
    ~TQORBaseComponent() override;

    std::string Version() const override { return QORLibraryVersion; }
    void ComponentDestroyed(TComponent* Sender) override;
    void ComponentChanged(TComponent* Sender) override;
    virtual void Reset();

    // A component that does not implement IQORComponent may register; it simply receives nothing.
    void RegisterForNotification(TComponent* GivenComponent);
    void UnregisterForNotification(TComponent* GivenComponent);
    bool IsRegistered(const TComponent* GivenComponent) const;
    void NotifyChanged();

protected:
    void Finalize();
};

// Moves Listener from the notifier in Link to Value (either may be null) and keeps Value in Link: the
// write of a property that holds an object whose notices the holder takes.
template <typename TNotifier, typename TListener>
void QORSwitchNotifier(TNotifier*& Link, TNotifier* Value, TListener* Listener) {
    if (Link != nullptr) {
        Link->UnregisterForNotification(Listener);
    }
    Link = Value;
    if (Link != nullptr) {
        Link->RegisterForNotification(Listener);
    }
}

// The framework's persistent object: a group of settings.
class TPersistent : public TObject {};

// A group of settings inside a component (the float settings of a formatter, for example).
class TQORBaseSection : public TPersistent {
public:
    bool Active() const { return FActive; }
    virtual void SetActive(bool Value);
    // Writing true restores the defaults; reading always gives true.
    virtual void SetAllDefaults(bool Value);
    virtual bool AllDefaults() const { return true; }
    virtual void Reset() {}

    TNotifyEvent OnChange;

protected:
    // Fires OnChange.
    void Changed();
    // Reports a changed setting: fires OnChange while the section is active.
    void Change();
    // Stores a new value only when it differs from the current one, then reports the change.
    template <typename T, typename V> void WriteSetting(T& Field, const V& Value) {
        if (!(Field == Value)) {
            Field = Value;
            Change();
        }
    }

    bool FActive = true;
};

// ---------------------------------------------------------------------------------------------------------
// Interfaces of the controls

class IQORVisualComponent {
public:
    virtual ~IQORVisualComponent() = default;
    virtual void SetRight(int Value) = 0;
    virtual int Right() const = 0;
    virtual void SetBottom(int Value) = 0;
    virtual int Bottom() const = 0;
};

class IQORLabeled {
public:
    virtual ~IQORLabeled() = default;
    virtual void SetLabelPosition(TQORLabelPosition Value) = 0;
    virtual void SetLabelSpacing(int Value) = 0;
    virtual TQORLabelPosition LabelPosition() const = 0;
    virtual int LabelSpacing() const = 0;
};

} // namespace qor
