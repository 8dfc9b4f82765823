/*
 * Convenience entry points that stamp the library's fixed look onto the shared HUD and then show
 * or hide it through ProgressHUD, which posts each operation to the main queue. The Utils
 * functions first check that there is somewhere to show the HUD, and they do nothing otherwise.
 */
#include "zelutils/hud/HUDShortcuts.h"

#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/foundation/runloop/Timer.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "zelutils/hud/ProgressHUD.h"
#include "zelutils/uikit/ApplicationNavigation.h"
#include "zelutils/uikit/view/ViewAppearance.h"

namespace zel::Utils {

void applyHouseHUDStyle() {
    ProgressHUD::setColorHUD(graphics::Color::systemGray6());
    ProgressHUD::setColorAnimation(graphics::Color::systemGray());
    ProgressHUD::setAnimationType(AnimationType::systemActivityIndicator);
    ProgressHUD::setColorBackground(graphics::Color::clear());
    ProgressHUD::setFontStatus(Font::rounded(14, graphics::FontWeight::regular));
}

void showHUD(const std::string& text) {
    // With no top-most screen, nothing is styled or shown.
    if (!zel::Application::topMostViewController())
        return;
    applyHouseHUDStyle();
    ProgressHUD::show(text, false);
}

void showHudOnWindow(const std::string& text) {
    // Stops at the first key window. With none, nothing is styled or shown.
    for (const auto& window : ui::Application::shared().windows()) {
        if (window->isKeyWindow()) {
            applyHouseHUDStyle();
            ProgressHUD::show(text, false);
            return;
        }
    }
}

void showHUDOnlyText(const std::string& text, double seconds) {
    if (!zel::Application::topMostViewController())
        return;
    showHUD(text);
    // The removal is not tied to this text: whatever HUD is showing when the delay ends is taken
    // away.
    foundation::DispatchQueue::main().asyncAfter(foundation::Timer::interval(seconds),
                                                 [] { ProgressHUD::remove(); });
}

} // namespace zel::Utils

namespace zel {

void showHUD(ui::ViewController&, const std::string& text, bool onMainThread) {
    Utils::applyHouseHUDStyle();
    if (onMainThread) {
        ProgressHUD::show(text, false);
        return;
    }
    // The text is copied into the block, because the caller's string may be gone by the time the
    // main queue runs it.
    foundation::DispatchQueue::main().async([text] { ProgressHUD::show(text, false); });
}

void dismissHUD(ui::ViewController&, bool isAnimated) {
    // Both branches go through the main queue, so the hide runs after any shows already posted
    // there.
    foundation::DispatchQueue::main().async([isAnimated] {
        if (isAnimated)
            ProgressHUD::dismiss();
        else
            ProgressHUD::remove();
    });
}

} // namespace zel
