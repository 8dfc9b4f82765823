#pragma once

#include <filesystem>
#include <memory>
#include <platform/foundation/runloop/Timer.h>
#include <platform/ui/controller/NavigationController.h>
#include <platform/ui/controller/ViewController.h>
#include <zelutils/webview/ZelJSHandlerProvider.h>
#include <zelutils/webview/ZelWebViewController.h>

namespace companion {

// The web view screen of ZelUtils on the guide page shipped with the app,
// whose buttons post messages to typed handlers that print what they got.
//
// On a display the page is live in the app's window and takes clicks itself;
// headless, the screen shows the last snapshot of the page, which the guide
// takes once the page has loaded.
class GardenGuide {
public:
    // The guide's page: `guide.html` in `folder`.
    explicit GardenGuide(std::filesystem::path folder);
    ~GardenGuide();

    // Presents the screen over `home`; the page loads as it appears.
    void open(ui::ViewController& home);
    // The screen while it is shown, else null.
    std::shared_ptr<ui::NavigationController> module() const { return m_module.lock(); }
    // Whether the page has loaded and its snapshot is shown.
    bool isShowingPage() const { return m_snapshots > 0; }
    // How many messages the handlers got.
    int messagesReceived() const;

private:
    void watchLoading();
    void refreshSnapshot();

    std::filesystem::path m_folder;
    std::shared_ptr<zel::ZelJSHandlerProvider> m_handlers;
    std::shared_ptr<zel::ZelWebViewPresenterDelegate> m_delegate;
    std::weak_ptr<ui::NavigationController> m_module;
    std::weak_ptr<zel::ZelWebViewController> m_screen;
    std::unique_ptr<foundation::Timer> m_loadWatch;
    int m_snapshots = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace companion
