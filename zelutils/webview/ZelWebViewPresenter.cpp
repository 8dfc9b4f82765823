/*
 * Implements the screen's presenter. When the view loads, it styles the bar, checks the address
 * against ZelWebViewAddressRules and starts the page load. It then routes each page message by
 * name to a handler from the provider's registry, and every dropped message is reported to a
 * weakly held delegate. The view and the delegate are weak, so each use locks them again and skips
 * quietly when they are gone. Message acceptance, size refusals and navigation decisions all
 * consult the same m_rules, which is built once from the address and the policy.
 */
#include "zelutils/webview/ZelWebViewPresenter.h"

#include "platform/foundation/formats/Json.h"
#include "platform/foundation/process/StandardOutput.h"
#include "platform/ui/window/Application.h"

#include <algorithm>
#include <cstdio>

namespace zel {

namespace {

// Only a script object becomes data: compact JSON written once, or none
// when it cannot be written (text that is not UTF-8).
std::optional<foundation::Data> messageData(const std::optional<web::ScriptValue>& body) {
    // Arrays, texts, numbers, booleans, null and an absent body all give no data, so a handler
    // cannot tell these cases apart.
    if (!body || !body->is_object())
        return std::nullopt;
    try {
        const std::string text = body->dump();
        // The bytes are the compact JSON text exactly as written, with no terminator added.
        return foundation::Data(text.begin(), text.end());
    } catch (const web::ScriptValue::exception&) {
        return std::nullopt;
    }
}

// Frames the page builds itself carry these addresses and have no origin to check, so decidePolicy
// allows them before it parses anything.
bool isPageOwnFrame(const std::string& address) {
    return address == "about:blank" || address == "about:srcdoc";
}

} // namespace

std::shared_ptr<ZelWebViewPresenter> ZelWebViewPresenter::create(
    std::shared_ptr<WebViewRouterInterface> router, std::shared_ptr<ZelWebViewInteractorInterface> interactor,
    const std::shared_ptr<ZelWebViewInterface>& view, std::optional<std::string> title, std::string urlString,
    std::shared_ptr<ZelJSHandlerProvider> handlerProvider,
    const std::shared_ptr<ZelWebViewPresenterDelegate>& delegate, ZelWebViewPolicy policy) {
    return std::shared_ptr<ZelWebViewPresenter>(new ZelWebViewPresenter(
        std::move(router), std::move(interactor), view, std::move(title), std::move(urlString),
        std::move(handlerProvider), delegate, std::move(policy)));
}

// m_rules is built from m_urlString after the string has been moved in; this works only because
// m_rules is declared after m_urlString, since members initialise in declaration order.
ZelWebViewPresenter::ZelWebViewPresenter(std::shared_ptr<WebViewRouterInterface> router,
                                         std::shared_ptr<ZelWebViewInteractorInterface> interactor,
                                         const std::shared_ptr<ZelWebViewInterface>& view,
                                         std::optional<std::string> title, std::string urlString,
                                         std::shared_ptr<ZelJSHandlerProvider> handlerProvider,
                                         const std::shared_ptr<ZelWebViewPresenterDelegate>& delegate,
                                         ZelWebViewPolicy policy)
    : m_router(std::move(router))
    , m_interactor(std::move(interactor))
    , m_view(view)
    , m_title(std::move(title))
    , m_urlString(std::move(urlString))
    , m_handlerProvider(std::move(handlerProvider))
    , m_delegate(delegate)
    , m_rules(m_urlString, std::move(policy)) {}

std::vector<std::string> ZelWebViewPresenter::messagesToRegister() const {
    if (!m_handlerProvider)
        return {};
    // The registry is fetched again on every call, so the keys can differ from those given to
    // addMessageHandler when the view loaded.
    auto registry = m_handlerProvider->registry();
    return registry ? registry->registeredMessageKeys() : std::vector<std::string>{};
}

// prepareUI must run first so the bar exists before its visibility and title are set; each later
// step locks the view again and is skipped if the view is gone.
void ZelWebViewPresenter::viewDidLoad() {
    if (auto view = m_view.lock())
        view->prepareUI();
    if (auto view = m_view.lock()) {
        if (m_title) {
            view->setNavigationBarHidden(false);
            view->setTitle(*m_title);
        } else {
            view->setNavigationBarHidden(true);
        }
    }
    // A text that is no address at all loads nothing and reports nothing.
    const auto url = foundation::Url::parse(m_urlString);
    // An address that parses but fails isShowable loads nothing and reports addressNotAllowed;
    // message handlers are still registered below in either case.
    if (url && !m_rules.isShowable(*url))
        report(ZelWebViewConfigurationError::addressNotAllowed);
    else if (auto view = m_view.lock())
        view->loadWebView(m_urlString);
    if (auto view = m_view.lock())
        view->addMessageHandler(messagesToRegister());
}

void ZelWebViewPresenter::dismissTapped() {
    m_router->dismiss();
}

void ZelWebViewPresenter::didReceiveMessage(const std::string& name,
                                            const std::optional<web::ScriptValue>& body) {
    // Names are checked against the current registry keys, so a name whose key has since been
    // removed reports messageNotFound and never reaches a stale handler.
    const auto names = messagesToRegister();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        report(ZelWebViewConfigurationError::messageNotFound);
        return;
    }
    auto registry = m_handlerProvider ? m_handlerProvider->registry() : nullptr;
    // A key that is listed but has no handler object reports handlerNotFound rather than
    // messageNotFound.
    auto handler = registry ? registry->handlerForKey(name) : nullptr;
    if (!handler) {
        report(ZelWebViewConfigurationError::handlerNotFound);
        return;
    }
    // Example: a page posting {"a":1} gives the handler the bytes of {"a":1}, while posting the
    // text "hi" gives it no data.
    handler->process(messageData(body));
}

bool ZelWebViewPresenter::acceptsMessage(const std::string& name, const web::FrameInfo& frame) const {
    if (m_rules.acceptsMessagesFrom(frame))
        return true;
    // This log line is the only trace of a refused frame; the delegate is not told about it.
    std::fprintf(stderr, "web view screen: dropped the message \"%s\" from %s of %s\n", name.c_str(),
                 frame.isMainFrame ? "the main frame" : "a subframe", frame.securityOrigin.c_str());
    return false;
}

void ZelWebViewPresenter::didRefuseMessage(const web::RefusedScriptMessage& refused) {
    // Any reason other than bodyTooLarge is described as nesting that is too deep, yet both
    // reasons report messageBodyTooLarge to the delegate.
    const char* why = refused.reason == web::RefusedScriptMessage::Reason::bodyTooLarge
                          ? "the body is larger than the screen's limit of "
                          : "the body nests deeper than ";
    // Example: with a limit of 1000, the line ends "the body is larger than the screen's limit of
    // 1000 bytes".
    const std::string limit = refused.reason == web::RefusedScriptMessage::Reason::bodyTooLarge
                                  ? std::to_string(maximumMessageBodySize()) + " bytes"
                                  : std::to_string(foundation::Json::maximumDepth) + " levels";
    foundation::printLine(
        foundation::debugQuoted("Failed to decode data for message " + refused.name + ": " + why + limit));
    report(ZelWebViewConfigurationError::messageBodyTooLarge);
}

web::NavigationPolicy ZelWebViewPresenter::decidePolicy(const web::NavigationAction& action) {
    // The checks run in this order: the page's own frames, unparseable addresses, file: addresses
    // by the folder rule, addresses without an origin, and last trusted origins.
    if (isPageOwnFrame(action.url))
        return web::NavigationPolicy::allow;
    const auto url = foundation::Url::parse(action.url);
    if (!url)
        return web::NavigationPolicy::cancel;
    // file: addresses never reach the origin test, so allowedOrigins cannot admit them; isShowable
    // alone decides.
    if (url->scheme() == "file")
        return m_rules.isShowable(*url) ? web::NavigationPolicy::allow : web::NavigationPolicy::cancel;
    const auto origin = url->origin();
    // An address that yields no origin cannot be matched against trusted origins, so it is
    // cancelled.
    if (!origin)
        return web::NavigationPolicy::cancel;
    if (m_rules.isTrustedOrigin(*origin))
        return web::NavigationPolicy::allow;
    // Another site: the page never shows it. Only a link the user followed
    // reaches the desktop, so a page cannot open addresses on its own.
    if (action.isUserGesture &&
        policy().externalNavigation == ZelWebViewPolicy::ExternalNavigation::openWithDesktop)
        ui::Application::shared().open(url->absoluteString());
    // The navigation is cancelled even when the desktop opens the address, so the page stays where
    // it was.
    return web::NavigationPolicy::cancel;
}

web::NavigationPolicy ZelWebViewPresenter::decidePolicy(const web::NavigationResponse& response) {
    // Only whether the engine can show the MIME type is checked here; origins are judged on the
    // action instead.
    return response.canShowMimeType ? web::NavigationPolicy::allow : web::NavigationPolicy::cancel;
}

void ZelWebViewPresenter::report(ZelWebViewConfigurationError error) const {
    // With no delegate left, the error is dropped without any trace.
    if (auto delegate = m_delegate.lock())
        delegate->didReceiveMessageFailed(error);
}

} // namespace zel
