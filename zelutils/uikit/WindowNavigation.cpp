/*
 * Changes what a window shows. switchRootViewController either sets the root directly or performs
 * the swap inside a view transition of the window, and dismiss takes the window off screen and out
 * of its scene.
 */
#include "zelutils/uikit/WindowNavigation.h"

namespace zel {

void switchRootViewController(ui::Window& window, const std::shared_ptr<ui::ViewController>& controller,
                              bool animated, double duration, ui::AnimationOptions options,
                              std::function<void()> completion) {
    if (!animated) {
        window.setRootViewController(controller);
        return;
    }
    // The transition takes a shared handle to the window, obtained from shared_from_this.
    auto host = std::static_pointer_cast<ui::Window>(window.shared_from_this());
    ui::View::transition(
        host, duration, options,
        [&] {
            // The earlier enabled state is restored rather than forced on, so a caller that had
            // animations switched off keeps them off.
            const bool wereEnabled = ui::View::areAnimationsEnabled();
            ui::View::setAnimationsEnabled(false);
            host->setRootViewController(controller);
            ui::View::setAnimationsEnabled(wereEnabled);
        },
        [completion = std::move(completion)](bool) {
            if (completion)
                completion();
        });
}

void dismiss(ui::Window& window) {
    window.setHidden(true);
    window.setWindowScene(nullptr);
}

} // namespace zel
