#pragma once

#include "platform/ui/runtime/Object.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ui {

class Window;
class WindowScene;

// The running application: its connected scenes, their windows, the key
// window, and opening addresses in other applications. In a process
// connected to a display (Display::connect), web and mail addresses (http,
// https, mailto) go to the desktop's default application for them (GIO), and
// can be opened when the desktop has one. Otherwise, and for other schemes,
// opening is a stand-in: an address can be opened when its scheme is among
// the openable ones. Each address opened is recorded.
class PLATFORM_API Application : public Object {
public:
    // The address of this application's page in the system settings.
    static constexpr const char* openSettingsURLString = "app-settings:";

    // The one application of the process; it lives as long as the process.
    static Application& shared();

    // Scenes in the order they connected.
    const std::vector<std::shared_ptr<WindowScene>>& connectedScenes() const { return m_scenes; }
    // Adds `scene` to the connected ones; null or one already connected is ignored.
    void connect(const std::shared_ptr<WindowScene>& scene);
    // Removes `scene`; one not connected is ignored.
    void disconnect(const std::shared_ptr<WindowScene>& scene);

    // The windows of the connected scenes, scene by scene, each in its order.
    std::vector<std::shared_ptr<Window>> windows() const;
    // The window that takes non-touch events, or null once it has gone (not retained).
    std::shared_ptr<Window> keyWindow() const { return m_keyWindow.lock(); }

    // Whether the address's scheme is among the openable ones.
    bool canOpenURL(const std::string& address) const;
    // Opens the address if it can; `completion` runs from the main queue with the outcome.
    void open(const std::string& address, std::function<void(bool success)> completion = {});
    // Every address opened so far, oldest first.
    const std::vector<std::string>& openedURLs() const { return m_openedURLs; }
    // Schemes (without the colon) that some application on the device handles.
    void setOpenableSchemes(std::set<std::string> schemes) { m_openableSchemes = std::move(schemes); }

    // Forgets scenes, key window and opened addresses (between tests).
    void reset();

private:
    friend class Window;
    Application() = default;
    void setKeyWindow(const std::shared_ptr<Window>& window) { m_keyWindow = window; }

    std::vector<std::shared_ptr<WindowScene>> m_scenes;
    std::weak_ptr<Window> m_keyWindow;
    std::vector<std::string> m_openedURLs;
    std::set<std::string> m_openableSchemes{"http", "https", "app-settings", "mailto", "tel", "sms"};
};

} // namespace ui
