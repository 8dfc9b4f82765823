/*
 * Gives a controller a view and navigation item made on first use, a tree of parent and child
 * controllers, modal presentation and an appearance state machine. Presentation links live only on
 * the topmost ancestor, found by presentationRoot(), so a child inside a container presents
 * through that container. Showing and hiding go through beginAppearanceTransition() and
 * endAppearanceTransition(), which run each will and did hook once per change and pass it on to
 * appearanceChildren(). Immediate completions are posted to the main queue; animated ones run when
 * the slide ends.
 */
#include "platform/ui/controller/ViewController.h"

#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/system/Screen.h"
#include "platform/ui/window/Window.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double presentationDuration = 0.3;

// Posting makes even an immediate completion run after the calling method returns; an empty one is
// dropped.
void runLater(ViewController::Completion completion) {
    if (completion)
        foundation::DispatchQueue::main().async(std::move(completion));
}

} // namespace

std::shared_ptr<ViewController> ViewController::create() {
    return std::shared_ptr<ViewController>(new ViewController);
}

const std::shared_ptr<View>& ViewController::view() {
    if (!m_view) {
        // loadView and viewDidLoad run subclass code that may drop the last owner of this
        // controller; the protector keeps it alive until both return.
        auto protector = std::static_pointer_cast<ViewController>(shared_from_this());
        loadView();
        // A loadView that makes no view still ends with a plain one the size of the main screen.
        if (!m_view)
            m_view = View::create(Screen::main().bounds());
        viewDidLoad();
    }
    return m_view;
}

void ViewController::setView(std::shared_ptr<View> view) {
    m_view = std::move(view);
}

void ViewController::loadView() {
    m_view = View::create(Screen::main().bounds());
}

void ViewController::setTitle(std::optional<std::string> title) {
    m_title = title;
    // The item is made here if it did not exist yet, so it always carries the latest title.
    navigationItem()->setTitle(std::move(title));
}

void ViewController::setExtendedLayoutIncludesOpaqueBars(bool includes) {
    m_extendedLayoutIncludesOpaqueBars = includes;
    if (auto container = m_view ? m_view->superview() : nullptr)
        container->setNeedsLayout();
}

const std::shared_ptr<NavigationItem>& ViewController::navigationItem() {
    if (!m_navigationItem)
        m_navigationItem = NavigationItem::create(m_title);
    return m_navigationItem;
}

void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
    if (!child || child.get() == this)
        return;
    child->removeFromParent();
    // Taking the child from its former parent first keeps it in one children list; re-adding a
    // child this controller already has moves it to the end.
    child->m_parent = std::static_pointer_cast<ViewController>(shared_from_this());
    m_children.push_back(child);
}

void ViewController::removeFromParent() {
    auto owner = parent();
    if (!owner)
        return;
    // Erasing from the parent's list may release the last owning reference to this controller; the
    // protector holds it until the method returns.
    auto protector = std::static_pointer_cast<ViewController>(shared_from_this());
    std::erase(owner->m_children, protector);
    m_parent.reset();
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    for (auto controller = parent(); controller; controller = controller->parent()) {
        if (auto navigation = std::dynamic_pointer_cast<NavigationController>(controller))
            return navigation;
    }
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (auto controller = parent(); controller; controller = controller->parent()) {
        if (auto tabs = std::dynamic_pointer_cast<TabBarController>(controller))
            return tabs;
    }
    return nullptr;
}

const ViewController* ViewController::presentationRoot() const {
    const ViewController* root = this;
    while (auto owner = root->m_parent.lock())
        root = owner.get();
    return root;
}

ViewController* ViewController::presentationRoot() {
    return const_cast<ViewController*>(std::as_const(*this).presentationRoot());
}

std::shared_ptr<ViewController> ViewController::presentedViewController() const {
    return presentationRoot()->m_presented;
}

std::shared_ptr<ViewController> ViewController::presentingViewController() const {
    return presentationRoot()->m_presenting.lock();
}

void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated,
                             Completion completion) {
    ViewController* host = presentationRoot();
    // Refused, without calling the completion, for no controller, a root already presenting, a
    // controller inside a container, one already presented elsewhere, or the root itself.
    if (!controller || host->m_presented || controller->parent() || controller->m_presenting.lock() ||
        controller.get() == host)
        return;
    host->m_presented = controller;
    controller->m_presenting = std::static_pointer_cast<ViewController>(host->shared_from_this());

    // The view joins the window only when the presenting root is in one; otherwise it is loaded
    // and its transition runs but nothing is added.
    auto window = host->isViewLoaded() ? host->m_view->window() : nullptr;
    const std::shared_ptr<View>& shown = controller->view();
    const graphics::Rect area = window ? window->bounds() : Screen::main().bounds();
    animated = animated && View::areAnimationsEnabled();
    controller->beginAppearanceTransition(true, animated);
    if (window) {
        shown->setFrame(area);
        window->addSubview(shown);
    }
    if (!animated) {
        controller->endAppearanceTransition();
        runLater(std::move(completion));
        return;
    }
    // Slides up from below the window.
    View::performWithoutAnimation([&] { shown->setFrame(area.offsetBy(0, area.height())); });
    View::animate(
        presentationDuration, 0, AnimationOptions::curveEaseOut, [&] { shown->setFrame(area); },
        [controller, completion = std::move(completion)](bool) {
            controller->endAppearanceTransition();
            if (completion)
                completion();
        });
}

void ViewController::dismiss(bool animated, Completion completion) {
    ViewController* root = presentationRoot();
    std::shared_ptr<ViewController> host;
    // A root that presents dismisses what it presents; otherwise it dismisses itself through its
    // presenter.
    if (root->m_presented)
        host = std::static_pointer_cast<ViewController>(root->shared_from_this());
    else
        host = root->m_presenting.lock();
    if (!host || !host->m_presented) {
        runLater(std::move(completion));
        return;
    }
    std::shared_ptr<ViewController> leaving = host->m_presented;
    // Whatever the leaving controller presents goes with it, at once.
    if (leaving->m_presented)
        leaving->dismiss(false);
    // The links are cut before any animation, so the host can present again at once.
    host->m_presented.reset();
    leaving->m_presenting.reset();

    // Only a loaded view inside a superview can slide, since the distance is the superview's
    // height.
    animated =
        animated && View::areAnimationsEnabled() && leaving->isViewLoaded() && leaving->m_view->superview();
    leaving->beginAppearanceTransition(false, animated);
    if (!animated) {
        if (leaving->isViewLoaded())
            leaving->m_view->removeFromSuperview();
        leaving->endAppearanceTransition();
        runLater(std::move(completion));
        return;
    }
    auto finish = [leaving, completion = std::move(completion)] {
        // Presented again while this animation ran: the view and the
        // appearance transition belong to that presentation now.
        if (!leaving->m_presenting.lock()) {
            leaving->m_view->removeFromSuperview();
            leaving->endAppearanceTransition();
        }
        if (completion)
            completion();
    };
    const std::shared_ptr<View>& shown = leaving->m_view;
    const graphics::Rect from = shown->frame();
    View::animate(
        presentationDuration, 0, AnimationOptions::curveEaseIn,
        [&] { shown->setFrame(from.offsetBy(0, shown->superview()->bounds().height())); },
        [finish = std::move(finish)](bool) { finish(); });
}

void ViewController::viewDidLoad() {
    runReplacement(typeid(ViewController), "viewDidLoad");
}

void ViewController::viewWillAppear(bool animated) {
    runReplacement(typeid(ViewController), "viewWillAppear:", {animated});
}

void ViewController::viewDidAppear(bool animated) {
    runReplacement(typeid(ViewController), "viewDidAppear:", {animated});
}

void ViewController::viewWillDisappear(bool animated) {
    runReplacement(typeid(ViewController), "viewWillDisappear:", {animated});
}

void ViewController::viewDidDisappear(bool animated) {
    runReplacement(typeid(ViewController), "viewDidDisappear:", {animated});
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    // A begin(true) while visible with no transition running does nothing; begin(false) during an
    // appearing transition turns it round and runs viewWillDisappear.
    if (m_transition == appearing || (!m_transition && m_visible == appearing))
        return;
    auto protector = std::static_pointer_cast<ViewController>(shared_from_this());
    m_transition = appearing;
    m_transitionAnimated = animated;
    if (appearing)
        viewWillAppear(animated);
    else
        viewWillDisappear(animated);
    for (const auto& child : appearanceChildren())
        child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
    if (!m_transition)
        return;
    auto protector = std::static_pointer_cast<ViewController>(shared_from_this());
    const bool appearing = *m_transition;
    // Cleared and m_visible set before the did-hook, so isVisible() is already true inside
    // viewDidAppear; the hook gets the animated flag stored at begin.
    m_transition.reset();
    m_visible = appearing;
    if (appearing)
        viewDidAppear(m_transitionAnimated);
    else
        viewDidDisappear(m_transitionAnimated);
    for (const auto& child : appearanceChildren())
        child->endAppearanceTransition();
}

} // namespace ui
