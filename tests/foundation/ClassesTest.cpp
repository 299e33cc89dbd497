/*
 * Exercises the notice lists of the base classes. A notifier keeps an ordered, duplicate-free list
 * of listeners, sends change and destroy notices in registration order, and both sides drop their
 * entries when either is destroyed. Recording listeners append "<name> changed" or "<name>
 * destroyed" to a shared vector, and each test compares it with the expected sequence. Components
 * receive notices only when they implement the component interface. Later tests cover a section's
 * AllDefaults and Active writes and the language constants.
 */
#include "QOR.Classes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qor;

namespace {

using TLog = std::vector<std::string>;

// A class listener that writes every notice it receives into a shared log.
class TRecordingClass : public TQORBaseClass {
public:
    // FLog is a reference, so the log must outlive every recorder; each test declares Log first so
    // it is destroyed last.
    TRecordingClass(std::string Name, TLog& Log) : FName(std::move(Name)), FLog(Log) {}
    void ObjectDestroyed(TQORBaseClass*) override { FLog.push_back(FName + " destroyed"); }
    void ObjectChanged(TQORBaseClass*) override { FLog.push_back(FName + " changed"); }

private:
    std::string FName;
    TLog& FLog;
};

// The component counterpart of the recorder, reached through ComponentChanged and
// ComponentDestroyed rather than the object callbacks.
class TRecordingComponent : public TQORBaseComponent {
public:
    TRecordingComponent(std::string Name, TLog& Log) : FName(std::move(Name)), FLog(Log) {}
    void ComponentDestroyed(TComponent*) override { FLog.push_back(FName + " destroyed"); }
    void ComponentChanged(TComponent*) override { FLog.push_back(FName + " changed"); }

private:
    std::string FName;
    TLog& FLog;
};

// A framework component that does not implement IQORComponent.
class TPlainComponent : public TComponent {};

// Counting Reset calls shows when SetAllDefaults(true) triggers a reset.
class TCountingSection : public TQORBaseSection {
public:
    void Reset() override { ++Resets; }
    int Resets = 0;
};

} // namespace

// Registering A twice still yields a single "a changed". Null, and unregistering B, which was
// never registered, change nothing. After A is removed, a notice reaches no one.
TEST(BaseClass, RegistrationKeepsOneEntryAndIgnoresNullAndAbsentListeners) {
    TLog Log;
    TRecordingClass Notifier("notifier", Log);
    TRecordingClass A("a", Log);
    TRecordingClass B("b", Log);

    Notifier.RegisterForNotification(&A);
    Notifier.RegisterForNotification(&A);
    Notifier.RegisterForNotification(nullptr);
    Notifier.UnregisterForNotification(&B);
    Notifier.UnregisterForNotification(nullptr);
    Notifier.NotifyChanged();
    EXPECT_EQ(Log, (TLog{"a changed"}));
    EXPECT_TRUE(Notifier.IsRegistered(&A));
    EXPECT_FALSE(Notifier.IsRegistered(&B));

    Notifier.UnregisterForNotification(&A);
    Log.clear();
    Notifier.NotifyChanged();
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(Notifier.Version(), "7.0.0 (Beta 1)");
}

// Second is registered first, so the log follows registration order, not declaration order.
// reset() destroys the notifier inside the block, sending destroy notices in that same order
// before the log is checked.
TEST(BaseClass, ChangeAndDestroyedNoticesReachListenersInRegistrationOrder) {
    TLog Log;
    TRecordingClass Second("second", Log);
    TRecordingClass First("first", Log);
    {
        auto Notifier = std::make_unique<TRecordingClass>("notifier", Log);
        Notifier->RegisterForNotification(&Second);
        Notifier->RegisterForNotification(&First);
        Notifier->NotifyChanged();
        Notifier.reset();
    }
    EXPECT_EQ(Log, (TLog{"second changed", "first changed", "second destroyed", "first destroyed"}));
}

// Removing the dead listener leaves only "survivor changed". Later, the notifier dies while
// Survivor is still in its list; Survivor then dies registered with Other, which must find its
// list empty.
TEST(BaseClass, ListsNeverDangleWhicheverSideDiesFirst) {
    TLog Log;
    auto Notifier = std::make_unique<TRecordingClass>("notifier", Log);
    auto Listener = std::make_unique<TRecordingClass>("listener", Log);
    auto Survivor = std::make_unique<TRecordingClass>("survivor", Log);
    Notifier->RegisterForNotification(Listener.get());
    Notifier->RegisterForNotification(Survivor.get());
    // A listener that dies first leaves the notifier's list.
    Listener.reset();
    Notifier->NotifyChanged();
    EXPECT_EQ(Log, (TLog{"survivor changed"}));

    // A notifier that dies first leaves its listeners able to register with others and die cleanly.
    auto Other = std::make_unique<TRecordingClass>("other", Log);
    Other->RegisterForNotification(Survivor.get());
    Notifier.reset();
    Survivor.reset();
    Log.clear();
    Other->NotifyChanged();
    EXPECT_TRUE(Log.empty());
}

// Killer is registered first, and its change notice frees the victim partway through the walk. The
// notifier must then skip the victim rather than call the freed object, so nothing is logged.
TEST(BaseClass, ListenerDestroyedByAnEarlierNoticeIsSkipped) {
    TLog Log;
    auto Victim = std::make_unique<TRecordingClass>("victim", Log);
    // Frees the victim while the notifier is still walking its list.
    class TKiller : public TQORBaseClass {
    public:
        explicit TKiller(std::unique_ptr<TRecordingClass>& Target) : FTarget(Target) {}
        void ObjectChanged(TQORBaseClass*) override { FTarget.reset(); }
        void ObjectDestroyed(TQORBaseClass*) override { FTarget.reset(); }

    private:
        std::unique_ptr<TRecordingClass>& FTarget;
    } Killer(Victim);

    TRecordingClass Notifier("notifier", Log);
    Notifier.RegisterForNotification(&Killer);
    Notifier.RegisterForNotification(Victim.get());
    Notifier.NotifyChanged();
    EXPECT_EQ(Victim, nullptr);
    EXPECT_TRUE(Log.empty());
}

// Plain is kept once and counts as registered, but receives nothing because it lacks the
// interface. A and B get a change notice, then a destroy notice when Notifier leaves scope.
TEST(BaseComponent, NoticesGoThroughTheInterfaceAndSkipPlainComponents) {
    TLog Log;
    TPlainComponent Plain;
    TRecordingComponent A("a", Log);
    TRecordingComponent B("b", Log);
    {
        TRecordingComponent Notifier("notifier", Log);
        Notifier.RegisterForNotification(&A);
        Notifier.RegisterForNotification(&Plain);
        Notifier.RegisterForNotification(&Plain);
        Notifier.RegisterForNotification(&B);
        Notifier.RegisterForNotification(nullptr);
        Notifier.UnregisterForNotification(nullptr);
        EXPECT_TRUE(Notifier.IsRegistered(&Plain));
        Notifier.NotifyChanged();
    }
    EXPECT_EQ(Log, (TLog{"a changed", "b changed", "a destroyed", "b destroyed"}));
}

// The notice walk after Plain's destruction must not touch the freed entry, and nothing is logged
// since Plain never records.
TEST(BaseComponent, PlainComponentDyingFirstLeavesTheList) {
    TLog Log;
    TRecordingComponent Notifier("notifier", Log);
    auto Plain = std::make_unique<TPlainComponent>();
    Notifier.RegisterForNotification(Plain.get());
    // Under AddressSanitizer a dangling entry would fault here.
    Plain.reset();
    Notifier.NotifyChanged();
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(Notifier.Version(), "7.0.0 (Beta 1)");
}

// Writing false does nothing. Writing true calls Reset once, and the property reads true either
// way.
TEST(BaseSection, AllDefaultsResetsOnTrueAndAlwaysReadsTrue) {
    TCountingSection Section;
    EXPECT_TRUE(Section.AllDefaults());
    Section.SetAllDefaults(false);
    EXPECT_EQ(Section.Resets, 0);
    Section.SetAllDefaults(true);
    EXPECT_EQ(Section.Resets, 1);
    EXPECT_TRUE(Section.AllDefaults());
}

// OnChange fires with the section as sender only on real changes: true to true is silent, true to
// false fires, false to false is silent, false to true fires. That makes two calls.
TEST(BaseSection, ActiveFiresOnChangeOnlyWhenItChanges) {
    TCountingSection Section;
    std::vector<TObject*> Senders;
    Section.OnChange = [&Senders](TObject* Sender) { Senders.push_back(Sender); };
    EXPECT_TRUE(Section.Active());
    Section.SetActive(true);
    EXPECT_TRUE(Senders.empty());
    Section.SetActive(false);
    EXPECT_FALSE(Section.Active());
    Section.SetActive(false);
    Section.SetActive(true);
    EXPECT_EQ(Senders, (std::vector<TObject*>{&Section, &Section}));
}

// The count, 15, is one more than elUSER's value of 14.
TEST(Globals, LibraryDefaultLanguageIsEnglishInternational) {
    EXPECT_EQ(QORDefaultLanguage(), elEnglishInt);
    EXPECT_EQ(static_cast<int>(elUSER), 14);
    EXPECT_EQ(QORLanguageCount, 15);
}
