/*
 * Assembles the web view screen and dismisses it. createModule first makes the interactor,
 * controller, navigation controller and router, then makes the presenter from them. Only
 * afterwards does it hand that presenter back to each of them. The caller keeps the returned
 * navigation controller, which the router holds only weakly.
 */
#include "zelutils/webview/ZelWebViewRouter.h"

#include "zelutils/webview/ZelWebViewController.h"
#include "zelutils/webview/ZelWebViewInteractor.h"
#include "zelutils/webview/ZelWebViewPresenter.h"

namespace zel {

std::shared_ptr<ui::NavigationController>
ZelWebViewRouter::createModule(std::optional<std::string> title, std::string urlString,
                               std::shared_ptr<ZelJSHandlerProvider> handlerProvider,
                               const std::shared_ptr<ZelWebViewPresenterDelegate>& delegate,
                               ZelWebViewPolicy policy) {
    auto interactor = ZelWebViewInteractor::create();
    auto controller = ZelWebViewController::create();
    auto navigation = ui::NavigationController::create(controller);
    auto router = create(navigation);
    auto presenter =
        ZelWebViewPresenter::create(router, interactor, controller, std::move(title), std::move(urlString),
                                    std::move(handlerProvider), delegate, std::move(policy));
    // These back links can only be set now, because the presenter's constructor needs the router
    // and the controller; the router and the interactor hold the presenter weakly.
    router->setPresenter(presenter);
    controller->setPresenter(presenter);
    interactor->setOutput(presenter);
    return navigation;
}

std::shared_ptr<ZelWebViewRouter>
ZelWebViewRouter::create(const std::shared_ptr<ui::NavigationController>& navigationController) {
    return std::shared_ptr<ZelWebViewRouter>(new ZelWebViewRouter(navigationController));
}

void ZelWebViewRouter::dismiss() {
    // Once the navigation controller has been released, dismiss does nothing.
    if (auto navigation = m_navigationController.lock())
        navigation->dismiss(true);
}

} // namespace zel
