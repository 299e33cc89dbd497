/*
 * Implements two-way notification links: each link lists the listeners it notifies and the
 * notifiers it listens to, and every link or unlink updates both sides. A link's list is inactive
 * until a derived constructor turns it on. FinalizeList sends the destroyed notices, drops every
 * link in both directions, and switches the list off for good. The base class and the base
 * component send their change and destroyed notices through these lists. Also holds the default
 * language shared by the process, the functions that raise the library's exceptions, and the
 * change events of settings sections.
 */
#include "QOR.Classes.h"

#include <algorithm>

namespace qor {

namespace {
// Shared by the whole process; it starts as elEnglishInt until SetQORDefaultLanguage changes it.
TQORLanguage GDefaultLanguage = elEnglishInt;

// Removes every occurrence of Value; a value not in the list leaves it as it was.
template <typename T> void EraseValue(std::vector<T*>& List, const T* Value) {
    List.erase(std::remove(List.begin(), List.end(), Value), List.end());
}
} // namespace

TQORLanguage QORDefaultLanguage() {
    return GDefaultLanguage;
}
void SetQORDefaultLanguage(TQORLanguage Language) {
    GDefaultLanguage = Language;
}

EInvalidOp::EInvalidOp() : EMathError(SInvalidOp) {}
EZeroDivide::EZeroDivide() : EMathError(SZeroDivide) {}
EOverflow::EOverflow() : EMathError(SOverflow) {}

void RaiseInvalidOp() {
    throw EInvalidOp();
}
void RaiseZeroDivide() {
    throw EZeroDivide();
}
void RaiseOverflow() {
    throw EOverflow();
}
void RaiseListIndexError(int Index) {
    throw Exception("List index out of bounds (" + std::to_string(Index) + ")");
}

// ---------------------------------------------------------------------------------------------------------

TQORNotificationLink::~TQORNotificationLink() {
    // Drops whatever links remain, so that no other link keeps a pointer to this one.
    UnlinkAll();
}

void TQORNotificationLink::LinkListener(TQORNotificationLink* Listener) {
    // An inactive list refuses the link, and so does a listener already present, so each listener
    // is notified at most once per notice.
    if (!FListActive || Listener == nullptr || HasListener(Listener)) {
        return;
    }
    FNotificationList.push_back(Listener);
    // The back pointer lets UnlinkAll remove this notifier from the listener's side later.
    Listener->FNotifiers.push_back(this);
}

void TQORNotificationLink::UnlinkListener(TQORNotificationLink* Listener) {
    if (!FListActive || Listener == nullptr || !HasListener(Listener)) {
        return;
    }
    EraseValue(FNotificationList, Listener);
    EraseValue(Listener->FNotifiers, this);
}

bool TQORNotificationLink::HasListener(const TQORNotificationLink* Listener) const {
    return std::find(FNotificationList.begin(), FNotificationList.end(), Listener) != FNotificationList.end();
}

// Each side's entries for this link are erased from the other side's vectors before this link's
// own vectors are cleared.
void TQORNotificationLink::UnlinkAll() {
    for (TQORNotificationLink* Listener : FNotificationList) {
        EraseValue(Listener->FNotifiers, this);
    }
    FNotificationList.clear();
    for (TQORNotificationLink* Notifier : FNotifiers) {
        EraseValue(Notifier->FNotificationList, this);
    }
    FNotifiers.clear();
}

// Walks a copy of the list, and checks HasListener again before each call. A listener removed
// during an earlier visit is skipped, and one added meanwhile is not visited in this pass.
void TQORNotificationLink::ForEachListener(const std::function<void(TQORNotificationLink*)>& Visit) const {
    if (!FListActive) {
        return;
    }
    for (TQORNotificationLink* Link : Listeners()) {
        if (HasListener(Link)) {
            Visit(Link);
        }
    }
}

// Notices go out while the links still exist, so a listener can still unregister itself. Once the
// list is inactive, a second call returns at once, and later link requests are refused.
void TQORNotificationLink::FinalizeList(const std::function<void(TQORNotificationLink*)>& Visit) {
    if (!FListActive) {
        return;
    }
    ForEachListener(Visit);
    UnlinkAll();
    FListActive = false;
}

// ---------------------------------------------------------------------------------------------------------

TQORBaseClass::TQORBaseClass() {
    // Turns the list on only once this derived constructor runs.
    FListActive = true;
}

TQORBaseClass::~TQORBaseClass() {
    Finalize();
}

void TQORBaseClass::ObjectDestroyed(TQORBaseClass*) {}
void TQORBaseClass::ObjectChanged(TQORBaseClass*) {}
void TQORBaseClass::Reset() {}

void TQORBaseClass::RegisterForNotification(TQORBaseClass* GivenClass) {
    LinkListener(GivenClass);
}
void TQORBaseClass::UnregisterForNotification(TQORBaseClass* GivenClass) {
    UnlinkListener(GivenClass);
}
bool TQORBaseClass::IsRegistered(const TQORBaseClass* GivenClass) const {
    return HasListener(GivenClass);
}

void TQORBaseClass::NotifyChanged() {
    ForEachListener(
        [this](TQORNotificationLink* Link) { static_cast<TQORBaseClass*>(Link)->ObjectChanged(this); });
}

// Only TQORBaseClass objects can be registered here, so the listeners are of that class.
void TQORBaseClass::Finalize() {
    FinalizeList(
        [this](TQORNotificationLink* Link) { static_cast<TQORBaseClass*>(Link)->ObjectDestroyed(this); });
}

// ---------------------------------------------------------------------------------------------------------

TQORBaseComponent::TQORBaseComponent() {
    FListActive = true;
}

TQORBaseComponent::~TQORBaseComponent() {
    Finalize();
}

void TQORBaseComponent::ComponentDestroyed(TComponent*) {}
void TQORBaseComponent::ComponentChanged(TComponent*) {}
void TQORBaseComponent::Reset() {}

void TQORBaseComponent::RegisterForNotification(TComponent* GivenComponent) {
    LinkListener(GivenComponent);
}
void TQORBaseComponent::UnregisterForNotification(TComponent* GivenComponent) {
    UnlinkListener(GivenComponent);
}
bool TQORBaseComponent::IsRegistered(const TComponent* GivenComponent) const {
    return HasListener(GivenComponent);
}

// A registered component that does not implement IQORComponent is skipped.
void TQORBaseComponent::NotifyChanged() {
    // The cast is needed because any TComponent may register without implementing IQORComponent.
    ForEachListener([this](TQORNotificationLink* Link) {
        if (auto* Listener = dynamic_cast<IQORComponent*>(Link)) {
            Listener->ComponentChanged(this);
        }
    });
}

void TQORBaseComponent::Finalize() {
    FinalizeList([this](TQORNotificationLink* Link) {
        if (auto* Listener = dynamic_cast<IQORComponent*>(Link)) {
            Listener->ComponentDestroyed(this);
        }
    });
}

// ---------------------------------------------------------------------------------------------------------

void TQORBaseSection::SetActive(bool Value) {
    // An unchanged value fires nothing. A real change fires OnChange even when the section is
    // being switched off, because this calls Changed rather than Change.
    if (FActive != Value) {
        FActive = Value;
        Changed();
    }
}

void TQORBaseSection::SetAllDefaults(bool Value) {
    // Writing false does nothing.
    if (Value) {
        Reset();
    }
}

void TQORBaseSection::Changed() {
    if (OnChange) {
        OnChange(this);
    }
}

void TQORBaseSection::Change() {
    // Unlike Changed, this stays silent while the section is inactive.
    if (FActive) {
        Changed();
    }
}

} // namespace qor
