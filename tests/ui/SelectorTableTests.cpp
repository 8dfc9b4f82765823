/*
 * Exercises the selector table and the notification centre. Operations added for a class are found
 * by perform on that class or its subclasses, and a subclass's own entry takes precedence. A
 * member that calls runReplacement runs a table entry instead of its body, but only for the exact
 * class it names. The fixture clears these tests' entries so the shared table starts empty each
 * time. The notification tests cover delivery by selector and by block, sender filtering, removal
 * during delivery and released observers.
 */
#include "platform/ui/event/NotificationCenter.h"
#include "platform/ui/event/SystemNotifications.h"
#include "platform/ui/runtime/SelectorTable.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

class Base : public Object {
public:
    // Objects are made only through create, so each lives in a shared_ptr; the constructor is
    // protected.
    static std::shared_ptr<Base> create() { return std::shared_ptr<Base>(new Base); }
    // A member that a library may replace for the class Base.
    virtual std::string describe() const {
        // The lookup uses typeid(Base), not the dynamic type, so only an entry added for Base
        // replaces this body; const_cast is needed because runReplacement is called on a non-const
        // object.
        if (auto replaced = const_cast<Base*>(this)->runReplacement(typeid(Base), "describe"))
            return std::any_cast<std::string>(*replaced);
        return "base";
    }

protected:
    Base() = default;
};

class Derived : public Base {
public:
    static std::shared_ptr<Derived> create() { return std::shared_ptr<Derived>(new Derived); }
    // Calls Base::describe explicitly, so a replacement for Base appears inside this result as the
    // second half of the text.
    std::string describe() const override { return "derived, then " + Base::describe(); }
    // Incremented by the count: operation the notification test registers for Derived.
    int notifications = 0;
};

class Other : public Object {};

// Each test starts and ends with an empty table for these classes.
class SelectorTableTest : public ::testing::Test {
protected:
    // Runs even after a failed assertion, removing Base and Derived entries for every selector
    // used here so nothing leaks into the next test.
    void TearDown() override {
        for (auto selector : {"describe", "greet:", "count:"}) {
            SelectorTable::shared().remove(typeid(Base), selector);
            SelectorTable::shared().remove(typeid(Derived), selector);
        }
    }
};

} // namespace

TEST_F(SelectorTableTest, PerformFindsTheOperationOnTheClassOrItsBases) {
    SelectorTable::shared().add<Base>("greet:", [](Base&, const Arguments& arguments) {
        // argument<T> gives an empty optional when index 0 is missing or not a string, so value_or
        // supplies "?".
        return std::any("hello " + argument<std::string>(arguments, 0).value_or("?"));
    });
    auto derived = Derived::create();
    ASSERT_TRUE(derived->responds("greet:"));
    EXPECT_EQ(std::any_cast<std::string>(*derived->perform("greet:", {std::string("Ada")})), "hello Ada");
    // A wrong argument type is an absent argument, not a crash.
    EXPECT_EQ(std::any_cast<std::string>(*derived->perform("greet:", {42})), "hello ?");

    // The subclass's own entry wins over the base's.
    SelectorTable::shared().add<Derived>(
        "greet:", [](Derived&, const Arguments&) { return std::any(std::string("hi")); });
    // Called with no arguments, since the Derived entry ignores them.
    EXPECT_EQ(std::any_cast<std::string>(*derived->perform("greet:")), "hi");
    // A plain Base is unaffected by the Derived entry and still reaches the Base one.
    EXPECT_EQ(std::any_cast<std::string>(*Base::create()->perform("greet:", {std::string("Bo")})),
              "hello Bo");
    // An unknown selector yields an empty result instead of throwing.
    EXPECT_FALSE(derived->perform("unknown:").has_value());
}

TEST_F(SelectorTableTest, ReplacementRunsInsteadOfTheMemberOfItsOwnClassOnly) {
    auto base = Base::create();
    auto derived = Derived::create();
    EXPECT_EQ(base->describe(), "base");

    SelectorTable::shared().add<Base>(
        "describe", [](Base&, const Arguments&) { return std::any(std::string("replaced")); });
    EXPECT_EQ(base->describe(), "replaced");
    // The subclass's override still runs and reaches the replacement through its base call.
    EXPECT_EQ(derived->describe(), "derived, then replaced");

    // Once the entry is removed, the member's own body runs again.
    SelectorTable::shared().remove(typeid(Base), "describe");
    EXPECT_EQ(base->describe(), "base");
}

// className gives the bare class name, even for a class in an anonymous namespace.
TEST(ObjectModel, ClassNamesAreSimple) {
    EXPECT_EQ(Derived::create()->className(), "Derived");
}

TEST_F(SelectorTableTest, NotificationCentreCallsObserversBySelectorAndBlock) {
    // Adds 10 when the notification's user info holds a double under the keyboard duration key and
    // 1 otherwise, so the total shows which posts arrived and with what payload.
    SelectorTable::shared().add<Derived>("count:", [](Derived& receiver, const Arguments& arguments) {
        if (auto notification = argument<Notification>(arguments, 0))
            receiver.notifications +=
                notification->userInfoValue<double>(keyboardAnimationDurationUserInfoKey) ? 10 : 1;
        return std::any{};
    });
    NotificationCenter center;
    auto observer = Derived::create();
    center.addObserver(observer, "count:", keyboardWillShowNotification);
    int blocks = 0;
    // A null name and null sender observe every notification; the block stays registered until the
    // returned observation is reset.
    auto observation = center.addObserver(std::nullopt, nullptr, [&](const Notification&) { ++blocks; });

    center.post(keyboardWillShowNotification, nullptr, {{keyboardAnimationDurationUserInfoKey, 0.25}});
    center.post(keyboardDidHideNotification);
    // Only the will-show post reaches the selector observer, and it carries the duration, giving
    // 10; the block sees both posts, giving 2.
    EXPECT_EQ(observer->notifications, 10);
    EXPECT_EQ(blocks, 2);

    center.removeObserver(*observer);
    observation.reset();
    center.post(keyboardWillShowNotification);
    // After removeObserver and resetting the observation, neither count changes.
    EXPECT_EQ(observer->notifications, 10);
    EXPECT_EQ(blocks, 2);
}

TEST(NotificationCenter, FiltersBySenderAndSurvivesRemovalDuringDelivery) {
    NotificationCenter center;
    auto sender = Base::create();
    int fromSender = 0, second = 0;
    std::shared_ptr<NotificationObservation> later;
    // Observes "ping" only from sender, and drops the second observer's observation while the
    // centre is still delivering.
    auto first = center.addObserver("ping", sender, [&](const Notification&) {
        ++fromSender;
        later.reset(); // the next observer must not be called any more
    });
    later = center.addObserver("ping", nullptr, [&](const Notification&) { ++second; });

    center.post("ping", Base::create());
    // A post from another Base reaches only the observer without a sender filter.
    EXPECT_EQ(fromSender, 0);
    EXPECT_EQ(second, 1);
    center.post("ping", sender);
    EXPECT_EQ(fromSender, 1);
    // The first observer reset later during this post, so second stays at 1: an observation
    // removed mid-delivery is skipped.
    EXPECT_EQ(second, 1);
}

TEST(NotificationCenter, ReleasedObserversAreNotCalled) {
    NotificationCenter center;
    {
        auto observer = Derived::create();
        // The centre is handed the observer, whose only owner goes away at the closing brace.
        center.addObserver(observer, "count:", "ping");
    }
    center.post("ping"); // must not touch the released observer
    // Passing means the post above completed without touching freed memory.
    SUCCEED();
}
