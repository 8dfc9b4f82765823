/*
 * Builds scenes and lists their windows, which a scene holds only weakly, so freed windows drop
 * out.
 */
#include "platform/ui/window/WindowScene.h"

#include "platform/ui/window/Window.h"

namespace ui {

std::shared_ptr<WindowScene> WindowScene::create(ActivationState state) {
    return std::shared_ptr<WindowScene>(new WindowScene(state));
}

std::vector<std::shared_ptr<Window>> WindowScene::windows() const {
    std::vector<std::shared_ptr<Window>> alive;
    for (const auto& window : m_windows) {
        // Windows destroyed elsewhere fail to lock and are left out.
        if (auto locked = window.lock())
            alive.push_back(std::move(locked));
    }
    return alive;
}

} // namespace ui
