#pragma once

#include "zelutils/Export.h"
#include "zelutils/webview/ZelJSHandlerProvider.h"
#include "zelutils/webview/ZelWebViewAddressRules.h"
#include "zelutils/webview/ZelWebViewInterfaces.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// Holds the screen's inputs and decides: it styles the screen and starts the
// load when the view loads, and sends each page message to its handler.
class ZEL_API ZelWebViewPresenter : public ZelWebViewPresenterInterface, public ZelWebViewInteractorOutput {
public:
    // The presenter of `view`, which it holds weakly (the view owns the
    // presenter); ZelWebViewRouter::createModule calls it.
    static std::shared_ptr<ZelWebViewPresenter>
    create(std::shared_ptr<WebViewRouterInterface> router,
           std::shared_ptr<ZelWebViewInteractorInterface> interactor,
           const std::shared_ptr<ZelWebViewInterface>& view, std::optional<std::string> title,
           std::string urlString, std::shared_ptr<ZelJSHandlerProvider> handlerProvider,
           const std::shared_ptr<ZelWebViewPresenterDelegate>& delegate, ZelWebViewPolicy policy = {});

    // What it was created with: the router.
    const std::shared_ptr<WebViewRouterInterface>& router() const { return m_router; }
    // The interactor.
    const std::shared_ptr<ZelWebViewInteractorInterface>& interactor() const { return m_interactor; }
    // The screen's controller, or null once it is gone.
    std::shared_ptr<ZelWebViewInterface> view() const { return m_view.lock(); }
    // The title shown in the bar; none hides the bar.
    const std::optional<std::string>& title() const { return m_title; }
    // The page's address as given.
    const std::string& urlString() const { return m_urlString; }
    // Where the message handlers come from.
    const std::shared_ptr<ZelJSHandlerProvider>& handlerProvider() const { return m_handlerProvider; }
    // Told about dropped messages (held weakly), or null once it is gone.
    std::shared_ptr<ZelWebViewPresenterDelegate> delegate() const { return m_delegate.lock(); }
    // What the page may reach beyond its own origin.
    const ZelWebViewPolicy& policy() const { return m_rules.policy(); }

    // The registry's keys, read afresh each time; empty without a provider.
    std::vector<std::string> messagesToRegister() const override;
    // Loads nothing, and tells the delegate addressNotAllowed, for an
    // address the policy does not let the screen show.
    void viewDidLoad() override;
    // Asks the router to dismiss the screen.
    void dismissTapped() override;
    // An unknown name tells the delegate messageNotFound, a name without a
    // handler handlerNotFound; otherwise the handler gets the body as JSON
    // bytes when it is a script object, and no data for any other body.
    void didReceiveMessage(const std::string& name, const std::optional<web::ScriptValue>& body) override;

    // Only the main frame of a trusted origin (the address's own or one the
    // policy allows) is heard; anything else is dropped with one line on
    // standard error.
    bool acceptsMessage(const std::string& name, const web::FrameInfo& frame) const override;
    // Writes the decoding failure line and tells the delegate messageBodyTooLarge.
    void didRefuseMessage(const web::RefusedScriptMessage& refused) override;
    // Trusted origins (and a page's own about:blank and srcdoc frames) are
    // allowed; a followed link to another http(s) origin goes to the
    // desktop's handler when the policy says so; everything else is cancelled.
    web::NavigationPolicy decidePolicy(const web::NavigationAction& action) override;
    // What the engine cannot show is not turned into a download.
    web::NavigationPolicy decidePolicy(const web::NavigationResponse& response) override;
    // The policy's limit.
    std::size_t maximumMessageBodySize() const override { return policy().maximumMessageBodySize; }

protected:
    // For subclasses; callers use create().
    ZelWebViewPresenter(std::shared_ptr<WebViewRouterInterface> router,
                        std::shared_ptr<ZelWebViewInteractorInterface> interactor,
                        const std::shared_ptr<ZelWebViewInterface>& view, std::optional<std::string> title,
                        std::string urlString, std::shared_ptr<ZelJSHandlerProvider> handlerProvider,
                        const std::shared_ptr<ZelWebViewPresenterDelegate>& delegate,
                        ZelWebViewPolicy policy);

private:
    void report(ZelWebViewConfigurationError error) const;

    const std::shared_ptr<WebViewRouterInterface> m_router;
    const std::shared_ptr<ZelWebViewInteractorInterface> m_interactor;
    std::weak_ptr<ZelWebViewInterface> m_view;
    const std::optional<std::string> m_title;
    const std::string m_urlString;
    const std::shared_ptr<ZelJSHandlerProvider> m_handlerProvider;
    std::weak_ptr<ZelWebViewPresenterDelegate> m_delegate;
    const ZelWebViewAddressRules m_rules;
};

} // namespace zel
