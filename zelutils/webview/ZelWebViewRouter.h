#pragma once

#include "platform/ui/controller/NavigationController.h"
#include "zelutils/Export.h"
#include "zelutils/webview/ZelJSHandlerProvider.h"
#include "zelutils/webview/ZelWebViewInterfaces.h"
#include "zelutils/webview/ZelWebViewPolicy.h"

#include <memory>
#include <optional>
#include <string>

namespace zel {

class ZelWebViewPresenter;

// Assembles the web view screen and dismisses it.
//
//     auto screen = ZelWebViewRouter::createModule("Garden guide", "https://example.com/guide",
//                                                  provider, delegate);
//     home->present(screen, true);  // the page loads when the screen's view loads
class ZEL_API ZelWebViewRouter : public WebViewRouterInterface {
public:
    // A navigation controller whose root is the screen, owned by the caller.
    // Nothing is loaded until it is shown. The policy says what the page may
    // reach beyond its own origin.
    static std::shared_ptr<ui::NavigationController>
    createModule(std::optional<std::string> title, std::string urlString,
                 std::shared_ptr<ZelJSHandlerProvider> handlerProvider,
                 const std::shared_ptr<ZelWebViewPresenterDelegate>& delegate, ZelWebViewPolicy policy = {});

    // A router for the screen shown in `navigationController`, which it holds
    // weakly (the screen owns its presenter, the presenter its router).
    static std::shared_ptr<ZelWebViewRouter>
    create(const std::shared_ptr<ui::NavigationController>& navigationController);

    // The screen's presenter (held weakly), or null once it is gone.
    std::shared_ptr<ZelWebViewPresenter> presenter() const { return m_presenter.lock(); }
    // Sets the screen's presenter.
    void setPresenter(const std::shared_ptr<ZelWebViewPresenter>& presenter) { m_presenter = presenter; }
    // The navigation controller it dismisses, or null once it is gone.
    std::shared_ptr<ui::NavigationController> navigationController() const {
        return m_navigationController.lock();
    }

    // Dismisses the navigation controller, animated, if it still exists.
    void dismiss() override;

protected:
    // For subclasses; callers use create().
    explicit ZelWebViewRouter(const std::shared_ptr<ui::NavigationController>& navigationController)
        : m_navigationController(navigationController) {}

private:
    std::weak_ptr<ZelWebViewPresenter> m_presenter;
    std::weak_ptr<ui::NavigationController> m_navigationController;
};

} // namespace zel
