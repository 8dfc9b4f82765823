#pragma once

#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/event/GestureRecognizerDelegate.h"
#include "platform/ui/event/ScreenEdgePanGestureRecognizer.h"

namespace ui {

// A stack of screens with a navigation bar: push shows a screen on top, pop
// goes back. An edge swipe (the interactive pop gesture) pops the top
// screen; its delegate decides whether it may begin. By default that is the
// controller's own rule: more than one screen, and no custom left button on
// the top screen (which would leave the user without a visible back button).
//
//     auto stack = NavigationController::create(list);
//     stack->pushViewController(detail, true);
//     stack->popViewController(true);
//
// Under the selector "popViewControllerAnimated:" the controller pops; a
// bar button item's action passes the item, which counts as animated. The
// members viewDidLoad ("viewDidLoad") and gestureRecognizerShouldBegin
// ("gestureRecognizerShouldBegin:") consult the selector table, so a library
// can replace them for every navigation controller.
class PLATFORM_API NavigationController : public ViewController, public GestureRecognizerDelegate {
public:
    // A stack holding `root` alone, or an empty stack for null.
    static std::shared_ptr<NavigationController>
    create(const std::shared_ptr<ViewController>& root = nullptr);

    // The stack, root first; the controller owns them.
    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return m_stack; }
    // Replaces the stack; null and repeated entries are skipped, and controllers that leave lose their
    // parent.
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);
    // The last controller on the stack, or null when it is empty.
    std::shared_ptr<ViewController> topViewController() const;
    // What the user sees: the top screen, or what the stack presents over it.
    std::shared_ptr<ViewController> visibleViewController() const;

    // Puts `controller` on top; refused for null, for one that already has a parent, or for the navigation
    // controller itself.
    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // Takes the top controller off and hands it back; null (no change) when only the root is left.
    std::shared_ptr<ViewController> popViewController(bool animated);
    // Pops every screen above `controller`; none (and no change) when it is not on the stack.
    std::optional<std::vector<std::shared_ptr<ViewController>>>
    popToViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // The controllers popped; empty when there was nothing above the root.
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);

    // Made on first use; it lives in the navigation controller's view.
    const std::shared_ptr<NavigationBar>& navigationBar();
    // Off by default.
    bool isNavigationBarHidden() const { return m_navigationBarHidden; }
    // Lays the content out again at once (the `animated` flag is not shown).
    void setNavigationBarHidden(bool hidden, bool animated);
    // The edge swipe back; none until the view has loaded.
    const std::shared_ptr<ScreenEdgePanGestureRecognizer>& interactivePopGestureRecognizer() const {
        return m_popGesture;
    }

    void loadView() override;
    void viewDidLoad() override;
    // A library's replacement answers when one is installed; otherwise the gesture may begin.
    bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

protected:
    NavigationController() = default;
    std::vector<std::shared_ptr<ViewController>> appearanceChildren() const override;

private:
    class PopGestureRule;

    // Replaces the shown screen (and the stack's bar items) after a change of the stack.
    void show(const std::shared_ptr<ViewController>& leaving, bool forward, bool animated);
    // Whether a screen that left in an animated change is on top again, or
    // has moved to another container, by the time that change ends.
    bool isShownAgain(const ViewController& leaving) const;
    void layOutContent();
    // Where a screen's view goes in the container's bounds `box`: all of it,
    // or the part below the bar when the bar is opaque and the screen does
    // not extend under opaque bars.
    graphics::Rect contentFrame(const ViewController& controller, const graphics::Rect& box) const;
    void syncBarItems();

    std::vector<std::shared_ptr<ViewController>> m_stack;
    std::shared_ptr<NavigationBar> m_navigationBar;
    bool m_navigationBarHidden = false;
    std::shared_ptr<ScreenEdgePanGestureRecognizer> m_popGesture;
    std::shared_ptr<PopGestureRule> m_popGestureRule;
};

} // namespace ui
