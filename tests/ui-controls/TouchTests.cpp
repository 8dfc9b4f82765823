/*
 * Sends simulated touches, wheel scrolls and gestures through a window and checks which control
 * events a button sends and which recognizers fire. At static initialisation, every control event
 * the button can send is registered once as a named selector on EventLog. Each Screen then targets
 * all of its button's events at its own log, so a test compares the logged names with an expected
 * sequence. Screen builds window, content view and button, then replays touch phases in order
 * through the window. Parameterised cases give either a touch's course or an obstruction applied
 * before a plain tap, and the wheel test builds its own nested scroll views.
 */
#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/scroll/ScrollView.h"
#include "platform/ui/event/ScreenEdgePanGestureRecognizer.h"
#include "platform/ui/event/TapGestureRecognizer.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "platform/ui/window/Window.h"
#include "testing/CaseNames.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Phase = ui::Touch::Phase;

// Target object; each registered selector appends its own name to events, in the order the button
// sends them.
class EventLog : public ui::Object {
public:
    static std::shared_ptr<EventLog> create() { return std::shared_ptr<EventLog>(new EventLog); }
    std::vector<std::string> events;
};

struct NamedEvent {
    ui::ControlEvents event;
    const char* name;
};

// Each event's selector is its name followed by a colon, and both the registration and addTarget
// build it that way.
const NamedEvent namedEvents[] = {
    {ui::ControlEvents::touchDown, "down"},
    {ui::ControlEvents::touchDragInside, "dragInside"},
    {ui::ControlEvents::touchDragOutside, "dragOutside"},
    {ui::ControlEvents::touchDragEnter, "dragEnter"},
    {ui::ControlEvents::touchDragExit, "dragExit"},
    {ui::ControlEvents::touchUpInside, "upInside"},
    {ui::ControlEvents::touchUpOutside, "upOutside"},
    {ui::ControlEvents::touchCancel, "cancel"},
    {ui::ControlEvents::primaryActionTriggered, "primary"},
};

// Runs before any test and registers one selector per event on the shared table; Screen's
// constructor checks the flag, so every test depends on this having run.
const bool eventLogInstalled = [] {
    for (const NamedEvent& named : namedEvents) {
        const std::string name = named.name;
        // The handler ignores its arguments; only the captured name is logged.
        ui::SelectorTable::shared().add<EventLog>(name + ":", [name](EventLog& log, const ui::Arguments&) {
            log.events.push_back(name);
            return std::any{};
        });
    }
    return true;
}();

// A phone-sized window with a button at (40, 40, 120, 44) inside a plain
// content view, every control event of the button logged by name.
struct Screen {
    std::shared_ptr<ui::Window> window = ui::Window::create(graphics::Rect{0, 0, 390, 844});
    std::shared_ptr<ui::View> content = ui::View::create({0, 0, 390, 844});
    std::shared_ptr<ui::Button> button = ui::Button::create();
    std::shared_ptr<EventLog> log = EventLog::create();

    Screen() {
        EXPECT_TRUE(eventLogInstalled);
        window->addSubview(content);
        // The frame covers x 40 to 160 and y 40 to 84, and the touch points in the cases are
        // chosen against it.
        button->setFrame({40, 40, 120, 44});
        content->addSubview(button);
        // Subscribes to all nine events, so a test sees every event sent, not only actions.
        for (const NamedEvent& named : namedEvents)
            button->addTarget(log, std::string(named.name) + ":", named.event);
    }

    // Steps reach the window one at a time in the listed order; a course may send a move or an end
    // with no began before it.
    void send(const std::vector<std::pair<Phase, graphics::Point>>& steps) {
        for (const auto& [phase, point] : steps)
            window->sendTouch(phase, point);
    }
};

// One parameterised course: the phases and window points to send, and the event names expected, in
// order.
struct TouchCourse {
    std::string name;
    std::vector<std::pair<Phase, graphics::Point>> steps;
    std::vector<std::string> events;
};

class ButtonTouches : public testing::TestWithParam<TouchCourse> {};

// What a button sends over a touch's course: only a touch that lifts inside
// is an action; one dragged out and released there is none.
TEST_P(ButtonTouches, SendTheEventsOfTheTouchesCourse) {
    Screen screen;
    screen.send(GetParam().steps);
    EXPECT_EQ(screen.log->events, GetParam().events);
    // Whatever the course, the button must end neither highlighted nor tracking.
    EXPECT_FALSE(screen.button->isHighlighted());
    EXPECT_FALSE(screen.button->isTracking());
}

// (52, 51) is still inside the button, so the tap is an action. (300, 300) lies outside: the move
// there sends dragExit then dragOutside, and moving back to (60, 60) sends dragEnter then
// dragInside. A second touch beginning cancels the first, and its end adds nothing. A touch that
// began off the button, or a move and end with no began, sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Courses, ButtonTouches,
    testing::Values(
        TouchCourse{
            "tap", {{Phase::began, {50, 50}}, {Phase::ended, {52, 51}}}, {"down", "upInside", "primary"}},
        TouchCourse{"dragged_out_and_released_outside",
                    {{Phase::began, {50, 50}}, {Phase::moved, {300, 300}}, {Phase::ended, {300, 300}}},
                    {"down", "dragExit", "dragOutside", "upOutside"}},
        TouchCourse{"dragged_out_and_back_in",
                    {{Phase::began, {50, 50}},
                     {Phase::moved, {300, 300}},
                     {Phase::moved, {60, 60}},
                     {Phase::ended, {60, 60}}},
                    {"down", "dragExit", "dragOutside", "dragEnter", "dragInside", "upInside", "primary"}},
        TouchCourse{
            "cancelled", {{Phase::began, {50, 50}}, {Phase::cancelled, {50, 50}}}, {"down", "cancel"}},
        TouchCourse{"a_second_touch_cancels_the_first",
                    {{Phase::began, {50, 50}}, {Phase::began, {300, 300}}, {Phase::ended, {300, 300}}},
                    {"down", "cancel"}},
        TouchCourse{"began_elsewhere_and_lifted_on_the_button",
                    {{Phase::began, {300, 300}}, {Phase::moved, {50, 50}}, {Phase::ended, {50, 50}}},
                    {}},
        TouchCourse{
            "moves_and_ends_without_a_beginning", {{Phase::moved, {50, 50}}, {Phase::ended, {50, 50}}}, {}}),
    testing_support::CaseName());

TEST(ButtonTouches, IsHighlightedOnlyWhileTheTouchIsDownInside) {
    Screen screen;
    // Highlighting follows the touch in and out of the button's frame while it is down, and is
    // cleared on lift.
    screen.window->sendTouch(Phase::began, {50, 50});
    EXPECT_TRUE(screen.button->isHighlighted());
    screen.window->sendTouch(Phase::moved, {300, 300});
    EXPECT_FALSE(screen.button->isHighlighted());
    screen.window->sendTouch(Phase::moved, {55, 55});
    EXPECT_TRUE(screen.button->isHighlighted());
    screen.window->sendTouch(Phase::ended, {55, 55});
    EXPECT_FALSE(screen.button->isHighlighted());
}

// A change made to a fresh Screen that must stop a tap at (50, 50) from reaching the button.
struct Obstruction {
    std::string name;
    std::function<void(Screen&)> apply;
};

class UnreachableButton : public testing::TestWithParam<Obstruction> {};

// Hit testing passes over what a user cannot touch.
TEST_P(UnreachableButton, TakesNoTouch) {
    // Every obstruction is applied after the Screen is built and before the tap, with the button
    // still targeted at the log.
    Screen screen;
    GetParam().apply(screen);
    screen.send({{Phase::began, {50, 50}}, {Phase::ended, {50, 50}}});
    EXPECT_EQ(screen.log->events, std::vector<std::string>{});
}

// Alpha 0 counts as untouchable. Shrinking content to 30 by 30 leaves (50, 50) outside it, so the
// button there is not reached. A 200 by 200 view added after the button lies above it and takes
// the touch.
INSTANTIATE_TEST_SUITE_P(
    Obstructions, UnreachableButton,
    testing::Values(Obstruction{"disabled", [](Screen& s) { s.button->setEnabled(false); }},
                    Obstruction{"hidden", [](Screen& s) { s.button->setHidden(true); }},
                    Obstruction{"transparent", [](Screen& s) { s.button->setAlpha(0); }},
                    Obstruction{"superview_not_interactive",
                                [](Screen& s) { s.content->setUserInteractionEnabled(false); }},
                    Obstruction{"outside_its_clipping_superview",
                                [](Screen& s) {
                                    s.content->setFrame({0, 0, 30, 30});
                                }},
                    Obstruction{"covered_by_a_view_above",
                                [](Screen& s) {
                                    s.content->addSubview(ui::View::create({0, 0, 200, 200}));
                                }}),
    testing_support::CaseName());

TEST(TapRecognizer, RecognizesATouchThatLiftsWhereItWentDownAndCancelsTheViewsTouch) {
    Screen screen;
    auto tap = ui::TapGestureRecognizer::create();
    std::vector<graphics::Point> taps;
    // Records only recognitions, as points in content's coordinates.
    tap->addAction([&](ui::GestureRecognizer& recognizer) {
        if (recognizer.state() == ui::GestureRecognizer::State::ended)
            taps.push_back(recognizer.location(screen.content.get()));
    });
    screen.content->addGestureRecognizer(tap);

    // A lift 4 and 3 points from where the touch went down is still a tap; a 40-point move is not.
    screen.send({{Phase::began, {200, 300}}, {Phase::ended, {204, 303}}});
    screen.send({{Phase::began, {200, 300}}, {Phase::moved, {240, 300}}, {Phase::ended, {240, 300}}});
    ASSERT_EQ(taps.size(), 1u) << "a touch that wandered 40 points is no tap";
    // Content sits at the window origin, so window x 204 is content x 204: the location is where
    // the touch lifted.
    EXPECT_EQ(taps[0].x, 204);

    // A tap on the button is the button's, not its superview's recognizer's.
    screen.send({{Phase::began, {50, 50}}, {Phase::ended, {50, 50}}});
    // The touch on the button goes to the button, and the content's recognizer adds nothing.
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(screen.log->events, (std::vector<std::string>{"down", "upInside", "primary"}));
}

TEST(TapRecognizer, OnTheButtonItselfTakesTheTapFromIt) {
    Screen screen;
    auto tap = ui::TapGestureRecognizer::create();
    int recognized = 0;
    tap->addAction([&](ui::GestureRecognizer& recognizer) {
        recognized += recognizer.state() == ui::GestureRecognizer::State::ended;
    });
    // Attached to the button itself this time.
    screen.button->addGestureRecognizer(tap);
    screen.send({{Phase::began, {50, 50}}, {Phase::ended, {50, 50}}});
    EXPECT_EQ(recognized, 1);
    // The button sees its touch go down and then cancelled, so no upInside or primary.
    EXPECT_EQ(screen.log->events, (std::vector<std::string>{"down", "cancel"}));
}

TEST(TapRecognizer, NeedsItsNumberOfTapsInQuickSuccession) {
    Screen screen;
    auto tap = ui::TapGestureRecognizer::create();
    tap->numberOfTapsRequired = 2;
    int recognized = 0;
    tap->addAction([&](ui::GestureRecognizer& recognizer) {
        recognized += recognizer.state() == ui::GestureRecognizer::State::ended;
    });
    screen.content->addGestureRecognizer(tap);
    // One tap alone does not satisfy two required taps.
    screen.send({{Phase::began, {200, 300}}, {Phase::ended, {200, 300}}});
    EXPECT_EQ(recognized, 0);
    // A second tap 2 points from the first completes the double tap.
    screen.send({{Phase::began, {202, 301}}, {Phase::ended, {202, 301}}});
    EXPECT_EQ(recognized, 1);
}

// The back swipe starts at the left edge even over a control, which then
// loses its touch without an action.
TEST(ScreenEdgePan, FollowsASwipeFromTheEdgeAndTakesItFromTheControlUnderIt) {
    Screen screen;
    // Moves the button to the left edge so the swipe begins on it.
    screen.button->setFrame({0, 40, 120, 44});
    auto pan = ui::ScreenEdgePanGestureRecognizer::create();
    std::vector<ui::GestureRecognizer::State> states;
    pan->addAction([&](ui::GestureRecognizer& recognizer) { states.push_back(recognizer.state()); });
    screen.content->addGestureRecognizer(pan);

    // Starts 5 points from the left edge at y 60, inside the button, then drags right across it to
    // x 150.
    screen.send({{Phase::began, {5, 60}},
                 {Phase::moved, {10, 60}},
                 {Phase::moved, {40, 60}},
                 {Phase::moved, {150, 60}},
                 {Phase::ended, {150, 60}}});
    using State = ui::GestureRecognizer::State;
    // Three moves give one began and one changed, not one callback per move.
    EXPECT_EQ(states, (std::vector<State>{State::began, State::changed, State::ended}));
    EXPECT_EQ(pan->location(screen.content.get()).x, 150);
    // The move to x 10 is still inside the button, so it sends dragInside before the recognizer
    // takes the touch.
    EXPECT_EQ(screen.log->events, (std::vector<std::string>{"down", "dragInside", "cancel"}));

    states.clear();
    // Starts at x 100, far from the edge.
    screen.send({{Phase::began, {100, 300}}, {Phase::moved, {200, 300}}, {Phase::ended, {200, 300}}});
    EXPECT_TRUE(states.empty()) << "a swipe that starts away from the edge is not the gesture";
}

TEST(WheelScrolling, MovesTheInnermostScrollViewThatCanMoveWithinItsContent) {
    auto window = ui::Window::create(graphics::Rect{0, 0, 390, 844});
    auto outer = ui::ScrollView::create({0, 0, 390, 844});
    outer->setContentSize({390, 2000});
    // 300 high with 1000 of content and a top inset of 20, so offset y can run from -20 to 1000 -
    // 300 = 700.
    auto inner = ui::ScrollView::create({0, 100, 390, 300});
    inner->setContentSize({390, 1000});
    inner->setContentInset({20, 0, 0, 0});
    outer->addSubview(inner);
    window->addSubview(outer);

    // (50, 200) lies inside inner (window y 100 to 400), the innermost scroll view under the
    // point.
    EXPECT_TRUE(window->sendScroll({50, 200}, {0, 100}));
    EXPECT_EQ(inner->contentOffset().y, 100);
    EXPECT_TRUE(window->sendScroll({50, 200}, {0, 5000}));
    EXPECT_EQ(inner->contentOffset().y, 700) << "no further than the end of the content";
    EXPECT_TRUE(window->sendScroll({50, 200}, {0, -5000}));
    EXPECT_EQ(inner->contentOffset().y, -20) << "no further back than the top inset";
    // Outer stayed still while inner could take every scroll.
    EXPECT_EQ(outer->contentOffset().y, 0);

    // Once the inner one is at its end, the outer one moves; here both are at their top.
    EXPECT_FALSE(window->sendScroll({50, 200}, {0, -10}));
    // With scrolling off, inner is passed over and outer takes the scroll.
    inner->setScrollEnabled(false);
    EXPECT_TRUE(window->sendScroll({50, 200}, {0, 30}));
    EXPECT_EQ(outer->contentOffset().y, 30);
    EXPECT_EQ(inner->contentOffset().y, -20);
    // Both content widths equal the 390-point frames, so a horizontal scroll has nowhere to go.
    EXPECT_FALSE(window->sendScroll({50, 200}, {30, 0})) << "neither is wider than its content";
}

} // namespace
