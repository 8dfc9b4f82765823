/*
 * Keeps the process's single application object: the scenes it has connected, the windows gathered
 * from them, a weak key window and a record of opened addresses. Opening first takes an address's
 * lowercased scheme. When a display engine exists, web and mail schemes go to it; every other case
 * is decided against the set of openable schemes and answered on the main queue. reset clears
 * scenes, key window and history but keeps the openable schemes.
 */
#include "platform/ui/window/Application.h"

#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/ui/display/DisplayConnection.h"
#include "platform/ui/event/NotificationCenter.h"
#include "platform/ui/event/SystemNotifications.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

// The scheme of an address: letters, digits, "+", "-" and "." before the first ":".
std::string schemeOf(const std::string& address) {
    // A missing or leading colon gives an empty scheme. For example, "Mailto:x" gives "mailto",
    // while "1x:y" or "a b:c" give an empty scheme, which canOpenURL always rejects.
    auto colon = address.find(':');
    if (colon == std::string::npos || colon == 0)
        return {};
    std::string scheme = address.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme.front())))
        return {};
    for (char& c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

} // namespace

Application& Application::shared() {
    // Allocated on the first call and never deleted, so the reference stays valid until the
    // process ends.
    static Application* application = new Application;
    return *application;
}

void Application::connect(const std::shared_ptr<WindowScene>& scene) {
    if (scene && std::find(m_scenes.begin(), m_scenes.end(), scene) == m_scenes.end())
        m_scenes.push_back(scene);
}

void Application::disconnect(const std::shared_ptr<WindowScene>& scene) {
    // The notification is posted only when the scene was actually removed.
    if (std::erase(m_scenes, scene) > 0)
        NotificationCenter::defaultCenter().post(sceneDidDisconnectNotification, scene);
}

std::vector<std::shared_ptr<Window>> Application::windows() const {
    std::vector<std::shared_ptr<Window>> all;
    for (const auto& scene : m_scenes) {
        auto windows = scene->windows();
        all.insert(all.end(), windows.begin(), windows.end());
    }
    return all;
}

namespace {

// Addresses another application of a desktop session opens: web pages and mail.
bool isForTheDesktop(const std::string& scheme) {
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

} // namespace

bool Application::canOpenURL(const std::string& address) const {
    const std::string scheme = schemeOf(address);
    // With a display engine, web and mail addresses are judged by the desktop alone, whatever the
    // openable set holds.
    if (auto* desktop = DisplayConnection::engine(); desktop && isForTheDesktop(scheme))
        return desktop->canOpen(address);
    return !scheme.empty() && m_openableSchemes.contains(scheme);
}

void Application::open(const std::string& address, std::function<void(bool)> completion) {
    const std::string scheme = schemeOf(address);
    if (auto* desktop = DisplayConnection::engine(); desktop && isForTheDesktop(scheme)) {
        // The address is recorded before the desktop reports whether it opened; the path below
        // records only addresses it could open.
        m_openedURLs.push_back(address);
        desktop->open(address, [completion = std::move(completion)](bool opened) {
            if (completion)
                completion(opened);
        });
        return;
    }
    const bool opened = canOpenURL(address);
    if (opened)
        m_openedURLs.push_back(address);
    // Posted rather than called, so the completion never runs inside open.
    if (completion)
        foundation::DispatchQueue::main().async(
            [completion = std::move(completion), opened] { completion(opened); });
}

void Application::reset() {
    m_scenes.clear();
    m_keyWindow.reset();
    m_openedURLs.clear();
}

} // namespace ui
