/*
 * Tests of the UI toolkit against a live test display server, with the toolkit's headless renderer
 * serving as the reference image. The OnScreenWindow fixture opens the display and connects the
 * toolkit once per suite. Each test then builds a fresh scene and window holding a "Water" button,
 * wired through the selector table to a tap counter. Tests drive the server's pointer, wheel and
 * keys, pump the main run loop until a condition holds, and check the toolkit's state, the
 * captured pixels or the window's server properties. A separate fixture relies on a temporary
 * desktop set up during static initialization, so opening a URL reaches a script that writes the
 * address into a file.
 */
#include "TestDisplay.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/table/TableView.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/controls/text/TextView.h"
#include "platform/ui/display/Display.h"
#include "platform/ui/event/NotificationCenter.h"
#include "platform/ui/event/SystemNotifications.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "platform/ui/view/ActivityIndicatorView.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"
#include "testing/CaseNames.h"
#include "testing/TemporaryDirectory.h"
#include "zelutils/hud/HUDShortcuts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

using namespace std::chrono_literals;

namespace {

// The first button's actions, counted.
class ActionCounter : public ui::Object {
public:
    static std::shared_ptr<ActionCounter> create() {
        return std::shared_ptr<ActionCounter>(new ActionCounter);
    }
    // Raised only by the "didTap:" entry registered below; tests read it after pumping the run
    // loop.
    int taps = 0;
};

// Runs during static initialization, so the selector exists before any fixture's SetUp calls
// addTarget with "didTap:". The action ignores its arguments and returns an empty std::any.
const bool counterInstalled = [] {
    ui::SelectorTable::shared().add<ActionCounter>("didTap:",
                                                   [](ActionCounter& counter, const ui::Arguments&) {
                                                       ++counter.taps;
                                                       return std::any{};
                                                   });
    return true;
}();

// User and system CPU time of this process, in clock ticks.
long cpuTicks() {
    // Reads the whole stat line at once; parsing starts after the last ')' because the command
    // name in parentheses may itself contain spaces or ')'.
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The +2 skips ") ", so the first token read is field 3 (the state). That is why the index
    // starts at 3.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int index = 3; fields >> field; ++index) {
        // Fields 14 and 15 are utime and stime in clock ticks, as documented for /proc/[pid]/stat;
        // reading stops once stime is found.
        if (index == 14)
            utime = std::stol(field);
        if (index == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

// Pixels that differ by more than `tolerance` in some channel.
int differingPixels(const graphics::PixelBuffer& a, const graphics::PixelBuffer& b, int tolerance,
                    const graphics::Rect& outside = {}) {
    int count = 0;
    // Only the overlap of the two buffers is compared, so a size mismatch is not counted here;
    // callers assert the sizes first.
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            // A pixel is skipped when its centre lies in `outside`, the excluded rectangle.
            if (outside.contains({x + 0.5, y + 0.5}))
                continue;
            const std::uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
            // All four bytes are compared, alpha included, and the break counts a pixel once.
            // Example: 0xFF2040A0 against 0xFF2044A0 at tolerance 2 differ by 4 in the byte at
            // shift 8, giving a count of 1.
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) > tolerance) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

class OnScreenWindow : public testing::Test {
protected:
    // The display is released into a raw static pointer that lasts the whole suite. Without a
    // display, connect is never tried and s_connected keeps its "not connected" error, which SetUp
    // then reports.
    static void SetUpTestSuite() {
        s_display = TestDisplay::open().release();
        if (s_display)
            s_connected = ui::Display::connect();
    }

    void SetUp() override {
        // Each test fails here, rather than crashing on s_display, when the suite found no display
        // or the connection failed.
        ASSERT_TRUE(s_display) << "no test display (DEWDROP_TEST_DISPLAY_FILE)";
        ASSERT_TRUE(s_connected.has_value()) << s_connected.error();
        ASSERT_TRUE(counterInstalled);
        m_scene = ui::WindowScene::create();
        // Titling the scene after the test lets show() find this test's window on the server by
        // title.
        m_scene->setTitle(testing::UnitTest::GetInstance()->current_test_info()->name());
        ui::Application::shared().connect(m_scene);
        m_window = ui::Window::create(m_scene);
        m_window->setBackgroundColor(graphics::Color(1, 1, 1, 1));
        // The frame spans x 40 to 240 and y 100 to 160; the tests' clicks at (100, 130) land
        // inside it.
        m_button->setFrame({40, 100, 200, 60});
        m_button->setBackgroundColor(graphics::Color(0.2, 0.5, 0.3, 1));
        m_button->setTitle("Water", ui::ControlState::normal);
        m_button->addTarget(m_counter, "didTap:", ui::ControlEvents::touchUpInside);
        m_window->addSubview(m_button);
    }

    void TearDown() override {
        // The scene is disconnected before the window is released. The short settle lets the
        // server finish with the window before the next test makes its own.
        ui::Application::shared().disconnect(m_scene);
        m_window.reset();
        if (s_display)
            s_display->settle(20ms);
    }

    // Waits up to 10 s for the window. On failure it records a test failure and returns id 0, so
    // the calls that follow still run but target no window.
    TestDisplay::WindowId show() {
        m_window->makeKeyAndVisible();
        auto id = s_display->waitForWindow(m_scene->title(), 10s);
        EXPECT_TRUE(id) << "the window did not appear";
        s_display->settle();
        return id.value_or(0);
    }

    static inline TestDisplay* s_display = nullptr;
    static inline std::expected<void, std::string> s_connected =
        std::unexpected(std::string("not connected"));
    std::shared_ptr<ui::WindowScene> m_scene;
    std::shared_ptr<ui::Window> m_window;
    // Initialized per fixture instance, so every test starts with a new button and a counter at
    // zero.
    std::shared_ptr<ui::Button> m_button = ui::Button::create();
    std::shared_ptr<ActionCounter> m_counter = ActionCounter::create();
};

TEST_F(OnScreenWindow, AClickOnAButtonRunsItsActionExactlyOnce) {
    const auto id = show();
    s_display->click(id, 100, 130);
    // The run loop must be pumped to deliver the server's events. The later settle gives any
    // second delivery time to arrive before exactly one tap is checked.
    foundation::RunLoop::main().runUntil([&] { return m_counter->taps > 0; }, 5s);
    s_display->settle(200ms);
    EXPECT_EQ(m_counter->taps, 1);
    EXPECT_FALSE(m_button->isHighlighted());
}

TEST_F(OnScreenWindow, PressDragOutAndReleaseRunsNoAction) {
    const auto id = show();
    s_display->movePointer(id, 100, 130);
    s_display->settle(20ms);
    s_display->pressButton(1);
    s_display->settle(50ms);
    EXPECT_TRUE(m_button->isHighlighted()) << "the press reached the button";
    // (300, 500) lies outside the button's frame, so the highlight drops, and the release there is
    // not a touchUpInside.
    s_display->movePointer(id, 300, 500);
    s_display->settle(50ms);
    EXPECT_FALSE(m_button->isHighlighted());
    s_display->releaseButton(1);
    s_display->settle(200ms);
    EXPECT_EQ(m_counter->taps, 0);
}

// Forty plants, one cell each.
class PlantRows : public ui::TableViewDataSource {
public:
    int numberOfRows(ui::TableView&, int) override { return 40; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, const ui::IndexPath&) override {
        return ui::TableViewCell::create();
    }
};

TEST_F(OnScreenWindow, AWheelNotchMovesTheTableViewUnderThePointer) {
    auto rows = std::make_shared<PlantRows>();
    // The table spans y 200 to 600, so the wheel at (100, 400) is over it.
    auto table = ui::TableView::create({0, 200, 390, 400});
    table->setDataSource(rows);
    table->reloadData();
    m_window->addSubview(table);
    const auto id = show();
    s_display->turnWheel(id, 100, 400, true);
    foundation::RunLoop::main().runUntil([&] { return table->contentOffset().y > 0; }, 5s);
    EXPECT_GT(table->contentOffset().y, 0);
    const double afterOne = table->contentOffset().y;
    // One notch back is expected to undo one notch forward exactly, returning the offset to 0.
    s_display->turnWheel(id, 100, 400, false);
    foundation::RunLoop::main().runUntil([&] { return table->contentOffset().y < afterOne; }, 5s);
    EXPECT_EQ(table->contentOffset().y, 0);
}

TEST_F(OnScreenWindow, TheServerShowsThePixelsOfTheHeadlessRender) {
    auto badge = ui::View::create({60, 300, 120, 120});
    // The 0.8 alpha and rounded corners mean blending and edge pixels are compared too, within 2
    // per channel.
    badge->setBackgroundColor(graphics::Color(0.9, 0.4, 0.1, 0.8));
    badge->layer()->setCornerRadius(30);
    m_window->addSubview(badge);
    const auto id = show();
    const graphics::PixelBuffer shown = s_display->capture(id);
    // DEWDROP_TEST_SCREENSHOTS names a folder to keep what the server showed, for a person to look at.
    if (const char* folder = std::getenv("DEWDROP_TEST_SCREENSHOTS"))
        graphics::Image::fromPixels(shown)->writePNG(std::filesystem::path(folder) / "on-screen-window.png");
    // Rendered at scale 1, so its bitmap should match the capture pixel for pixel in size.
    const graphics::Image rendered = ui::LayerRenderer::image(*m_window->layer(), 1);
    ASSERT_EQ(shown.width(), rendered.bitmap()->width());
    ASSERT_EQ(shown.height(), rendered.bitmap()->height());
    EXPECT_EQ(differingPixels(shown, *rendered.bitmap(), 2), 0);
}

// Frames after the first are drawn again only where they changed: after
// each change the server still shows the whole tree as the headless render
// draws it, with nothing left behind where things were.
TEST_F(OnScreenWindow, AfterEachChangeTheServerShowsTheHeadlessRenderWithNothingLeftBehind) {
    auto card = ui::View::create({40, 220, 160, 90});
    card->setBackgroundColor(graphics::Color(0.2, 0.4, 0.9, 1));
    card->layer()->setCornerRadius(12);
    card->layer()->setShadowOpacity(0.5f);
    card->layer()->setShadowRadius(8);
    card->layer()->setShadowOffset({0, 6});
    m_window->addSubview(card);
    auto badge = ui::View::create({250, 400, 60, 60});
    badge->setBackgroundColor(graphics::Color(0.9, 0.4, 0.1, 1));
    m_window->addSubview(badge);
    const auto id = show();

    // The changes accumulate in order, and each label is reported with any failure that follows
    // it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a button's title changed", [&] { m_button->setTitle("Watered today", ui::ControlState::normal); }},
        {"a view moved across strips",
         [&] {
             // The badge moves from y 400 to y 600; both its old and its new area must be redrawn.
             badge->setFrame({200, 600, 60, 60});
         }},
        {"a shadowed view moved",
         [&] {
             // With an offset of 6 and a radius of 8, the shadow reaches past the card, so the
             // area it leaves must be cleared as well.
             card->setFrame({60, 380, 160, 90});
         }},
        {"a view hidden", [&] { m_button->setHidden(true); }},
        {"a view removed", [&] { badge->removeFromSuperview(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        s_display->settle(300ms);
        const graphics::PixelBuffer shown = s_display->capture(id);
        const graphics::Image rendered = ui::LayerRenderer::image(*m_window->layer(), 1);
        ASSERT_EQ(shown.width(), rendered.bitmap()->width()) << what;
        ASSERT_EQ(shown.height(), rendered.bitmap()->height()) << what;
        EXPECT_EQ(differingPixels(shown, *rendered.bitmap(), 2), 0) << what;
    }
}

// The views of the tree of the given kind.
template <class Kind>
void collect(const std::shared_ptr<ui::View>& view, std::vector<std::shared_ptr<Kind>>& found) {
    // Depth first, and the root itself is included when it matches.
    if (auto match = std::dynamic_pointer_cast<Kind>(view))
        found.push_back(match);
    for (const auto& subview : view->subviews())
        collect(subview, found);
}

TEST_F(OnScreenWindow, TheSpinningHUDChangesOnlyWhereItsIndicatorIs) {
    const auto id = show();
    zel::Utils::showHudOnWindow("Watering");
    s_display->settle(500ms);
    std::vector<std::shared_ptr<ui::ActivityIndicatorView>> indicators;
    collect(std::static_pointer_cast<ui::View>(m_window), indicators);
    ASSERT_EQ(indicators.size(), 1u) << "the HUD shows one indicator";
    // Converting to nullptr gives window coordinates. insetBy(-1, -1) grows the rectangle by one
    // point on each side to cover antialiased edges.
    const graphics::Rect indicator = indicators[0]->convert(indicators[0]->bounds(), nullptr).insetBy(-1, -1);

    const graphics::PixelBuffer first = s_display->capture(id);
    s_display->settle(100ms);
    const graphics::PixelBuffer second = s_display->capture(id);
    // Tolerance 0: any change at all between captures 100 ms apart counts.
    EXPECT_GT(differingPixels(first, second, 0), 0) << "the indicator turned";
    EXPECT_EQ(differingPixels(first, second, 0, indicator), 0) << "nothing outside the indicator changed";
    // The HUD is dismissed without animation so it does not linger into the next test.
    zel::dismissHUD(*ui::ViewController::create(), false);
}

TEST_F(OnScreenWindow, TypedTextArrivesInTheTextFieldThroughTheInputMethod) {
    auto field = ui::TextField::create({40, 200, 300, 40});
    m_window->addSubview(field);
    const auto id = show();
    // (100, 220) lies inside the field's frame, which spans x 40 to 340 and y 200 to 240.
    s_display->click(id, 100, 220);
    foundation::RunLoop::main().runUntil([&] { return field->isEditing(); }, 5s);
    ASSERT_TRUE(field->isEditing()) << "a click on the field makes it first responder";

    // Keys are given by keysym name.
    s_display->typeKeys({"f", "e", "r", "n"});
    foundation::RunLoop::main().runUntil([&] { return field->text() == "fern"; }, 5s);
    EXPECT_EQ(field->text(), "fern");

    // A compose sequence: the dead acute and then "e" make one "é".
    s_display->typeKeys({"space", "c", "a", "f", "dead_acute", "e"});
    foundation::RunLoop::main().runUntil([&] { return field->text() == "fern café"; }, 5s);
    EXPECT_EQ(field->text(), "fern café");

    // From "fern café", two BackSpaces leave "fern ca". Left puts the caret before "a", and "o"
    // makes "fern coa".
    s_display->typeKeys({"BackSpace", "BackSpace", "Left", "o"});
    foundation::RunLoop::main().runUntil([&] { return field->text() == "fern coa"; }, 5s);
    EXPECT_EQ(field->text(), "fern coa");

    s_display->typeKeys({"Return"});
    foundation::RunLoop::main().runUntil([&] { return !field->isEditing(); }, 5s);
    EXPECT_FALSE(field->isEditing()) << "Return ends editing";
}

// A text view takes Return as a new line where a field would end editing.
TEST_F(OnScreenWindow, TypedLinesArriveInTheTextView) {
    // The click at (100, 240) lands inside this frame.
    auto notes = ui::TextView::create({40, 200, 300, 160});
    m_window->addSubview(notes);
    const auto id = show();
    s_display->click(id, 100, 240);
    foundation::RunLoop::main().runUntil([&] { return notes->isEditing(); }, 5s);
    ASSERT_TRUE(notes->isEditing()) << "a click on the text view makes it first responder";

    // "Return" falls between the two words, so a line break is expected where a field would have
    // stopped editing.
    s_display->typeKeys({"f", "e", "r", "n", "Return", "m", "o", "s", "s"});
    foundation::RunLoop::main().runUntil([&] { return notes->text() == "fern\nmoss"; }, 5s);
    EXPECT_EQ(notes->text(), "fern\nmoss");
    EXPECT_TRUE(notes->isEditing()) << "Return does not end editing";
}

TEST_F(OnScreenWindow, AStillWindowTakesNoProcessorTime) {
    show();
    s_display->settle(300ms);
    // Measured after show() and a settle, so the first drawing is not counted.
    const long before = cpuTicks();
    foundation::RunLoop::main().runFor(5s);
    const long used = cpuTicks() - before;
    // Under 1 % of a core over 5 s: fewer than 5 ticks of 10 ms.
    EXPECT_LT(used, 5) << used << " ticks";
}

TEST_F(OnScreenWindow, ClosingTheWindowFromTheServerDisconnectsItsScene) {
    std::shared_ptr<ui::Object> disconnected;
    // The observer is kept in a variable so it stays registered for the whole test. A null sender
    // means notifications from any object are received.
    auto observer = ui::NotificationCenter::defaultCenter().addObserver(
        ui::sceneDidDisconnectNotification, nullptr,
        [&](const ui::Notification& notification) { disconnected = notification.object; });
    const auto id = show();
    // The close comes from the server side, not from the toolkit.
    s_display->requestClose(id);
    foundation::RunLoop::main().runUntil([&] { return disconnected != nullptr; }, 5s);
    s_display->settle();
    EXPECT_EQ(disconnected, m_scene);
    EXPECT_EQ(m_scene->activationState(), ui::WindowScene::ActivationState::unattached);
    EXPECT_TRUE(std::ranges::find(ui::Application::shared().connectedScenes(), m_scene) ==
                ui::Application::shared().connectedScenes().end());
    EXPECT_FALSE(m_window->isOnDisplay());
    EXPECT_FALSE(s_display->isViewable(id));
}

// A desktop widget's style: undecorated, below the other windows, out of
// taskbars, placed where asked and moved by a drag on its background.
TEST_F(OnScreenWindow, AWidgetStyledWindowIsPlacedKeptBelowAndMovedByDraggingItsBackground) {
    m_window->setWindowStyle({.decorated = false,
                              .keptBelow = true,
                              .movedByBackground = true,
                              .position = ui::ScreenPosition{120, 40}});
    int moves = 0;
    m_window->setMoveHandler([&] { ++moves; });
    const auto id = show();
    // (120, 40) is the position the style asks for.
    EXPECT_EQ(s_display->position(id), std::make_pair(120, 40));
    const auto state = s_display->atoms(id, "_NET_WM_STATE");
    for (const char* expected :
         {"_NET_WM_STATE_BELOW", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        EXPECT_TRUE(std::ranges::find(state, expected) != state.end()) << expected;
    // Motif hints: the decorations field (the third) is given, and is none.
    const auto motif = s_display->values(id, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    EXPECT_TRUE(motif[0] & 2);
    EXPECT_EQ(motif[2], 0);

    // (10, 10) lies outside the button's frame, so the press falls on the window's background.
    s_display->movePointer(id, 10, 10);
    s_display->settle(20ms);
    s_display->pressButton(1);
    s_display->settle(50ms);
    // Four steps of (15, 10) add (60, 40), moving the window from (120, 40) to (180, 80).
    for (int step = 0; step < 4; ++step) {
        s_display->movePointerBy(15, 10);
        s_display->settle(30ms);
    }
    s_display->releaseButton(1);
    foundation::RunLoop::main().runUntil([&] { return moves > 0; }, 5s);
    s_display->settle(400ms);
    EXPECT_EQ(s_display->position(id), std::make_pair(180, 80));
    // Intermediate positions during the drag must not each be reported.
    EXPECT_EQ(moves, 1) << "one report when the window rests";
    // The style's stored position follows the move.
    EXPECT_EQ(m_window->windowStyle().position, (ui::ScreenPosition{180, 80}));

    // A press on a button is the button's, not a move.
    s_display->click(id, 100, 130);
    foundation::RunLoop::main().runUntil([&] { return m_counter->taps > 0; }, 5s);
    s_display->settle(400ms);
    EXPECT_EQ(m_counter->taps, 1);
    // The window stays at (180, 80) and no further move is reported.
    EXPECT_EQ(s_display->position(id), std::make_pair(180, 80));
    EXPECT_EQ(moves, 1);
}

// `asked` is handed to the window style and `shown` is the position the server is expected to
// report.
struct PlaceCase {
    const char* name;
    ui::ScreenPosition asked;
    std::pair<int, int> shown;
};

class WindowPlace : public OnScreenWindow, public testing::WithParamInterface<PlaceCase> {};

// The test server's one screen is 1280 × 1024; the window 390 wide.
TEST_P(WindowPlace, APlaceOffEveryMonitorIsNotTaken) {
    m_window->setWindowStyle({.decorated = false, .position = GetParam().asked});
    const auto id = show();
    EXPECT_EQ(s_display->position(id), GetParam().shown);
}

// At x 1270, only 10 columns of the 390-wide window would be on screen, so the placement falls
// back to (0, 0). At -300, 90 columns still show, so the position is kept. The last case uses the
// int limits.
INSTANTIATE_TEST_SUITE_P(
    Places, WindowPlace,
    testing::Values(PlaceCase{"partlyOffTheLeftEdge", {-300, 500}, {-300, 500}},
                    PlaceCase{"onlyAStripShowing", {1270, 500}, {0, 0}},
                    PlaceCase{"farOff", {90000, -90000}, {0, 0}},
                    PlaceCase{"atTheLimitsOfAnInteger", {2147483647, -2147483647 - 1}, {0, 0}}),
    testing_support::CaseName());

} // namespace

namespace {

// The test program's desktop, set up before anything of GIO reads it: its
// default application for web and mail addresses is a script that writes
// the address it was given into a file.
struct TestDesktop {
    testing_support::TemporaryDirectory home;
    std::filesystem::path opened = home.path() / "opened.txt";

    // The Exec line writes the address to a ".part" file and renames it, so the polling test never
    // reads a half-written file. In a desktop entry, %% is a literal %, and %u becomes the
    // address.
    TestDesktop() {
        std::filesystem::create_directories(home.path() / "applications");
        std::ofstream(home.path() / "applications" / "garden-browser.desktop")
            << "[Desktop Entry]\nType=Application\nName=Garden browser\n"
            << "Exec=/bin/sh -c 'printf %%s \"$1\" > " << opened.string() << ".part && mv " << opened.string()
            << ".part " << opened.string() << "' sh %u\n"
            << "MimeType=x-scheme-handler/https;x-scheme-handler/mailto;\n";
        std::ofstream(home.path() / "mimeapps.list")
            << "[Default Applications]\nx-scheme-handler/https=garden-browser.desktop\n"
            << "x-scheme-handler/mailto=garden-browser.desktop\n";
        // All three XDG variables point at the temporary home, so only this mimeapps.list and
        // applications folder can supply handlers.
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
        setenv("XDG_DATA_DIRS", home.path().c_str(), 1);
    }
};

// A namespace-scope constant is constructed before main and therefore before any test.
const TestDesktop testDesktop;

class DesktopHandlers : public testing::Test {
protected:
    const std::filesystem::path& opened = testDesktop.opened;

    void SetUp() override {
        // A file left by an earlier run must not satisfy this test's poll.
        std::filesystem::remove(opened);
        auto display = TestDisplay::open();
        ASSERT_TRUE(display);
        auto connected = ui::Display::connect();
        ASSERT_TRUE(connected) << connected.error();
    }
};

} // namespace

TEST_F(DesktopHandlers, WebAndMailAddressesGoToTheDesktopsDefaultApplication) {
    ui::Application& application = ui::Application::shared();
    EXPECT_TRUE(application.canOpenURL("https://garden.example/ferns"));
    EXPECT_TRUE(application.canOpenURL("mailto:fern@garden.example"));
    // Only https and mailto are registered in the temporary desktop.
    EXPECT_FALSE(application.canOpenURL("http://garden.example/")) << "no application takes plain http here";

    std::optional<bool> outcome;
    application.open("https://garden.example/ferns?water=2", [&](bool opened) { outcome = opened; });
    foundation::RunLoop::main().runUntil([&] { return outcome.has_value(); }, 10s);
    // The handler runs in a process of its own; nothing of this one wakes when it is done.
    for (int waited = 0; waited < 200 && !std::filesystem::exists(opened); ++waited)
        foundation::RunLoop::main().runFor(50ms);
    // Checked after polling up to 200 × 50 ms = 10 s for the file, because the script finishes
    // after the callback.
    EXPECT_EQ(outcome, true);
    std::ifstream in(opened);
    std::string address;
    std::getline(in, address);
    EXPECT_EQ(address, "https://garden.example/ferns?water=2");

    outcome.reset();
    // Plain http has no handler, so the callback reports false.
    application.open("http://garden.example/", [&](bool opened) { outcome = opened; });
    foundation::RunLoop::main().runUntil([&] { return outcome.has_value(); }, 10s);
    EXPECT_EQ(outcome, false);
}
