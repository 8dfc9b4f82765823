#include "zelutils/webview/ZelWebViewPresenter.h"

#include "platform/foundation/Json.h"

#include <algorithm>

namespace zel {

namespace {

// Only a script object becomes data: compact JSON, or none when it cannot be written.
std::optional<foundation::Data> messageData(const std::optional<web::ScriptValue>& body) {
    if (!body || !body->is_object())
        return std::nullopt;
    auto text = foundation::Json::serialized(foundation::OrderedJsonValue(*body), false);
    if (!text)
        return std::nullopt;
    return foundation::Data(text->begin(), text->end());
}

} // namespace

std::shared_ptr<ZelWebViewPresenter> ZelWebViewPresenter::create(
    std::shared_ptr<WebViewRouterInterface> router, std::shared_ptr<ZelWebViewInteractorInterface> interactor,
    const std::shared_ptr<ZelWebViewInterface>& view, std::optional<std::string> title, std::string urlString,
    std::shared_ptr<ZelJSHandlerProvider> handlerProvider,
    const std::shared_ptr<ZelWebViewPresenterDelegate>& delegate) {
    return std::shared_ptr<ZelWebViewPresenter>(
        new ZelWebViewPresenter(std::move(router), std::move(interactor), view, std::move(title),
                                std::move(urlString), std::move(handlerProvider), delegate));
}

ZelWebViewPresenter::ZelWebViewPresenter(std::shared_ptr<WebViewRouterInterface> router,
                                         std::shared_ptr<ZelWebViewInteractorInterface> interactor,
                                         const std::shared_ptr<ZelWebViewInterface>& view,
                                         std::optional<std::string> title, std::string urlString,
                                         std::shared_ptr<ZelJSHandlerProvider> handlerProvider,
                                         const std::shared_ptr<ZelWebViewPresenterDelegate>& delegate)
    : m_router(std::move(router))
    , m_interactor(std::move(interactor))
    , m_view(view)
    , m_title(std::move(title))
    , m_urlString(std::move(urlString))
    , m_handlerProvider(std::move(handlerProvider))
    , m_delegate(delegate) {}

std::vector<std::string> ZelWebViewPresenter::messagesToRegister() const {
    if (!m_handlerProvider)
        return {};
    auto registry = m_handlerProvider->registry();
    return registry ? registry->registeredMessageKeys() : std::vector<std::string>{};
}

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
    if (auto view = m_view.lock())
        view->loadWebView(m_urlString);
    if (auto view = m_view.lock())
        view->addMessageHandler(messagesToRegister());
}

void ZelWebViewPresenter::dismissTapped() {
    m_router->dismiss();
}

void ZelWebViewPresenter::didReceiveMessage(const std::string& name,
                                            const std::optional<web::ScriptValue>& body) {
    const auto names = messagesToRegister();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        report(ZelWebViewConfigurationError::messageNotFound);
        return;
    }
    auto registry = m_handlerProvider ? m_handlerProvider->registry() : nullptr;
    auto handler = registry ? registry->handlerForKey(name) : nullptr;
    if (!handler) {
        report(ZelWebViewConfigurationError::handlerNotFound);
        return;
    }
    handler->process(messageData(body));
}

void ZelWebViewPresenter::report(ZelWebViewConfigurationError error) const {
    if (auto delegate = m_delegate.lock())
        delegate->didReceiveMessageFailed(error);
}

} // namespace zel
