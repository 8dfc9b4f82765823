/*
 * Finds the key window by scanning the application's connected scenes for the first
 * foreground-active one.
 */
#include "zelutils/hud/UtilsKeyWindow.h"

#include "platform/ui/window/Application.h"
#include "platform/ui/window/WindowScene.h"

namespace zel::Utils {

std::shared_ptr<ui::Window> keyWindow() {
    for (const auto& scene : ui::Application::shared().connectedScenes()) {
        // Null scenes are skipped along with scenes that are inactive or in the background.
        if (!scene || scene->activationState() != ui::WindowScene::ActivationState::foregroundActive)
            continue;
        // Only the first foreground-active scene is looked into.
        for (const auto& window : scene->windows()) {
            if (window->isKeyWindow())
                return window;
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace zel::Utils
