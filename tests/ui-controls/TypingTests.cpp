/*
 * Tests typing and editing at three levels: ui::EditableText alone, text fields in a window, and a
 * text view with a delegate. EditableText takes a text and a selection, applies typed strings with
 * insert and key commands with perform, and the parameterised cases compare the resulting text and
 * byte-offset selection. The window tests send text and key commands to whichever view is first
 * responder, and record field control events through named selectors on FieldLog, keyboard
 * notifications through observers, and text view delegate calls in NotesLog. Order matters: a view
 * must become first responder, by a call, Tab or a tap, before typing reaches it.
 */
#include "platform/ui/controls/text/EditableText.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/controls/text/TextView.h"
#include "platform/ui/event/NotificationCenter.h"
#include "platform/ui/event/SystemNotifications.h"
#include "platform/ui/layer/LayerRenderer.h"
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

// One edit: the starting text, the selection from selectFrom to selectTo in bytes, the keystrokes
// in order, and the expected text and selection.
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
    // Strings are typed; every other keystroke is a key command.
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

// Offsets count UTF-8 bytes. "café" is five bytes, so a caret at 5 is at its end, and backspace
// takes both bytes of é, leaving 3; "a🌿" is 1 + 4 bytes. Shift-left twice from 4 selects "rn",
// which "al" replaces to give "feal". Offset 1 in "é" falls between its two bytes, so the caret
// moves to 0 and "x" goes before it. Offsets 9 and 99 past the 4-byte "fern" both clamp to 4. Tab
// and newline commands, and bytes that are not UTF-8, leave text and caret as they were.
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

// Target for the name field's editing events; each registered selector appends its own name.
class FieldLog : public ui::Object {
public:
    static std::shared_ptr<FieldLog> create() { return std::shared_ptr<FieldLog>(new FieldLog); }
    std::vector<std::string> events;
};

// Registers "changed:", "began:", "ended:" and "exit:" on the shared table before any test; Form
// checks the flag.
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

// Its textFieldShouldReturn answers false, so Return must not end editing.
class ReturnRefuser : public ui::TextFieldDelegate {
public:
    std::optional<bool> textFieldShouldReturn(ui::TextField&) override { return false; }
};

// Two fields in a window. Only name's editing events are logged, and the names of keyboard
// notifications are appended to keyboard in the order they arrive.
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
        // Observes will and did show and hide from any sender, passed as nullptr.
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
    // Dropped, since nothing is first responder yet.
    form.window->sendText("lost"); // no first responder yet
    ASSERT_TRUE(form.name->becomeFirstResponder());
    EXPECT_EQ(form.window->firstResponder(), form.name);
    form.window->sendText("Mon");
    form.window->sendText("stera");
    form.window->sendKeyCommand(KeyCommand::deleteBackward);
    form.window->sendKeyCommand(KeyCommand::moveLeft); // moves only: no editingChanged
    EXPECT_EQ(form.name->text(), "Monster");
    EXPECT_FALSE(form.place->text().has_value());
    // "began" comes from becoming first responder, and one "changed" from each of the two sendText
    // calls and the backspace; moveLeft adds none.
    EXPECT_EQ(form.log->events, (std::vector<std::string>{"began", "changed", "changed", "changed"}));
}

// The keyboard shows once as editing begins and hides once as it ends,
// however often the first responder moves between fields in between.
TEST(TextFieldTyping, TabMovesBetweenFieldsAndTheKeyboardShowsAndHidesOnce) {
    Form form;
    form.name->becomeFirstResponder();
    // Tab moves first responder from name to place and ends name's editing.
    EXPECT_TRUE(form.window->sendKeyCommand(KeyCommand::insertTab));
    EXPECT_EQ(form.window->firstResponder(), form.place);
    EXPECT_FALSE(form.name->isEditing());
    EXPECT_TRUE(form.window->sendKeyCommand(KeyCommand::insertTab));
    EXPECT_EQ(form.window->firstResponder(), form.name) << "Tab wraps round";
    EXPECT_TRUE(form.window->sendKeyCommand(KeyCommand::insertBacktab));
    EXPECT_EQ(form.window->firstResponder(), form.place);
    // Show notifications appear once only, though first responder moved three times.
    EXPECT_EQ(form.keyboard,
              (std::vector<std::string>{ui::keyboardWillShowNotification, ui::keyboardDidShowNotification}));
    form.place->resignFirstResponder();
    EXPECT_EQ(form.window->firstResponder(), nullptr);
    // Resigning the last field hides the keyboard: will and did hide make four.
    EXPECT_EQ(form.keyboard.size(), 4u);
    EXPECT_EQ(form.keyboard.back(), ui::keyboardDidHideNotification);
}

TEST(TextFieldTyping, ReturnEndsEditingUnlessTheDelegateRefuses) {
    Form form;
    auto refuser = std::make_shared<ReturnRefuser>();
    form.name->setDelegate(refuser);
    form.name->becomeFirstResponder();
    // With the refuser set, Return leaves the field editing and logs nothing.
    form.window->sendKeyCommand(KeyCommand::insertNewline);
    EXPECT_TRUE(form.name->isEditing());
    form.name->setDelegate(nullptr);
    form.window->sendKeyCommand(KeyCommand::insertNewline);
    // With no delegate, Return ends editing: "exit" then "ended", and no view stays first
    // responder.
    EXPECT_FALSE(form.name->isEditing());
    EXPECT_EQ(form.log->events, (std::vector<std::string>{"began", "exit", "ended"}));
    EXPECT_EQ(form.window->firstResponder(), nullptr);
}

TEST(TextFieldTyping, ATapInsideMakesTheFieldFirstResponderWithTheCaretAtTheEnd) {
    Form form;
    form.name->setText("fern");
    // (50, 120) lies inside name's frame (20, 100, 300, 40).
    form.window->sendTouch(ui::Touch::Phase::began, {50, 120});
    form.window->sendTouch(ui::Touch::Phase::ended, {50, 120});
    EXPECT_TRUE(form.name->isEditing());
    // The caret lands after the 4 characters of "fern".
    EXPECT_EQ(form.name->selectedRange(), (std::pair<std::size_t, std::size_t>{4, 4}));
    form.window->sendKeyCommand(KeyCommand::selectAll);
    EXPECT_EQ(form.name->selectedText(), "fern");
}

class NotesLog : public ui::TextViewDelegate {
public:
    std::vector<std::string> events;
    // The answer to textViewShouldBeginEditing; empty by default, while false refuses editing.
    std::optional<bool> mayBegin;

    std::optional<bool> textViewShouldBeginEditing(ui::TextView&) override { return mayBegin; }
    void textViewDidBeginEditing(ui::TextView&) override { events.push_back("began"); }
    // Logs the whole text after each change, so each edit's result can be checked.
    void textViewDidChange(ui::TextView& view) override { events.push_back("changed " + view.text()); }
    void textViewDidEndEditing(ui::TextView&) override { events.push_back("ended"); }
};

struct Notes {
    std::shared_ptr<ui::Window> window = ui::Window::create(graphics::Rect{0, 0, 390, 844});
    std::shared_ptr<ui::TextField> title = ui::TextField::create({20, 40, 300, 40});
    std::shared_ptr<ui::TextView> body = ui::TextView::create({20, 100, 300, 200});
    std::shared_ptr<NotesLog> log = std::make_shared<NotesLog>();

    Notes() {
        window->addSubview(title);
        window->addSubview(body);
        body->setDelegate(log);
    }

    // The vertical middle of the body's line `line` (from 0), in window coordinates.
    double lineMiddle(int line) const {
        const double height = graphics::Font::systemFont(12).lineHeight();
        // 100 is the body's top in the window; add the inset and half a line past the start of the
        // wanted line.
        return 100 + ui::TextView::defaultTextContainerInset.top + (line + 0.5) * height;
    }

    void tap(graphics::Point at) const {
        window->sendTouch(ui::Touch::Phase::began, at);
        window->sendTouch(ui::Touch::Phase::ended, at);
    }
};

// Return and Tab type into a text view, where they only move on from a
// field; Shift-Tab still goes back to the field before it.
TEST(TextViewTyping, ReturnAndTabTypeAndTheDelegateHearsOfEachChange) {
    Notes notes;
    ASSERT_TRUE(notes.body->becomeFirstResponder());
    EXPECT_EQ(notes.window->firstResponder(), notes.body);
    notes.window->sendText("Water");
    EXPECT_TRUE(notes.window->sendKeyCommand(KeyCommand::insertNewline));
    EXPECT_TRUE(notes.window->sendKeyCommand(KeyCommand::insertTab));
    notes.window->sendText("fern");
    notes.window->sendKeyCommand(KeyCommand::moveLeft); // moves only: no change
    EXPECT_EQ(notes.body->text(), "Water\n\tfern");
    // "Water\n\tfern" has 11 characters, and moveLeft from the end leaves the caret at 10.
    EXPECT_EQ(notes.body->selectedRange(), (std::pair<std::size_t, std::size_t>{10, 10}));

    // Backtab leaves the text view for the title field before it and ends the body's editing.
    EXPECT_TRUE(notes.window->sendKeyCommand(KeyCommand::insertBacktab));
    EXPECT_EQ(notes.window->firstResponder(), notes.title);
    EXPECT_FALSE(notes.body->isEditing());
    // One change for each typed string, newline and tab; moveLeft adds none.
    EXPECT_EQ(notes.log->events,
              (std::vector<std::string>{"began", "changed Water", "changed Water\n", "changed Water\n\t",
                                        "changed Water\n\tfern", "ended"}));
}

TEST(TextViewTyping, OnlyAnEditableViewThatItsDelegateLetsBeginTakesText) {
    Notes notes;
    notes.log->mayBegin = false;
    // The delegate refuses.
    EXPECT_FALSE(notes.body->becomeFirstResponder());
    notes.log->mayBegin.reset();
    // With the delegate deferring again, a read-only view still refuses.
    notes.body->setEditable(false);
    EXPECT_FALSE(notes.body->becomeFirstResponder());
    notes.tap({60, notes.lineMiddle(0)});
    EXPECT_FALSE(notes.body->isEditing()) << "a tap does not edit a read-only view";

    notes.body->setEditable(true);
    ASSERT_TRUE(notes.body->becomeFirstResponder());
    // Making the view read-only in the middle of editing.
    notes.body->setEditable(false);
    EXPECT_FALSE(notes.body->isEditing()) << "turning editing off ends it";
    EXPECT_EQ(notes.window->firstResponder(), nullptr);
    notes.window->sendText("lost");
    // The text stays empty: with no first responder, the sent text went nowhere.
    EXPECT_EQ(notes.body->text(), "");
}

// Typing into attributed text replaces only the edited stretch, so the
// attributes of the rest stay on the same characters.
TEST(TextViewTyping, TypingIntoAttributedTextKeepsTheAttributesAroundTheEdit) {
    Notes notes;
    const graphics::Font bold = graphics::Font::boldSystemFont(12);
    graphics::AttributedString text("fern 🌿 moss");
    // The range counts the leaf as two units: "fern " is 5, the leaf 2 and the space 1, so "moss"
    // starts at 8 and is 4 long.
    text.addAttributes({.font = bold}, {8, 4}); // "moss"
    notes.body->setAttributedText(text);
    ASSERT_TRUE(notes.body->becomeFirstResponder());
    notes.body->setSelectedRange(0, 4); // "fern"
    // "ivy" is one unit shorter than "fern", so "moss" moves to 7; the end-then-backspace drops
    // its final s, leaving bold on {7, 3}.
    notes.window->sendText("ivy");
    notes.window->sendKeyCommand(KeyCommand::moveToEnd);
    notes.window->sendKeyCommand(KeyCommand::deleteBackward);

    EXPECT_EQ(notes.body->text(), "ivy 🌿 mos");
    const auto shown = notes.body->attributedText();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->string(), "ivy 🌿 mos");
    graphics::TextRange boldRange;
    EXPECT_EQ(shown->attributes(7, &boldRange).font, bold);
    EXPECT_EQ(boldRange, (graphics::TextRange{7, 3})) << "the bold stays on what is left of the word";
    // The typed "ivy" is not bold.
    EXPECT_NE(shown->attributes(0).font, bold);
}

// A tap puts the caret at the nearer edge of the character under it.
TEST(TextViewTyping, ATapPutsTheCaretWhereItFell) {
    Notes notes;
    notes.body->setText("fern\nmoss");
    // The text starts at the body's x of 20 plus the line fragment padding.
    const double textLeft = 20 + ui::TextContainer::defaultLineFragmentPadding;
    const struct {
        const char* name;
        graphics::Point at;
        std::size_t caret;
    } cases[] = {
        {"before the first line", {textLeft - 4, notes.lineMiddle(0)}, 0},
        {"past the end of the first line", {300, notes.lineMiddle(0)}, 4},
        {"at the start of the second line", {textLeft + 1, notes.lineMiddle(1)}, 5},
        {"below the last line, past its end", {300, 280}, 9},
    };
    for (const auto& tapCase : cases) {
        // Each tap also starts editing if it has not started yet.
        notes.tap(tapCase.at);
        EXPECT_TRUE(notes.body->isEditing()) << tapCase.name;
        EXPECT_EQ(notes.body->selectedRange(),
                  (std::pair<std::size_t, std::size_t>{tapCase.caret, tapCase.caret}))
            << tapCase.name;
    }
}

// The caret is drawn where the next typed character goes: after the text on its line.
TEST(TextViewTyping, TheCaretIsDrawnAfterTheTextBeforeIt) {
    Notes notes;
    notes.body->setText("fern\nmoss and ivy");
    ASSERT_TRUE(notes.body->becomeFirstResponder());
    // After "fern", just before the newline.
    notes.body->setSelectedRange(4, 4); // the end of the first line

    constexpr double scale = 2;
    // Only the body's layer is rendered, so pixel coordinates are relative to the body, not the
    // window.
    const graphics::Image image = ui::LayerRenderer::image(*notes.body->layer(), scale);
    // The caret's pixels: the tint, far bluer than the black text.
    int left = image.pixelWidth(), right = -1, top = image.pixelHeight(), bottom = -1;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        for (int x = 0; x < image.pixelWidth(); ++x) {
            const auto c = image.pixelColor(x, y)->components();
            // Mostly opaque, strongly blue and low in red: the caret's tint rather than the black
            // text.
            if (c.alpha > 0.5 && c.blue > 0.8 && c.red < 0.3) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, 0) << "a caret is drawn";
    const graphics::Font font = graphics::Font::systemFont(12);
    // The caret's x in body points: the padding plus the width of "fern" at 12 points.
    const double expectedX = ui::TextContainer::defaultLineFragmentPadding +
                             graphics::AttributedString("fern", {.font = font}).size().width;
    // The middle of the caret's pixel columns in points: columns 40 and 41 give (40 + 41 + 1) / 2
    // / 2 = 20.5.
    EXPECT_NEAR((left + right + 1) / 2.0 / scale, expectedX, 1.5);
    EXPECT_GE(top / scale, ui::TextView::defaultTextContainerInset.top - 1);
    // The bottom is an exclusive pixel edge, hence the + 1, and must stay within the first line's
    // height.
    EXPECT_LE((bottom + 1) / scale, ui::TextView::defaultTextContainerInset.top + font.lineHeight() + 1)
        << "on the first line";
}

} // namespace
