/*
 * Looks up the key window by walking the shared application's connected scenes in their listed
 * order.
 */
#include "zelutils/uikit/view/KeyWindow.h"

#include "platform/ui/window/Application.h"
#include "platform/ui/window/WindowScene.h"

namespace zel {

std::shared_ptr<ui::Window> foregroundKeyWindow() {
    for (const auto& scene : ui::Application::shared().connectedScenes()) {
        if (scene->activationState() != ui::WindowScene::ActivationState::foregroundActive)
            continue;
        for (const auto& window : scene->windows()) {
            if (window->isKeyWindow())
                return window;
        }
        // The first foreground-active scene decides the result: later scenes are not searched,
        // even when this one has no key window.
        return nullptr;
    }
    return nullptr;
}

} // namespace zel
