/*
 * Tests the zel view-controller helpers on the platform's controller classes. It covers finding
 * the top-most controller through tabs, navigation stacks and presentations, both from a
 * controller and from the application's key window, and deciding whether a controller counts as
 * modal. It also covers popping a stack to the nearest controller of a given class, reading the
 * controller below the top, the swipe-back gesture delegate, and the custom back button. Pushes
 * and presentations are all non-animated, and the tests check the resulting state straight after
 * each call. X, SubX and Y serve as distinct classes for popToViewController's type match.
 */
#include "platform/graphics/ImageRenderer.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/system/ImageAssets.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"
#include "zelutils/uikit/ApplicationNavigation.h"
#include "zelutils/uikit/NavigationControllerNavigation.h"
#include "zelutils/uikit/ViewControllerNavigation.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace ui;

namespace {

class X : public ViewController {
public:
    static std::shared_ptr<X> create() { return std::shared_ptr<X>(new X); }
};
// Derives from X so a subclass can be shown to match popToViewController<X>.
class SubX : public X {
public:
    static std::shared_ptr<SubX> create() { return std::shared_ptr<SubX>(new SubX); }
};
class Y : public ViewController {
public:
    static std::shared_ptr<Y> create() { return std::shared_ptr<Y>(new Y); }
};

using Stack = std::vector<std::shared_ptr<ViewController>>;

} // namespace

TEST(TopMost, FollowsTabsNavigationAndPresentation) {
    auto a = ViewController::create(), b = ViewController::create(), c = ViewController::create();
    auto navigation = NavigationController::create(a);
    navigation->pushViewController(b, false);
    auto tabs = TabBarController::create({ViewController::create(), navigation});
    // Index 1 is the navigation controller, so the search follows its stack to b rather than
    // stopping at the plain first tab.
    tabs->setSelectedIndex(1);
    EXPECT_EQ(zel::topMostViewController(*tabs), b);
    b->present(c, false);
    EXPECT_EQ(zel::topMostViewController(*tabs), c);
    EXPECT_EQ(zel::topMostViewController(*c), c);
    // An empty navigation controller is itself the top.
    auto empty = NavigationController::create();
    EXPECT_EQ(zel::topMostViewController(*empty), empty);
}

TEST(TopMost, ApplicationLevelLooksAtTheKeyWindowOnly) {
    auto& application = Application::shared();
    application.reset();
    EXPECT_EQ(zel::Application::topMostViewController(), nullptr);

    auto scene = WindowScene::create();
    application.connect(scene);
    auto window = Window::create(scene);
    EXPECT_EQ(zel::Application::topMostViewController(), nullptr); // not key yet
    // After this the window is key, but with no root the answer stays null.
    window->makeKeyAndVisible();
    EXPECT_EQ(zel::Application::topMostViewController(), nullptr); // no root

    auto list = ViewController::create();
    auto navigation = NavigationController::create(list);
    window->setRootViewController(navigation);
    // The root is the navigation controller, so the top is the stack's top, list, while the
    // navigation helper returns the stack itself.
    EXPECT_EQ(zel::Application::topMostViewController(), list);
    EXPECT_EQ(zel::Application::topMostNavigationController(), navigation);

    auto sheet = NavigationController::create(ViewController::create());
    // Two chained presentations: navigation presents sheet, and sheet presents alert.
    navigation->present(sheet, false);
    auto alert = ViewController::create();
    sheet->present(alert, false);
    // The presentation chain only: no navigation stack is looked into.
    EXPECT_EQ(zel::Application::topMostNavigationController(), alert);
    EXPECT_EQ(zel::Application::topMostViewController(), alert);
    // Leaves the shared application with no windows for later tests.
    application.reset();
}

TEST(IsModal, Cases) {
    // Second screen of a presented stack: not modal.
    auto host = ViewController::create();
    auto root = ViewController::create(), second = ViewController::create();
    auto presentedStack = NavigationController::create(root);
    presentedStack->pushViewController(second, false);
    host->present(presentedStack, false);
    // Pushed above the root of a presented stack, so not modal, while the stack and its root are.
    EXPECT_FALSE(zel::isModal(*second));
    EXPECT_TRUE(zel::isModal(*root));
    EXPECT_TRUE(zel::isModal(*presentedStack));

    // A plainly presented screen is modal; a pushed one on a shown stack is not.
    auto plainHost = ViewController::create();
    auto plain = ViewController::create();
    plainHost->present(plain, false);
    EXPECT_TRUE(zel::isModal(*plain));
    auto shownRoot = ViewController::create();
    // This stack is never presented, so its root is not modal; neither is a controller that only
    // presents another.
    auto shownStack = NavigationController::create(shownRoot);
    EXPECT_FALSE(zel::isModal(*shownRoot));
    EXPECT_FALSE(zel::isModal(*plainHost));

    // A tab of a tab-bar controller presented by another tab-bar controller is modal.
    auto outerTabs = TabBarController::create({ViewController::create()});
    auto tab = ViewController::create();
    auto innerTabs = TabBarController::create({tab});
    outerTabs->present(innerTabs, false);
    EXPECT_TRUE(zel::isModal(*tab));
}

TEST(PopToClass, PopsToTheNearestMatchFromTheTop) {
    // The stack becomes x1 (X), y, x2 (SubX), z. Searching from the top, z and x2 are not Y and y
    // is, so everything above y is popped.
    std::shared_ptr<ViewController> x1 = X::create(), x2 = SubX::create();
    std::shared_ptr<ViewController> y = Y::create(), z = ViewController::create();
    auto navigation = NavigationController::create(x1);
    for (auto controller : Stack{y, x2, z})
        navigation->pushViewController(controller, false);

    zel::popToViewController<Y>(*navigation, false);
    EXPECT_EQ(navigation->viewControllers(), (Stack{x1, y}));
    navigation->pushViewController(x2, false);
    navigation->pushViewController(z, false);
    // After pushing x2 and z again, x2 is the nearest X from the top, so only z goes, and x1 lower
    // down is never reached.
    zel::popToViewController<X>(*navigation, true); // a subclass counts
    EXPECT_EQ(navigation->viewControllers(), (Stack{x1, y, x2}));

    auto plain = NavigationController::create(ViewController::create());
    plain->pushViewController(ViewController::create(), false);
    const Stack before = plain->viewControllers();
    // No X is on this stack, so it is left as it was.
    zel::popToViewController<X>(*plain, false);
    EXPECT_EQ(plain->viewControllers(), before);
}

TEST(PreviousViewController, IsTheOneBelowTheTop) {
    auto a = ViewController::create(), b = ViewController::create(), c = ViewController::create();
    auto navigation = NavigationController::create(a);
    // A single-controller stack and an empty one both give null; with a, b and c the answer is b.
    EXPECT_EQ(zel::previousViewController(*navigation), nullptr);
    navigation->pushViewController(b, false);
    navigation->pushViewController(c, false);
    EXPECT_EQ(zel::previousViewController(*navigation), b);
    EXPECT_EQ(zel::previousViewController(*NavigationController::create()), nullptr);
}

TEST(SwipeBack, ZelUtilsMakesEveryNavigationControllerItsGesturesDelegate) {
    auto root = ViewController::create();
    auto navigation = NavigationController::create(root);
    // Loading the view runs view-did-load, which is where the controller becomes the gesture's
    // delegate.
    navigation->loadViewIfNeeded();
    const auto& gesture = navigation->interactivePopGestureRecognizer();
    // The replaced view-did-load step ran: the controller is the delegate.
    EXPECT_EQ(gesture->delegate(), std::static_pointer_cast<GestureRecognizerDelegate>(navigation));
    // With only the root on the stack the gesture may not begin, so the swipe does nothing.
    EXPECT_FALSE(zel::gestureRecognizerShouldBegin(*navigation, *gesture));
    EXPECT_FALSE(gesture->recognize({2, 300}));

    auto second = ViewController::create();
    navigation->pushViewController(second, false);
    zel::prepareBackButton(*second, graphics::Color::red()); // a custom back button
    // With a second screen carrying a custom back button, the zel check and the controller's own
    // delegate method both allow the gesture.
    EXPECT_TRUE(zel::gestureRecognizerShouldBegin(*navigation, *gesture));
    EXPECT_TRUE(navigation->gestureRecognizerShouldBegin(*gesture));
    EXPECT_TRUE(gesture->recognize({2, 300})); // the swipe still pops
    // The recognised swipe popped second, leaving only the root.
    EXPECT_EQ(navigation->viewControllers(), Stack{root});

    // A subclass takes the replaced step too.
    class Custom : public NavigationController {
    public:
        static std::shared_ptr<Custom> create() { return std::shared_ptr<Custom>(new Custom); }
    };
    auto custom = Custom::create();
    custom->loadViewIfNeeded();
    EXPECT_EQ(custom->interactivePopGestureRecognizer()->delegate(),
              std::static_pointer_cast<GestureRecognizerDelegate>(custom));
}

TEST(BackButton, UsesTheCustomBackImageAndPopsTheStack) {
    const auto directory =
        std::filesystem::temp_directory_path() / ("back-button-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    // A 12 by 20 image at scale 3, saved with the @3x suffix so the bundle lookup for "customBack"
    // finds it. The item's image is checked in the same 12 by 20 size.
    graphics::ImageRenderer renderer({12, 20}, {.scale = 3});
    auto arrow = renderer.image([](graphics::GraphicsContext& context) {
        context.fill(graphics::Rect{0, 0, 12, 20}, graphics::Color::black());
    });
    ASSERT_TRUE(arrow.writePNG(directory / "customBack@3x.png"));
    // The back-button helper loads its image from the main bundle, which now reads this folder.
    ImageAssets::setMainBundle(foundation::Bundle::open(directory));

    auto root = ViewController::create(), second = ViewController::create();
    auto navigation = NavigationController::create(root);
    navigation->pushViewController(second, false);
    zel::prepareBackButton(*second, graphics::Color::systemGreen());
    // The helper sets a left bar button item: a template image, plain style, the given tint, the
    // navigation controller as target and a pop action.
    auto item = second->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->image());
    EXPECT_EQ(item->image()->size(), (graphics::Size{12, 20}));
    EXPECT_EQ(item->image()->renderingMode(), graphics::RenderingMode::alwaysTemplate);
    EXPECT_EQ(item->style(), BarButtonItem::Style::plain);
    EXPECT_EQ(item->tintColor(), graphics::Color::systemGreen());
    EXPECT_EQ(item->target(), navigation);
    EXPECT_EQ(item->action(), "popViewControllerAnimated:");
    // Sending the action pops second, leaving the root.
    EXPECT_TRUE(item->sendAction());
    EXPECT_EQ(navigation->viewControllers(), Stack{root});

    // Without the image the button reads "Back"; without a stack it has no target.
    ImageAssets::setMainBundle(foundation::Bundle::open(directory / "missing"));
    auto alone = ViewController::create();
    // Alone has no navigation controller, so the button has no target and sending its action does
    // nothing.
    zel::prepareBackButton(*alone, graphics::Color::red());
    auto fallback = alone->navigationItem()->leftBarButtonItem();
    EXPECT_FALSE(fallback->image());
    EXPECT_EQ(fallback->title(), "Back");
    EXPECT_EQ(fallback->target(), nullptr);
    EXPECT_FALSE(fallback->sendAction());

    // Clears the bundle and removes the folder, so later tests do not find the image.
    ImageAssets::setMainBundle(nullptr);
    std::filesystem::remove_all(directory);
}
