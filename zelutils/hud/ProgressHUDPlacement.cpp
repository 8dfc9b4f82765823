// Sizing the HUD's box to its text and placing it above the keyboard.
#include "platform/ui/controls/nib/ClassRegistry.h"
#include "platform/ui/event/SystemNotifications.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "zelutils/hud/HUDLayout.h"
#include "zelutils/hud/ProgressHUD.h"

namespace zel {

namespace {

// The keyboard's own window and the views inside it, by their platform class
// names; where the platform has no such classes the keyboard has no height
// to find.
constexpr const char* keyboardWindowClass = "UIRemoteKeyboardWindow";
constexpr const char* inputSetContainerClass = "UIInputSetContainerView";
constexpr const char* inputSetHostClass = "UIInputSetHostView";

} // namespace

// Only the first window in the application's list is used: the backdrop goes into it, and
// setupPosition takes the screen size from it.
std::shared_ptr<ui::Window> ProgressHUD::firstWindowOrNew() {
    auto windows = ui::Application::shared().windows();
    // Without a window the HUD goes into one that is never displayed.
    return windows.empty() ? ui::Window::create() : windows.front();
}

// Sizes the box to the status text and puts each content view at the same centre inside it; finish
// runs it before setupPosition, which centres the box by these bounds.
void ProgressHUD::updateHUDSize() {
    std::optional<graphics::Size> measured;
    // A hidden or blank label has no text (setupStatusLabel stores an empty string as none), so
    // nothing is measured and the layout is the one for no text.
    if (m_labelStatus && m_labelStatus->text())
        measured = HUDLayout::measure(*m_labelStatus->text(), m_labelStatus->font());
    const HUDLayout layout = HUDLayout::forText(measured);
    if (layout.labelFrame)
        m_labelStatus->setFrame(*layout.labelFrame);
    if (m_toolbarHUD)
        m_toolbarHUD->setBounds({0, 0, layout.boxSize.width, layout.boxSize.height});
    const std::shared_ptr<ui::View> content[] = {m_viewProgress, m_viewAnimation, m_viewAnimatedIcon,
                                                 m_staticImageView};
    for (const auto& view : content) {
        if (view)
            view->setCenter(layout.contentCenter);
    }
}

void ProgressHUD::setupPosition(const ui::Notification* notification) {
    // Without a notification, as when finish calls it, the keyboard is looked up and the move is
    // not animated, since the duration stays 0.
    double keyboard = 0;
    double duration = 0;
    if (!notification) {
        keyboard = keyboardHeight();
    } else {
        const graphics::Rect endFrame =
            notification->userInfoValue<graphics::Rect>(ui::keyboardFrameEndUserInfoKey)
                .value_or(graphics::Rect{});
        duration = notification->userInfoValue<double>(ui::keyboardAnimationDurationUserInfoKey).value_or(0);
        const std::string& name = notification->name;
        // Show notifications give the keyboard's end-frame height and hide notifications 0; an
        // orientation change is neither and falls back to looking the keyboard up.
        if (name == ui::keyboardWillShowNotification || name == ui::keyboardDidShowNotification)
            keyboard = endFrame.height();
        else if (name == ui::keyboardWillHideNotification || name == ui::keyboardDidHideNotification)
            keyboard = 0;
        else
            keyboard = keyboardHeight();
    }

    // Example: an 844-high screen with a 336-high keyboard puts the box's centre at y = (844 -
    // 336) / 2 = 254, halfway between the top and the keyboard's edge.
    const graphics::Rect screen = firstWindowOrNew()->bounds();
    auto box = m_toolbarHUD;
    auto backdrop = m_viewBackground;
    ui::View::animate(duration, 0, ui::AnimationOptions::allowUserInteraction, [&] {
        if (box)
            box->setCenter({screen.width() / 2, (screen.height() - keyboard) / 2});
        if (backdrop)
            backdrop->setFrame(screen);
    });
}

double ProgressHUD::keyboardHeight() const {
    const auto& registry = ui::ClassRegistry::shared();
    // If any one of the three classes is missing, the windows are not walked at all.
    if (!registry.contains(keyboardWindowClass) || !registry.contains(inputSetContainerClass) ||
        !registry.contains(inputSetHostClass))
        return 0;
    for (const auto& window : ui::Application::shared().windows()) {
        if (window->className() != keyboardWindowClass)
            continue;
        for (const auto& container : window->subviews()) {
            if (container->className() != inputSetContainerClass)
                continue;
            for (const auto& host : container->subviews()) {
                if (host->className() == inputSetHostClass)
                    return host->frame().height();
            }
        }
    }
    return 0;
}

} // namespace zel
