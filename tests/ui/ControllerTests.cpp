/*
 * Exercises view controller presentation, navigation stacks and their bar, tab selection, scenes
 * and windows, opening addresses and device state. Screen records each life-cycle call it gets, so
 * tests compare the order of events. The fixture resets the shared Application, connects a fresh
 * scene and makes a window on it before each test and resets again after. Animated transitions and
 * completions finish through the main run loop, so tests wait on runUntil, which gives up after
 * five seconds.
 */
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controls/button/Button.h"
#include "platform/ui/event/NotificationCenter.h"
#include "platform/ui/event/SystemNotifications.h"
#include "platform/ui/system/Device.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace std::chrono_literals;

namespace {

// Records its life-cycle calls.
class Screen : public ViewController {
public:
    // The title set here is what the navigation item and the bar later show.
    static std::shared_ptr<Screen> create(std::string name) {
        auto screen = std::shared_ptr<Screen>(new Screen);
        screen->setTitle(name);
        return screen;
    }
    // The base class's viewDidLoad runs before load is recorded.
    void viewDidLoad() override {
        ViewController::viewDidLoad();
        events.push_back("load");
    }
    void viewWillAppear(bool) override { events.push_back("willAppear"); }
    void viewDidAppear(bool) override { events.push_back("didAppear"); }
    void viewWillDisappear(bool) override { events.push_back("willDisappear"); }
    void viewDidDisappear(bool) override { events.push_back("didDisappear"); }

    std::vector<std::string> events;
};

// False when done still fails after five seconds; tests wrap it in ASSERT so they stop there.
bool runUntil(const std::function<bool()>& done) {
    return foundation::RunLoop::main().runUntil(done, 5s);
}

class Controllers : public ::testing::Test {
protected:
    void SetUp() override {
        Application::shared().reset();
        scene = WindowScene::create();
        Application::shared().connect(scene);
        window = Window::create(scene);
    }
    void TearDown() override { Application::shared().reset(); }

    std::shared_ptr<WindowScene> scene;
    std::shared_ptr<Window> window;
};

} // namespace

// Making the window key and visible loads the root's view, sizes it to the window's bounds and
// delivers load, willAppear and didAppear in that order.
TEST_F(Controllers, WindowRootLoadsAndShowsTheScreen) {
    auto home = Screen::create("Home");
    window->setRootViewController(home);
    window->makeKeyAndVisible();
    EXPECT_EQ(home->events, (std::vector<std::string>{"load", "willAppear", "didAppear"}));
    EXPECT_EQ(home->view()->superview(), window);
    EXPECT_EQ(home->view()->frame(), window->bounds());
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(Application::shared().windows(), std::vector{window});
    EXPECT_EQ(home->navigationItem()->title(), "Home");
}

TEST_F(Controllers, PresentAndDismissAnimatedWithCompletionsThroughTheRunLoop) {
    auto home = Screen::create("Home");
    window->setRootViewController(home);
    auto sheet = Screen::create("Sheet");
    bool presented = false;
    // Animated: the view is added at once, but the completion runs only from the run loop.
    home->present(sheet, true, [&] { presented = true; });
    EXPECT_EQ(home->presentedViewController(), sheet);
    EXPECT_EQ(sheet->presentingViewController(), home);
    EXPECT_EQ(sheet->view()->superview(), window);
    EXPECT_FALSE(presented);
    ASSERT_TRUE(runUntil([&] { return presented; }));
    EXPECT_EQ(sheet->events, (std::vector<std::string>{"load", "willAppear", "didAppear"}));

    // A second presentation while one is up is refused.
    home->present(Screen::create("Other"), false);
    EXPECT_EQ(home->presentedViewController(), sheet);

    bool dismissed = false;
    sheet->dismiss(true, [&] { dismissed = true; }); // asks its presenter
    // The presenter lets go at once while the sheet's position animation runs; the view leaves the
    // window only when the completion has run.
    EXPECT_EQ(home->presentedViewController(), nullptr);
    EXPECT_EQ(sheet->view()->layer()->animationKeys(), std::vector<std::string>{"position"});
    ASSERT_TRUE(runUntil([&] { return dismissed; }));
    EXPECT_EQ(sheet->view()->superview(), nullptr);
    EXPECT_EQ(sheet->events.back(), "didDisappear");
}

TEST_F(Controllers, ChildrenPresentThroughTheirOutermostContainer) {
    auto list = Screen::create("List");
    auto detail = Screen::create("Detail");
    auto stack = NavigationController::create(list);
    stack->pushViewController(detail, false);
    auto tabs = TabBarController::create({stack, Screen::create("Settings")});
    window->setRootViewController(tabs);

    auto popup = Screen::create("Popup");
    detail->present(popup, false);
    // The popup is presented by the outermost container, the tabs, yet the detail that asked
    // records it as its presented controller.
    EXPECT_EQ(popup->presentingViewController(), tabs);
    EXPECT_EQ(detail->presentedViewController(), popup);
    EXPECT_EQ(stack->visibleViewController(), popup);
    EXPECT_EQ(detail->navigationController(), stack);
    EXPECT_EQ(detail->tabBarController(), tabs);
}

TEST_F(Controllers, NavigationStackPushPopAndPopTo) {
    auto a = Screen::create("A"), b = Screen::create("B"), c = Screen::create("C");
    auto stack = NavigationController::create(a);
    window->setRootViewController(stack);
    stack->pushViewController(b, false);
    stack->pushViewController(c, true);
    EXPECT_EQ(stack->viewControllers(), (std::vector<std::shared_ptr<ViewController>>{a, b, c}));
    EXPECT_EQ(stack->topViewController(), c);
    EXPECT_EQ(stack->navigationBar()->items().size(), 3u);
    EXPECT_EQ(stack->navigationBar()->backItem(), b->navigationItem());
    ASSERT_TRUE(runUntil([&] { return c->isVisible(); }));
    // Once c shows, the covered screen b has left the view tree.
    EXPECT_EQ(b->view()->superview(), nullptr);

    auto popped = stack->popToViewController(a, false);
    ASSERT_TRUE(popped);
    // The popped screens come back in stack order, bottom first.
    EXPECT_EQ(*popped, (std::vector<std::shared_ptr<ViewController>>{b, c}));
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_TRUE(a->isVisible());
    // c is no longer on the stack, so there is nothing to pop to.
    EXPECT_FALSE(stack->popToViewController(c, false));
    EXPECT_EQ(stack->popViewController(false), nullptr); // the root stays
}

TEST_F(Controllers, AScreenShownAgainWhileItsAnimatedExitRunsKeepsItsView) {
    auto a = Screen::create("A"), b = Screen::create("B");
    auto stack = NavigationController::create(a);
    window->setRootViewController(stack);
    stack->pushViewController(b, false);
    // The pop is animated and b is pushed again before it ends; both transitions must finish with
    // b on top, filling the stack's view.
    stack->popViewController(true);
    stack->pushViewController(b, true); // back before the pop has finished
    ASSERT_TRUE(runUntil([&] { return a->view()->superview() == nullptr && b->isVisible(); }));
    ASSERT_TRUE(runUntil([&] { return b->view()->layer()->animationKeys().empty(); }));
    EXPECT_EQ(stack->topViewController(), b);
    EXPECT_EQ(b->view()->superview(), stack->view());
    EXPECT_EQ(b->view()->frame(), stack->view()->bounds());
    EXPECT_FALSE(a->isVisible());

    auto sheet = Screen::create("Sheet");
    stack->present(sheet, false);
    bool dismissed = false, presented = false;
    sheet->dismiss(true, [&] { dismissed = true; });
    // The same sheet is presented again before its animated dismissal has ended; both completions
    // must run and the sheet end up presented.
    stack->present(sheet, true, [&] { presented = true; }); // again, before the dismissal has finished
    ASSERT_TRUE(runUntil([&] { return dismissed && presented; }));
    EXPECT_EQ(stack->presentedViewController(), sheet);
    EXPECT_EQ(sheet->view()->superview(), window);
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(Controllers, ContentStartsBelowAnOpaqueBarAndUnderATranslucentOne) {
    // A top safe inset of 47 puts the bar's bottom edge below 47, which the assert checks.
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto a = Screen::create("A"), b = Screen::create("B");
    auto stack = NavigationController::create(a);
    window->setRootViewController(stack);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    const auto& bar = stack->navigationBar();
    const graphics::Rect box = stack->view()->bounds();
    // The part of the stack's bounds from the bar's bottom edge down.
    const graphics::Rect belowBar{box.minX(), bar->frame().maxY(), box.width(),
                                  box.maxY() - bar->frame().maxY()};
    ASSERT_GT(bar->frame().maxY(), 47);

    struct Case {
        const char* name;
        bool translucent;
        bool includesOpaqueBars;
        graphics::Rect frame;
    };
    const Case cases[] = {
        {"translucent", true, false, box},
        {"opaque", false, false, belowBar},
        {"opaque, extended on request", false, true, box},
    };
    // Each case changes the bar and the screen's setting, then lays out again before comparing the
    // frame.
    for (const auto& c : cases) {
        bar->setTranslucent(c.translucent);
        a->setExtendedLayoutIncludesOpaqueBars(c.includesOpaqueBars);
        window->layoutIfNeeded();
        EXPECT_EQ(a->view()->frame(), c.frame) << c.name;
    }

    // A screen pushed under the opaque bar starts below it, also once the slide has ended.
    a->setExtendedLayoutIncludesOpaqueBars(false);
    stack->pushViewController(b, true);
    ASSERT_TRUE(runUntil([&] { return b->isVisible(); }));
    ASSERT_TRUE(runUntil([&] { return b->view()->layer()->animationKeys().empty(); }));
    EXPECT_EQ(b->view()->frame(), belowBar);
    stack->popViewController(false);
    EXPECT_EQ(a->view()->frame(), belowBar);
}

namespace {

// The window point at the middle of `view`, where a tap on it lands.
graphics::Point middleOf(const View& view) {
    // The bounds converted into the coordinates that nullptr stands for, which is where tap sends
    // touches.
    const graphics::Rect frame = view.convert(view.bounds(), nullptr);
    return {frame.midX(), frame.midY()};
}

// A touch that begins and ends at one point without moving.
void tap(Window& window, graphics::Point at) {
    window.sendTouch(Touch::Phase::began, at);
    window.sendTouch(Touch::Phase::ended, at);
}

std::optional<std::string> buttonTitle(const std::shared_ptr<View>& view) {
    auto button = std::dynamic_pointer_cast<Button>(view);
    // Views that are not buttons give nullopt, so the checks fail rather than crash.
    return button ? button->title(ControlState::normal) : std::nullopt;
}

} // namespace

TEST_F(Controllers, TheBarShowsTheTopItemAndATapOnItsBackButtonPops) {
    auto plants = Screen::create("Plants"), fern = Screen::create("Fern"),
         settings = Screen::create("Settings");
    auto stack = NavigationController::create(plants);
    window->setRootViewController(stack);
    window->makeKeyAndVisible();
    const auto& bar = stack->navigationBar();
    EXPECT_EQ(bar->titleLabel()->text(), "Plants");
    EXPECT_TRUE(bar->leftItemViews().empty()) << "no back button on the root";

    stack->pushViewController(fern, false);
    window->layoutIfNeeded();
    EXPECT_EQ(bar->titleLabel()->text(), "Fern");
    ASSERT_EQ(bar->leftItemViews().size(), 1u);
    // The back button shows the previous screen's title after a ‹.
    EXPECT_EQ(buttonTitle(bar->leftItemViews()[0]), "‹ Plants");
    // Items changed while shown (as a screen does once its view loads) show at once.
    fern->navigationItem()->setTitle("Boston fern");
    plants->navigationItem()->setTitle("Garden");
    EXPECT_EQ(bar->titleLabel()->text(), "Boston fern");
    ASSERT_EQ(bar->leftItemViews().size(), 1u);
    EXPECT_EQ(buttonTitle(bar->leftItemViews()[0]), "‹ Garden");
    window->layoutIfNeeded();
    tap(*window, middleOf(*bar->leftItemViews()[0]));
    EXPECT_EQ(stack->viewControllers().size(), 1u) << "the back button pops";
    EXPECT_EQ(bar->titleLabel()->text(), "Garden");

    // The top item's own buttons: its left item replaces the back button,
    // and a right item's tap sends its action.
    stack->pushViewController(settings, false);
    settings->navigationItem()->setLeftBarButtonItem(
        BarButtonItem::create(std::string("Close"), BarButtonItem::Style::plain, nullptr, std::nullopt));
    settings->navigationItem()->setRightBarButtonItem(BarButtonItem::create(
        std::string("Done"), BarButtonItem::Style::done, stack, "popViewControllerAnimated:"));
    window->layoutIfNeeded();
    ASSERT_EQ(bar->leftItemViews().size(), 1u);
    EXPECT_EQ(buttonTitle(bar->leftItemViews()[0]), "Close");
    ASSERT_EQ(bar->rightItemViews().size(), 1u);
    // The right button sits 8 points in from the bar's trailing edge.
    EXPECT_NEAR(bar->rightItemViews()[0]->frame().maxX(), bar->bounds().maxX() - 8, 0.5)
        << "at the trailing edge";
    tap(*window, middleOf(*bar->rightItemViews()[0]));
    EXPECT_EQ(stack->viewControllers().size(), 1u);

    // With its back button hidden, fern shows no left button when pushed again.
    fern->navigationItem()->setHidesBackButton(true);
    stack->pushViewController(fern, false);
    EXPECT_TRUE(bar->leftItemViews().empty());
}

// The title is centred on the bar unless a button is in the way; then it
// moves aside, and shortens when there is no room for it.
TEST_F(Controllers, TheBarsTitleStaysClearOfItsButtons) {
    auto root = Screen::create("Plants");
    auto stack = NavigationController::create(root);
    window->setRootViewController(stack);
    window->makeKeyAndVisible();
    const auto& bar = stack->navigationBar();
    const struct {
        const char* name;
        std::string title;
        std::string left;
        std::string right;
    } cases[] = {
        {"short title, short buttons", "Fern", "Edit", "Add"},
        {"short title, wide left button", "Fern", "Water every plant in the house", ""},
        {"long title", "Water the fern, the moss and the ivy on Monday", "Edit", "Add"},
    };
    for (const auto& c : cases) {
        const auto& item = root->navigationItem();
        item->setTitle(c.title);
        item->setLeftBarButtonItem(c.left.empty() ? nullptr
                                                  : BarButtonItem::create(c.left, BarButtonItem::Style::plain,
                                                                          nullptr, std::nullopt));
        item->setRightBarButtonItem(
            c.right.empty()
                ? nullptr
                : BarButtonItem::create(c.right, BarButtonItem::Style::plain, nullptr, std::nullopt));
        // Item views are rebuilt from the changed item before layout.
        bar->reloadItemViews();
        window->layoutIfNeeded();
        const graphics::Rect title = bar->titleLabel()->frame();
        EXPECT_GT(title.width(), 0) << c.name;
        for (const auto& left : bar->leftItemViews())
            EXPECT_GE(title.minX(), left->frame().maxX()) << c.name;
        for (const auto& right : bar->rightItemViews())
            EXPECT_LE(title.maxX(), right->frame().minX()) << c.name;
        // Whether the whole title fits its frame, by its own measured width.
        const bool fits = bar->titleLabel()->sizeThatFits({}).width <= title.width() + 0.5;
        // Centring is checked only when the title fits with more than 8.5 points clear of the left
        // button; every case has one, so front() is there.
        if (fits && title.minX() > bar->leftItemViews().front()->frame().maxX() + 8.5) {
            EXPECT_NEAR(title.midX(), bar->bounds().midX(), 0.5) << c.name << ": centred";
        }
        if (c.name == std::string("long title")) {
            EXPECT_FALSE(fits) << "shortened";
        }
    }
}

TEST_F(Controllers, PopSelectorServesABarButtonItemAction) {
    auto stack = NavigationController::create(Screen::create("A"));
    stack->pushViewController(Screen::create("B"), false);
    auto back = BarButtonItem::create(std::string("Back"), BarButtonItem::Style::plain, stack,
                                      "popViewControllerAnimated:");
    // True when the target takes the action; with no target nothing is sent and the answer is
    // false.
    EXPECT_TRUE(back->sendAction());
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    back->setTarget(nullptr);
    EXPECT_FALSE(back->sendAction());
}

TEST_F(Controllers, InteractivePopGestureDefaultRuleWithoutALibrary) {
    auto root = Screen::create("Root");
    auto second = Screen::create("Second");
    auto stack = NavigationController::create(root);
    window->setRootViewController(stack);
    const auto& gesture = stack->interactivePopGestureRecognizer();
    ASSERT_TRUE(gesture);
    // Without a library's replacement the controller is not the delegate.
    EXPECT_NE(gesture->delegate(), std::static_pointer_cast<GestureRecognizerDelegate>(stack));
    // A swipe from (2, 300) by the left edge is refused while only the root is on the stack.
    EXPECT_FALSE(gesture->recognize({2, 300})); // root only

    stack->pushViewController(second, false);
    second->navigationItem()->setLeftBarButtonItem(BarButtonItem::create(
        std::string("Back"), BarButtonItem::Style::plain, stack, "popViewControllerAnimated:"));
    EXPECT_FALSE(gesture->recognize({2, 300})); // a custom back button turns the swipe off
    second->navigationItem()->setLeftBarButtonItem(nullptr);
    // With a plain back button again the swipe is accepted and pops the top screen.
    EXPECT_TRUE(gesture->recognize({2, 300}));
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    // The controller's own delegate answer, unreplaced, is the protocol's default.
    EXPECT_TRUE(stack->gestureRecognizerShouldBegin(*gesture));
}

TEST_F(Controllers, TabSelectionSwitchesTheShownScreen) {
    auto first = Screen::create("First"), second = Screen::create("Second");
    auto tabs = TabBarController::create({first, second});
    window->setRootViewController(tabs);
    EXPECT_EQ(tabs->selectedViewController(), first);
    tabs->setSelectedIndex(1);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    EXPECT_EQ(second->view()->superview(), tabs->view());
    EXPECT_EQ(first->events.back(), "didDisappear");
    EXPECT_EQ(second->events.back(), "didAppear");
    // An index past the two tabs is ignored and the selection stays at 1.
    tabs->setSelectedIndex(5);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
}

TEST_F(Controllers, ScenesWindowsAndKeyWindow) {
    auto other = WindowScene::create(WindowScene::ActivationState::background);
    Application::shared().connect(other);
    auto second = Window::create(other);
    // Making the second window key takes key status from the first, although its scene is in the
    // background.
    second->makeKey();
    EXPECT_FALSE(window->isKeyWindow());
    EXPECT_EQ(Application::shared().keyWindow(), second);
    EXPECT_EQ(Application::shared().windows(), (std::vector{window, second}));
    second->setWindowScene(nullptr);
    // A window taken out of its scene is no longer listed by the application.
    EXPECT_EQ(Application::shared().windows(), std::vector{window});
}

TEST(Application, OpensAddressesOfKnownSchemes) {
    auto& application = Application::shared();
    // Reset here because this test runs without the fixture.
    application.reset();
    EXPECT_TRUE(application.canOpenURL(Application::openSettingsURLString));
    // The scheme matches regardless of case.
    EXPECT_TRUE(application.canOpenURL("HTTPS://example.org"));
    EXPECT_FALSE(application.canOpenURL("not an address"));
    EXPECT_FALSE(application.canOpenURL("unknown-app://x"));
    std::optional<bool> outcome;
    application.open("unknown-app://x", [&](bool success) { outcome = success; });
    // The completion runs from the run loop, false for a scheme nothing opens.
    ASSERT_TRUE(runUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    application.open("app-settings:");
    // Only the address that did open is recorded.
    EXPECT_EQ(application.openedURLs(), std::vector<std::string>{"app-settings:"});
}

TEST(Device, SystemVersionChecksCompareNumerically) {
    auto& device = Device::current();
    const std::string saved = device.systemVersion();
    const struct {
        const char* version;
        bool atLeast15;
    } cases[] = {{"15.0", true}, {"14.8.1", false}, {"16", true},
                 {"9.3", false}, {"15.0.1", true},  {"", false}};
    for (const auto& c : cases) {
        device.setSystemVersion(c.version);
        EXPECT_EQ(device.isSystemVersionAtLeast(15, 0), c.atLeast15) << c.version;
    }
    // The device is shared, so its version is put back for later tests.
    device.setSystemVersion(saved);
}

TEST(Device, OrientationChangesArePostedOnce) {
    int posted = 0;
    auto observation = NotificationCenter::defaultCenter().addObserver(
        deviceOrientationDidChangeNotification, nullptr, [&](const Notification&) { ++posted; });
    auto& device = Device::current();
    const DeviceOrientation saved = device.orientation();
    device.setOrientation(DeviceOrientation::landscapeLeft);
    // Setting the same orientation again posts nothing.
    device.setOrientation(DeviceOrientation::landscapeLeft);
    EXPECT_EQ(posted, 1);
    device.setOrientation(saved);
    // Restoring posts a second time, which needs the saved orientation to differ from landscape
    // left.
    EXPECT_EQ(posted, 2);
}
