#include "platform/ui/controls/text/EditableText.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/event/NotificationCenter.h"
#include "platform/ui/event/SystemNotifications.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "platform/ui/window/Window.h"
#include "testing/CaseNames.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace {

using ui::KeyCommand;

// A step of an edit: text typed, or a key that types nothing.
using Keystroke = std::variant<std::string, KeyCommand>;

struct EditCase {
    std::string name;
    std::string text;
    std::size_t selectFrom;
    std::size_t selectTo;
    std::vector<Keystroke> keys;
    std::string expectedText;
    std::size_t expectedStart;
    std::size_t expectedEnd;
};

class Editing : public testing::TestWithParam<EditCase> {};

// The caret moves and deletes by whole characters, and what is typed
// replaces the selection.
TEST_P(Editing, KeepsTheTextAndSelectionOnCharacterBoundaries) {
    const EditCase& edit = GetParam();
    ui::EditableText text(edit.text);
    text.select(edit.selectFrom, edit.selectTo);
    for (const Keystroke& key : edit.keys) {
        if (const auto* typed = std::get_if<std::string>(&key))
            text.insert(*typed);
        else
            text.perform(std::get<KeyCommand>(key));
    }
    EXPECT_EQ(text.text(), edit.expectedText);
    EXPECT_EQ(text.selectionStart(), edit.expectedStart);
    EXPECT_EQ(text.selectionEnd(), edit.expectedEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Editing,
    testing::Values(
        EditCase{"typing_at_the_caret", "fen", 2, 2, {std::string("r")}, "fern", 3, 3},
        EditCase{"typing_replaces_the_selection", "fern moss", 5, 9, {std::string("ivy")}, "fern ivy", 8, 8},
        EditCase{"backspace_takes_a_whole_two_byte_character",
                 "café",
                 5,
                 5,
                 {KeyCommand::deleteBackward},
                 "caf",
                 3,
                 3},
        EditCase{"backspace_takes_a_whole_four_byte_character",
                 "a🌿",
                 5,
                 5,
                 {KeyCommand::deleteBackward},
                 "a",
                 1,
                 1},
        EditCase{"backspace_at_the_start_changes_nothing",
                 "fern",
                 0,
                 0,
                 {KeyCommand::deleteBackward},
                 "fern",
                 0,
                 0},
        EditCase{"delete_forward_at_the_end_changes_nothing",
                 "fern",
                 4,
                 4,
                 {KeyCommand::deleteForward},
                 "fern",
                 4,
                 4},
        EditCase{
            "delete_forward_takes_the_character_after", "éa", 0, 0, {KeyCommand::deleteForward}, "a", 0, 0},
        EditCase{
            "backspace_takes_the_selection", "fern moss", 0, 5, {KeyCommand::deleteBackward}, "moss", 0, 0},
        EditCase{
            "left_collapses_a_selection_to_its_start", "fern", 1, 3, {KeyCommand::moveLeft}, "fern", 1, 1},
        EditCase{
            "right_collapses_a_selection_to_its_end", "fern", 1, 3, {KeyCommand::moveRight}, "fern", 3, 3},
        EditCase{"left_steps_over_a_whole_character", "aé", 3, 3, {KeyCommand::moveLeft}, "aé", 1, 1},
        EditCase{"shift_left_twice_then_typing",
                 "fern",
                 4,
                 4,
                 {KeyCommand::extendLeft, KeyCommand::extendLeft, std::string("al")},
                 "feal",
                 4,
                 4},
        EditCase{"select_all_then_backspace",
                 "fern",
                 2,
                 2,
                 {KeyCommand::selectAll, KeyCommand::deleteBackward},
                 "",
                 0,
                 0},
        EditCase{
            "home_and_end", "fern", 2, 2, {KeyCommand::moveToBeginning, std::string(">")}, ">fern", 1, 1},
        EditCase{"invalid_utf8_is_not_typed", "fern", 4, 4, {std::string("\xff\xfe")}, "fern", 4, 4},
        EditCase{
            "a_selection_inside_a_character_moves_to_its_start", "é", 1, 1, {std::string("x")}, "xé", 1, 1},
        EditCase{"a_selection_past_the_end_is_clamped", "fern", 9, 99, {std::string("s")}, "ferns", 5, 5},
        EditCase{"tabs_and_newlines_are_the_views_to_decide",
                 "fern",
                 4,
                 4,
                 {KeyCommand::insertTab, KeyCommand::insertNewline},
                 "fern",
                 4,
                 4}),
    testing_support::CaseName());

class FieldLog : public ui::Object {
public:
    static std::shared_ptr<FieldLog> create() { return std::shared_ptr<FieldLog>(new FieldLog); }
    std::vector<std::string> events;
};

const bool fieldLogInstalled = [] {
    for (const char* name : {"changed", "began", "ended", "exit"}) {
        ui::SelectorTable::shared().add<FieldLog>(
            std::string(name) + ":", [name = std::string(name)](FieldLog& log, const ui::Arguments&) {
                log.events.push_back(name);
                return std::any{};
            });
    }
    return true;
}();

class ReturnRefuser : public ui::TextFieldDelegate {
public:
    std::optional<bool> textFieldShouldReturn(ui::TextField&) override { return false; }
};

struct Form {
    std::shared_ptr<ui::Window> window = ui::Window::create(graphics::Rect{0, 0, 390, 844});
    std::shared_ptr<ui::TextField> name = ui::TextField::create({20, 100, 300, 40});
    std::shared_ptr<ui::TextField> place = ui::TextField::create({20, 160, 300, 40});
    std::shared_ptr<FieldLog> log = FieldLog::create();
    std::vector<std::string> keyboard;
    std::vector<std::shared_ptr<ui::NotificationObservation>> observations;

    Form() {
        EXPECT_TRUE(fieldLogInstalled);
        window->addSubview(name);
        window->addSubview(place);
        name->addTarget(log, "changed:", ui::ControlEvents::editingChanged);
        name->addTarget(log, "began:", ui::ControlEvents::editingDidBegin);
        name->addTarget(log, "ended:", ui::ControlEvents::editingDidEnd);
        name->addTarget(log, "exit:", ui::ControlEvents::editingDidEndOnExit);
        for (const auto* notification :
             {&ui::keyboardWillShowNotification, &ui::keyboardDidShowNotification,
              &ui::keyboardWillHideNotification, &ui::keyboardDidHideNotification}) {
            observations.push_back(ui::NotificationCenter::defaultCenter().addObserver(
                *notification, nullptr,
                [this, notification](const ui::Notification&) { keyboard.push_back(*notification); }));
        }
    }
};

TEST(TextFieldTyping, TypingGoesToTheFirstResponderAndSendsEditingChangedPerEdit) {
    Form form;
    form.window->sendText("lost"); // no first responder yet
    ASSERT_TRUE(form.name->becomeFirstResponder());
    EXPECT_EQ(form.window->firstResponder(), form.name);
    form.window->sendText("Mon");
    form.window->sendText("stera");
    form.window->sendKeyCommand(KeyCommand::deleteBackward);
    form.window->sendKeyCommand(KeyCommand::moveLeft); // moves only: no editingChanged
    EXPECT_EQ(form.name->text(), "Monster");
    EXPECT_FALSE(form.place->text().has_value());
    EXPECT_EQ(form.log->events, (std::vector<std::string>{"began", "changed", "changed", "changed"}));
}

// The keyboard shows once as editing begins and hides once as it ends,
// however often the first responder moves between fields in between.
TEST(TextFieldTyping, TabMovesBetweenFieldsAndTheKeyboardShowsAndHidesOnce) {
    Form form;
    form.name->becomeFirstResponder();
    EXPECT_TRUE(form.window->sendKeyCommand(KeyCommand::insertTab));
    EXPECT_EQ(form.window->firstResponder(), form.place);
    EXPECT_FALSE(form.name->isEditing());
    EXPECT_TRUE(form.window->sendKeyCommand(KeyCommand::insertTab));
    EXPECT_EQ(form.window->firstResponder(), form.name) << "Tab wraps round";
    EXPECT_TRUE(form.window->sendKeyCommand(KeyCommand::insertBacktab));
    EXPECT_EQ(form.window->firstResponder(), form.place);
    EXPECT_EQ(form.keyboard,
              (std::vector<std::string>{ui::keyboardWillShowNotification, ui::keyboardDidShowNotification}));
    form.place->resignFirstResponder();
    EXPECT_EQ(form.window->firstResponder(), nullptr);
    EXPECT_EQ(form.keyboard.size(), 4u);
    EXPECT_EQ(form.keyboard.back(), ui::keyboardDidHideNotification);
}

TEST(TextFieldTyping, ReturnEndsEditingUnlessTheDelegateRefuses) {
    Form form;
    auto refuser = std::make_shared<ReturnRefuser>();
    form.name->setDelegate(refuser);
    form.name->becomeFirstResponder();
    form.window->sendKeyCommand(KeyCommand::insertNewline);
    EXPECT_TRUE(form.name->isEditing());
    form.name->setDelegate(nullptr);
    form.window->sendKeyCommand(KeyCommand::insertNewline);
    EXPECT_FALSE(form.name->isEditing());
    EXPECT_EQ(form.log->events, (std::vector<std::string>{"began", "exit", "ended"}));
    EXPECT_EQ(form.window->firstResponder(), nullptr);
}

TEST(TextFieldTyping, ATapInsideMakesTheFieldFirstResponderWithTheCaretAtTheEnd) {
    Form form;
    form.name->setText("fern");
    form.window->sendTouch(ui::Touch::Phase::began, {50, 120});
    form.window->sendTouch(ui::Touch::Phase::ended, {50, 120});
    EXPECT_TRUE(form.name->isEditing());
    EXPECT_EQ(form.name->selectedRange(), (std::pair<std::size_t, std::size_t>{4, 4}));
    form.window->sendKeyCommand(KeyCommand::selectAll);
    EXPECT_EQ(form.name->selectedText(), "fern");
}

} // namespace
