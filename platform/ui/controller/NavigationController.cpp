/*
 * Keeps a stack of child view controllers, mirrors their navigation items into the bar and swaps
 * the screen shown when the stack changes. Each change to the stack (replace, push, pop, pop to)
 * first edits m_stack and the parent links, then calls show with the previous top; show syncs the
 * bar items, runs the appearance transitions and, when animated, slides the two views. The
 * container view's layout callback and setNavigationBarHidden call layOutContent, which places the
 * bar under the safe area's top and the top screen's view below or under it. The bar's back button
 * and the edge swipe both end in popViewController.
 */
#include "platform/ui/controller/NavigationController.h"

#include "platform/ui/controller/ContainerView.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "platform/ui/system/Screen.h"

#include <algorithm>

namespace ui {

namespace {

// The length of the slide animation in show.
constexpr double pushDuration = 0.35;

// "popViewControllerAnimated:" as a bar button item's action: the item comes
// as the argument and, being there, means animated.
const bool popSelectorRegistered = [] {
    SelectorTable::shared().add<NavigationController>(
        "popViewControllerAnimated:", [](NavigationController& controller, const Arguments& arguments) {
            // A first argument read as a bool wins; otherwise any argument means animated.
            // Example: an action passing only the bar button item gets no bool, the arguments are
            // not empty, so animated is true; a call with no arguments is not animated.
            const bool animated = argument<bool>(arguments, 0).value_or(!arguments.empty());
            return std::any(controller.popViewController(animated));
        });
    // The registration happens while this variable is initialized; its value is never read.
    return true;
}();

} // namespace

// The default rule of the edge swipe, in place until someone else becomes
// the gesture's delegate.
class NavigationController::PopGestureRule : public GestureRecognizerDelegate {
public:
    explicit PopGestureRule(const std::shared_ptr<NavigationController>& controller)
        : m_controller(controller) {}

    bool gestureRecognizerShouldBegin(GestureRecognizer&) override {
        // Refuses when the controller is gone or only the root is left, and when the top item has
        // a left item or hides its back button, the same cases in which the bar shows no back
        // button.
        auto controller = m_controller.lock();
        if (!controller || controller->viewControllers().size() < 2)
            return false;
        const auto& item = controller->topViewController()->navigationItem();
        return !item->leftBarButtonItem() && !item->hidesBackButton();
    }

private:
    // Weak because the controller owns this rule through m_popGestureRule; a strong pointer would
    // keep both alive forever.
    std::weak_ptr<NavigationController> m_controller;
};

std::shared_ptr<NavigationController>
NavigationController::create(const std::shared_ptr<ViewController>& root) {
    // The constructor is protected, so std::make_shared cannot reach it.
    std::shared_ptr<NavigationController> controller(new NavigationController);
    // The view is not loaded yet, so show only syncs the bar items and returns.
    if (root)
        controller->setViewControllers({root}, false);
    return controller;
}

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    return m_stack.empty() ? nullptr : m_stack.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    if (auto presented = presentedViewController())
        return presented;
    return topViewController();
}

const std::shared_ptr<NavigationBar>& NavigationController::navigationBar() {
    // Made lazily, so syncBarItems can reach the bar before the view loads. The back handler holds
    // a weak pointer because this controller owns the bar.
    if (!m_navigationBar) {
        m_navigationBar = NavigationBar::create();
        std::weak_ptr<Object> weakSelf = weak_from_this();
        m_navigationBar->setBackHandler([weakSelf] {
            if (auto self = std::static_pointer_cast<NavigationController>(weakSelf.lock()))
                self->popViewController(true);
        });
    }
    return m_navigationBar;
}

void NavigationController::loadView() {
    // Needs the controller to be owned by a shared pointer, as create ensures.
    auto self = std::static_pointer_cast<NavigationController>(shared_from_this());
    std::weak_ptr<NavigationController> weakSelf = self;
    // The container's layout callback holds the controller weakly, since the controller owns the
    // container through its view.
    auto container = ContainerView::create(Screen::main().bounds(), [weakSelf] {
        if (auto controller = weakSelf.lock())
            controller->layOutContent();
    });
    setView(container);
    container->addSubview(navigationBar());
    // Applies a hidden flag set before the view existed.
    navigationBar()->setHidden(m_navigationBarHidden);

    m_popGesture = ScreenEdgePanGestureRecognizer::create(ScreenEdgePanGestureRecognizer::Edge::left);
    // Kept in m_popGestureRule so the default rule lives as long as the controller.
    m_popGestureRule = std::make_shared<PopGestureRule>(self);
    m_popGesture->setDelegate(m_popGestureRule);
    m_popGesture->addAction([weakSelf](GestureRecognizer& gesture) {
        auto controller = weakSelf.lock();
        // Pops only when the swipe ends; nothing here moves the views while it is in progress.
        if (controller && gesture.state() == GestureRecognizer::State::ended)
            controller->popViewController(true);
    });
    container->addGestureRecognizer(m_popGesture);

    // Index 0 puts the top screen beneath the bar, which was added first.
    if (auto top = topViewController())
        container->insertSubview(top->view(), 0);
    layOutContent();
}

void NavigationController::viewDidLoad() {
    // An installed replacement runs instead of the base viewDidLoad, which is then skipped.
    if (runReplacement(typeid(NavigationController), "viewDidLoad"))
        return;
    ViewController::viewDidLoad();
}

bool NavigationController::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
    // The replacement gets the recognizer as its argument and must return a bool; any other result
    // makes std::any_cast throw std::bad_any_cast.
    if (auto replaced = runReplacement(typeid(NavigationController),
                                       "gestureRecognizerShouldBegin:", {recognizer.shared_from_this()}))
        return std::any_cast<bool>(*replaced);
    return GestureRecognizerDelegate::gestureRecognizerShouldBegin(recognizer);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::appearanceChildren() const {
    // Only the top screen receives appearance calls forwarded from this controller.
    if (auto top = topViewController())
        return {top};
    return {};
}

void NavigationController::layOutContent() {
    // Nothing to place yet; loadView calls this again once the container exists.
    if (!isViewLoaded())
        return;
    const std::shared_ptr<View>& container = view();
    const graphics::Rect box = container->bounds();
    // Example: bounds of 390 by 844 with a top safe inset of 47 give a bar frame of (0, 47, 390,
    // 44).
    navigationBar()->setFrame(
        {box.minX(), box.minY() + container->safeAreaInsets().top, box.width(), NavigationBar::height});
    navigationBar()->setNeedsLayout(); // its background follows its distance from the top
    // A top view that is not in this container yet is left for show to place.
    if (auto top = topViewController(); top && top->isViewLoaded() && top->view()->superview() == container)
        top->view()->setFrame(contentFrame(*top, box));
}

graphics::Rect NavigationController::contentFrame(const ViewController& controller,
                                                  const graphics::Rect& box) const {
    // The screen gets the whole box unless the bar is present, shown and opaque and the screen
    // does not extend under opaque bars.
    if (!m_navigationBar || m_navigationBar->isHidden() || m_navigationBar->isTranslucent() ||
        controller.extendedLayoutIncludesOpaqueBars())
        return box;
    // Example: a bar ending at 91 in a box from 0 to 844 gives a content frame of (0, 91, 390,
    // 753); the clamp keeps the top inside the box if the bar lies outside it.
    const double top = std::clamp(m_navigationBar->frame().maxY(), box.minY(), box.maxY());
    return {box.minX(), top, box.width(), box.maxY() - top};
}

void NavigationController::syncBarItems() {
    std::vector<std::shared_ptr<NavigationItem>> items;
    for (const auto& controller : m_stack)
        items.push_back(controller->navigationItem());
    navigationBar()->setItems(std::move(items));
}

void NavigationController::show(const std::shared_ptr<ViewController>& leaving, bool forward, bool animated) {
    // Runs before the early return, so the bar's items follow every stack change, even before the
    // view loads or when the top is unchanged.
    syncBarItems();
    auto entering = topViewController();
    if (!isViewLoaded() || entering == leaving)
        return;
    const std::shared_ptr<View>& container = view();
    const graphics::Rect box = container->bounds();
    const bool visible = isVisible();
    // The slide needs both views, a visible controller and animations enabled; any missing one
    // turns the change into an instant switch.
    animated = animated && visible && View::areAnimationsEnabled() && leaving && entering;
    if (visible) {
        if (leaving)
            leaving->beginAppearanceTransition(false, animated);
        if (entering)
            entering->beginAppearanceTransition(true, animated);
    }
    if (entering) {
        entering->view()->setFrame(contentFrame(*entering, box));
        container->insertSubview(entering->view(), navigationBar(), false);
    }
    // By the time an animation ends, the leaving screen may have been pushed
    // again (here or elsewhere) and the entering one covered again: their
    // views and transitions then belong to that later change.
    std::weak_ptr<NavigationController> weakSelf =
        std::static_pointer_cast<NavigationController>(shared_from_this());
    // Captures both screens strongly, so they live until the animation ends.
    auto finish = [weakSelf, leaving, entering, visible] {
        auto self = weakSelf.lock();
        const bool leavingShownAgain = leaving && self && self->isShownAgain(*leaving);
        if (leaving && !leavingShownAgain && leaving->isViewLoaded())
            leaving->view()->removeFromSuperview();
        if (visible) {
            if (leaving && !leavingShownAgain)
                leaving->endAppearanceTransition();
            // An entering screen covered again in the meantime leaves its transition to the later
            // change.
            if (entering && self && self->topViewController() == entering)
                entering->endAppearanceTransition();
        }
    };
    if (!animated) {
        finish();
        return;
    }
    // The new screen slides in over the old one, which moves a third of the way.
    const double width = box.width();
    const graphics::Rect enteringFrame = contentFrame(*entering, box);
    const graphics::Rect leavingFrame = contentFrame(*leaving, box);
    View::performWithoutAnimation([&] {
        // Example with width 390: on a push the entering view starts at +390 and the leaving one
        // ends at -130; on a pop the entering view starts at -130 and the leaving one ends at
        // +390.
        entering->view()->setFrame(enteringFrame.offsetBy(forward ? width : -width / 3, 0));
        // On a pop the leaving view is inserted again after the entering view, during the untimed
        // setup.
        if (!forward)
            container->insertSubview(leaving->view(), navigationBar(), false);
    });
    View::animate(
        pushDuration, 0, AnimationOptions::curveEaseInOut,
        [&] {
            entering->view()->setFrame(enteringFrame);
            leaving->view()->setFrame(leavingFrame.offsetBy(forward ? -width / 3 : width, 0));
        },
        [finish = std::move(finish), weakSelf, leaving, leavingFrame](bool) {
            // Afterwards the leaving view gets its unshifted frame back, unless a later change has
            // shown it again and so owns its frame.
            finish();
            auto self = weakSelf.lock();
            if (!self || !self->isShownAgain(*leaving))
                View::performWithoutAnimation([&] { leaving->view()->setFrame(leavingFrame); });
        });
}

bool NavigationController::isShownAgain(const ViewController& leaving) const {
    auto owner = leaving.parent();
    // Example: a popped screen pushed onto another container has another owner, so true; pushed
    // back here it is top again, so true; left alone it has no parent, so false.
    return owner && (owner.get() != this || topViewController().get() == &leaving);
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
    // Taken before the stack changes, so show can tell what leaves.
    auto leaving = topViewController();
    for (const auto& controller : m_stack) {
        // Controllers dropped from the new list lose this parent before the stack is replaced.
        if (std::find(controllers.begin(), controllers.end(), controller) == controllers.end())
            controller->removeFromParent();
    }
    std::vector<std::shared_ptr<ViewController>> accepted;
    for (const auto& controller : controllers) {
        // Null and repeated entries are skipped, the first occurrence keeping its place: {a, null,
        // b, a} becomes {a, b}.
        if (!controller || std::find(accepted.begin(), accepted.end(), controller) != accepted.end())
            continue;
        // Controllers already children here are kept without being added again.
        if (controller->parent().get() != this)
            addChild(controller);
        accepted.push_back(controller);
    }
    m_stack = std::move(accepted);
    // Any replacement slides forward, whichever screen ends up on top.
    show(leaving, true, animated);
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller,
                                              bool animated) {
    if (!controller || controller->parent() || controller.get() == this)
        return;
    auto leaving = topViewController();
    addChild(controller);
    m_stack.push_back(controller);
    show(leaving, true, animated);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    // The root is never popped.
    if (m_stack.size() < 2)
        return nullptr;
    auto leaving = m_stack.back();
    m_stack.pop_back();
    // Unparented before show, so isShownAgain sees it as gone unless it is reused.
    leaving->removeFromParent();
    show(leaving, false, animated);
    return leaving;
}

std::optional<std::vector<std::shared_ptr<ViewController>>>
NavigationController::popToViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
    auto found = std::find(m_stack.begin(), m_stack.end(), controller);
    if (found == m_stack.end())
        return std::nullopt;
    auto leaving = topViewController();
    // Example: with stack {a, b, c, d} and controller b, popped is {c, d} and the stack becomes
    // {a, b}; with the top itself nothing is popped and show returns at once.
    std::vector<std::shared_ptr<ViewController>> popped(found + 1, m_stack.end());
    m_stack.erase(found + 1, m_stack.end());
    for (const auto& gone : popped)
        gone->removeFromParent();
    show(leaving, false, animated);
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
    if (m_stack.empty())
        return {};
    // Never none here, since the root is on the stack; value_or only unwraps.
    return popToViewController(m_stack.front(), animated)
        .value_or(std::vector<std::shared_ptr<ViewController>>{});
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    // The flag is stored so loadView can apply it when the view loads later.
    m_navigationBarHidden = hidden;
    navigationBar()->setHidden(hidden);
    layOutContent();
}

} // namespace ui
