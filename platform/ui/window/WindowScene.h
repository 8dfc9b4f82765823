#pragma once

#include "platform/ui/runtime/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

class Window;

// A scene of the application that shows windows. Its windows are listed in
// the order they joined it; the scene does not own them.
class PLATFORM_API WindowScene : public Object {
public:
    // Whether the scene is on screen and takes events.
    enum class ActivationState { unattached, foregroundActive, foregroundInactive, background };

    // A scene without windows, in `state`.
    static std::shared_ptr<WindowScene> create(ActivationState state = ActivationState::foregroundActive);

    // Foreground and active unless set otherwise.
    ActivationState activationState() const { return m_activationState; }
    // Set by the host as the application moves between foreground and background.
    void setActivationState(ActivationState state) { m_activationState = state; }

    // The title a desktop shows for the scene's windows; empty (the default)
    // shows the application's display name.
    const std::string& title() const { return m_title; }
    // Read each time a window of the scene is made key and visible.
    void setTitle(std::string title) { m_title = std::move(title); }

    // The windows shown in the scene, in the order they joined; gone windows are skipped.
    std::vector<std::shared_ptr<Window>> windows() const;

private:
    friend class Window;
    explicit WindowScene(ActivationState state)
        : m_activationState(state) {}

    ActivationState m_activationState;
    std::string m_title;
    std::vector<std::weak_ptr<Window>> m_windows;
};

} // namespace ui
