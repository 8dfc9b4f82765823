/*
 * Keeps an ordered list of child screens and the index of the one shown, and puts only that
 * screen's view into its own container view, sized to fill it. Every change of selection goes
 * through select(), which swaps the views and, while this controller is visible, runs the leaving
 * and entering screens' appearance hooks. Before the container view loads, only the index changes;
 * loadView() then inserts whichever screen is selected. appearanceChildren() passes on just the
 * selected screen, so hidden tabs get no appearance calls.
 */
#include "platform/ui/controller/TabBarController.h"

#include "platform/ui/controller/ContainerView.h"
#include "platform/ui/system/Screen.h"

#include <algorithm>

namespace ui {

std::shared_ptr<TabBarController>
TabBarController::create(std::vector<std::shared_ptr<ViewController>> controllers) {
    // Built with new because the constructor is protected.
    std::shared_ptr<TabBarController> controller(new TabBarController);
    controller->setViewControllers(std::move(controllers));
    return controller;
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
    // m_selected is only ever set to an index below the list's size, so this lookup stays in
    // range.
    return m_selected ? m_controllers[*m_selected] : nullptr;
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers) {
    auto previous = selectedViewController();
    for (const auto& controller : m_controllers)
        controller->removeFromParent();
    if (previous && previous->isViewLoaded())
        previous->view()->removeFromSuperview();
    m_controllers.clear();
    for (const auto& controller : controllers) {
        // Null entries and repeats are dropped, so {a, null, a, b} becomes {a, b}; addChild also
        // takes each screen from any former parent.
        if (!controller ||
            std::find(m_controllers.begin(), m_controllers.end(), controller) != m_controllers.end())
            continue;
        addChild(controller);
        m_controllers.push_back(controller);
    }
    // Cleared so select() sees no leaving screen; a kept screen that is visible gets its view
    // back, and its begin call returns early.
    m_selected.reset();
    auto kept = std::find(m_controllers.begin(), m_controllers.end(), previous);
    if (kept != m_controllers.end())
        select(static_cast<std::size_t>(kept - m_controllers.begin()));
    else if (!m_controllers.empty())
        select(0);
}

void TabBarController::setSelectedIndex(std::size_t index) {
    if (index < m_controllers.size())
        select(index);
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& controller) {
    auto found = std::find(m_controllers.begin(), m_controllers.end(), controller);
    if (found != m_controllers.end())
        select(static_cast<std::size_t>(found - m_controllers.begin()));
}

void TabBarController::select(std::optional<std::size_t> index) {
    auto leaving = selectedViewController();
    m_selected = index;
    auto entering = selectedViewController();
    // Nothing to swap when the shown screen stays the same or the container view is not loaded
    // yet.
    if (leaving == entering || !isViewLoaded())
        return;
    // Will-hooks run before the views are swapped and did-hooks after the new one is laid out, all
    // unanimated.
    const bool visible = isVisible();
    if (visible && leaving)
        leaving->beginAppearanceTransition(false, false);
    if (visible && entering)
        entering->beginAppearanceTransition(true, false);
    if (leaving && leaving->isViewLoaded())
        leaving->view()->removeFromSuperview();
    if (entering)
        view()->insertSubview(entering->view(), 0);
    layOutContent();
    if (visible && leaving)
        leaving->endAppearanceTransition();
    if (visible && entering)
        entering->endAppearanceTransition();
}

void TabBarController::loadView() {
    // Captured weakly so the layout closure does not keep the controller alive; once it is gone
    // the closure does nothing.
    std::weak_ptr<TabBarController> weakSelf = std::static_pointer_cast<TabBarController>(shared_from_this());
    setView(ContainerView::create(Screen::main().bounds(), [weakSelf] {
        if (auto controller = weakSelf.lock())
            controller->layOutContent();
    }));
    if (auto selected = selectedViewController())
        view()->insertSubview(selected->view(), 0);
    layOutContent();
}

void TabBarController::layOutContent() {
    auto selected = selectedViewController();
    if (isViewLoaded() && selected && selected->isViewLoaded())
        selected->view()->setFrame(view()->bounds());
}

std::vector<std::shared_ptr<ViewController>> TabBarController::appearanceChildren() const {
    if (auto selected = selectedViewController())
        return {selected};
    return {};
}

} // namespace ui
