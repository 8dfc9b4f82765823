/*
 * Checks the target-action machinery of controls, then button titles by state and text-field
 * overlay views. A Recorder registered in the shared selector table under two action names logs
 * each name it receives. Tests can then read back which actions a control sent and in what order.
 * Control tests wire targets and blocks with addTarget and addAction, send events and compare the
 * logs. A recorder whose operator new always returns one static slot lets a new target take a
 * freed one's address, and the button and field tests set values per state or mode and read what
 * the views show.
 */
#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/runtime/SelectorTable.h"

#include <gtest/gtest.h>

namespace {

// Target object whose calls vector collects, in arrival order, the action names the selector table
// delivers to it.
class Recorder : public ui::Object {
public:
    static std::shared_ptr<Recorder> create() { return std::shared_ptr<Recorder>(new Recorder); }
    std::vector<std::string> calls;
};

// Runs during static initialisation, before any test, and registers "first:" and "second:" for
// Recorder in the shared table; each handler checks that argument 0 is a control and appends its
// own name. Tests that send selector actions assert the flag, which is set once both are added.
const bool recorderInstalled = [] {
    // Each lambda captures its selector pointer by value; the pointers refer to string literals,
    // so they stay valid for the whole run.
    for (const char* selector : {"first:", "second:"}) {
        ui::SelectorTable::shared().add<Recorder>(
            selector, [selector](Recorder& recorder, const ui::Arguments& arguments) {
                // The sender is the one argument.
                EXPECT_TRUE(ui::argument<std::shared_ptr<ui::Control>>(arguments, 0).has_value());
                recorder.calls.emplace_back(selector);
                // The handlers yield no value, so they return an empty std::any.
                return std::any{};
            });
    }
    return true;
}();

TEST(Control, SendsActionsInOrderOnlyForTheirEventsAndSkipsTargetsThatAreGone) {
    ASSERT_TRUE(recorderInstalled);
    auto control = ui::Control::create();
    auto recorder = Recorder::create();
    auto gone = Recorder::create();
    control->addTarget(recorder, "second:", ui::ControlEvents::touchUpInside);
    control->addTarget(gone, "first:", ui::ControlEvents::touchUpInside);
    control->addTarget(recorder,
                       "first:", ui::ControlEvents::valueChanged | ui::ControlEvents::touchUpInside);
    control->addTarget(recorder, "first:", ui::ControlEvents::touchUpInside); // no duplicate
    gone.reset();

    // Adding order is second:, gone's first:, then first: for recorder. Gone's action is skipped
    // now that it is reset, and the repeated first: added nothing, so one touch-up gives
    // {"second:", "first:"}.
    control->sendActions(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"second:", "first:"}));
    recorder->calls.clear();
    // editingChanged is in none of the masks added above, so nothing is sent.
    control->sendActions(ui::ControlEvents::editingChanged);
    EXPECT_TRUE(recorder->calls.empty());

    // Only the second: pairing for touchUpInside goes; first: stays for both events it was added
    // with.
    control->removeTarget(recorder.get(), "second:", ui::ControlEvents::touchUpInside);
    control->sendActions(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"first:"});
}

// All bits set, so the mask covers every event when passed to actions and removeTarget.
constexpr auto everyEvent = static_cast<ui::ControlEvents>(~0u);

// Always allocated at the same address, as a screen re-created right after
// the old one went away often is.
class SameAddressRecorder : public Recorder {
public:
    // Every instance lands in the single static slot, so only one may be alive at a time.
    static std::shared_ptr<SameAddressRecorder> create() {
        return std::shared_ptr<SameAddressRecorder>(new SameAddressRecorder);
    }
    static void* operator new(std::size_t size) {
        // Fails the test if the object does not fit the 256-byte slot.
        EXPECT_LE(size, sizeof slot);
        return slot;
    }
    // There is nothing to free, since the memory is the static slot; the object's destructor has
    // already run by the time this is called.
    static void operator delete(void*) {}

private:
    // Aligned for any type, so the object placed here is properly aligned.
    alignas(std::max_align_t) static inline unsigned char slot[256];
};

TEST(Control, ATargetBornWhereADeadOneLivedGetsItsActions) {
    auto button = ui::Control::create();
    auto old = SameAddressRecorder::create();
    const void* address = old.get();
    button->addTarget(old, "first:", ui::ControlEvents::touchUpInside);
    // old must be released first, or renewed would be built over a live object in the same slot.
    old.reset();

    auto renewed = SameAddressRecorder::create();
    // The test only means something if the address really is reused, since a lookup keyed by
    // address alone would then find the dead target's entries.
    ASSERT_EQ(renewed.get(), address);
    EXPECT_TRUE(button->actions(renewed.get(), everyEvent).empty()); // the dead one's are not its
    button->addTarget(renewed, "first:", ui::ControlEvents::touchUpInside);
    EXPECT_EQ(button->actions(renewed.get(), everyEvent), std::vector<std::string>{"first:"});
    button->sendActions(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(renewed->calls, std::vector<std::string>{"first:"});
    // Only the live target is listed; the dead one left no entry beside it.
    EXPECT_EQ(button->allTargets(), std::vector<std::shared_ptr<ui::Object>>{renewed});

    // Removing the target for every event means the next send adds nothing, so calls keeps its one
    // entry.
    button->removeTarget(renewed.get(), "", everyEvent);
    button->sendActions(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(renewed->calls.size(), 1u);
}

// Blocks and selectors run in the order they were added; a block removed by
// an action still runs in the sending under way, and not after it; selector
// lookups never see blocks.
TEST(Control, BlockActionsRunInOrderWithSelectorActionsAndCanBeRemoved) {
    ASSERT_TRUE(recorderInstalled);
    auto control = ui::Control::create();
    auto recorder = Recorder::create();
    std::vector<std::string> calls;
    // The identifier returned here is what removeAction needs later.
    const auto first = control->addAction(
        [&](ui::Control& sender) {
            EXPECT_EQ(&sender, control.get());
            calls.push_back("block one");
        },
        ui::ControlEvents::touchUpInside);
    control->addTarget(recorder, "first:", ui::ControlEvents::touchUpInside);
    // Declared before the block so the block captures it by reference and reads the identifier
    // assigned on the next line when it runs.
    ui::Control::ActionIdentifier second = 0;
    second = control->addAction(
        [&](ui::Control& sender) {
            calls.push_back("block two");
            // The block removes its own action while the send is in progress.
            sender.removeAction(second);
        },
        ui::ControlEvents::touchUpInside | ui::ControlEvents::valueChanged);

    control->sendActions(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(calls, (std::vector<std::string>{"block one", "block two"}));
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"first:"});
    // Blocks have no selector, so an actions query for the control itself finds none, and
    // allTargets lists only recorder.
    EXPECT_EQ(control->actions(nullptr, ui::ControlEvents::touchUpInside), std::vector<std::string>{});
    EXPECT_EQ(control->allTargets(), std::vector<std::shared_ptr<ui::Object>>{recorder});

    calls.clear();
    control->removeTarget(nullptr, "", ui::ControlEvents::touchUpInside); // the control's own: no block
    // valueChanged is in the second block's mask, so it would run here if still present; only
    // block one does.
    control->sendActions(ui::ControlEvents::touchUpInside | ui::ControlEvents::valueChanged);
    EXPECT_EQ(calls, std::vector<std::string>{"block one"}) << "the second removed itself";
    control->removeAction(first);
    control->removeAction(first + 100); // unknown: ignored
    calls.clear();
    control->sendActions(ui::ControlEvents::touchUpInside);
    EXPECT_TRUE(calls.empty());
}

TEST(Button, StatesWithoutValuesShowTheNormalStateAndTheTitleLabelFollows) {
    auto button = ui::Button::create(ui::ButtonType::custom, {0, 0, 120, 44});
    button->setTitle("Water", ui::ControlState::normal);
    button->setTitle("Watered", ui::ControlState::selected);
    button->setTitleColor(graphics::Color::red(), ui::ControlState::highlighted);

    // No highlighted title is set, so the normal one is returned.
    EXPECT_EQ(button->title(ui::ControlState::highlighted), "Water");
    EXPECT_EQ(button->titleLabel()->text(), "Water");
    // Only highlighted has a colour; in the normal state this custom button's title colour is
    // white.
    EXPECT_EQ(button->currentTitleColor(), graphics::Color::white());
    button->setSelected(true);
    // The label is read after a layout pass, which applies the current state's title.
    button->layoutIfNeeded();
    EXPECT_EQ(button->titleLabel()->text(), "Watered");
    button->setSelected(false);
    button->setHighlighted(true);
    button->layoutIfNeeded();
    EXPECT_EQ(button->titleLabel()->textColor(), graphics::Color::red());

    button->setTitle(std::nullopt, ui::ControlState::selected);
    // With selected's title cleared, the selected state falls back to normal again.
    EXPECT_EQ(button->title(ui::ControlState::selected), "Water");
}

TEST(TextField, OverlayViewsShowByModeAsEditingStartsAndEnds) {
    struct Case {
        ui::TextFieldViewMode mode;
        bool shownIdle;
        bool shownEditing;
    };
    // Each row gives a mode, whether the right view shows while idle, and whether it shows while
    // editing.
    for (const Case testCase : {Case{ui::TextFieldViewMode::never, false, false},
                                Case{ui::TextFieldViewMode::whileEditing, false, true},
                                Case{ui::TextFieldViewMode::unlessEditing, true, false},
                                Case{ui::TextFieldViewMode::always, true, true}}) {
        // Labels failures with the mode's integer value.
        SCOPED_TRACE(static_cast<int>(testCase.mode));
        auto field = ui::TextField::create({0, 0, 200, 36});
        auto clear = ui::View::create({0, 0, 17, 17});
        field->setRightView(clear);
        field->setRightViewMode(testCase.mode);
        EXPECT_EQ(!clear->isHidden(), testCase.shownIdle);
        // Editing starts when the field becomes first responder; the assert stops the case if it
        // cannot.
        ASSERT_TRUE(field->becomeFirstResponder());
        EXPECT_EQ(!clear->isHidden(), testCase.shownEditing);
        field->resignFirstResponder();
        EXPECT_EQ(!clear->isHidden(), testCase.shownIdle);
    }
}

TEST(TextField, ReplacingAnOverlayViewRemovesTheOldOne) {
    auto field = ui::TextField::create();
    auto first = ui::View::create();
    auto second = ui::View::create();
    field->setLeftView(first);
    // Setting a second left view takes the first out of the field.
    field->setLeftView(second);
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(second->superview(), field);
}

TEST(TextFieldDelegate, QuestionsNotImplementedAnswerNone) {
    class Silent : public ui::TextFieldDelegate {};
    Silent delegate;
    auto field = ui::TextField::create();
    // A delegate that overrides nothing returns an empty optional, meaning no answer rather than
    // yes or no.
    EXPECT_FALSE(delegate.textFieldShouldClear(*field).has_value());
}

} // namespace
