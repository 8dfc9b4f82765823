/*
 * Ties the web view screen to its presenter. The controller owns a web view configured with two
 * main-frame user scripts, lays it out edge to edge in its view, and acts as its navigation and UI
 * delegate. Page messages come in through one forwarder registered per name and reach the
 * presenter only when it accepts the name and frame. Navigation decisions are the presenter's;
 * with no presenter, every navigation is cancelled. The presenter must be set before viewDidLoad,
 * where its message size limit is applied and it is told the view loaded.
 */
#include "zelutils/webview/ZelWebViewController.h"

#include "platform/foundation/process/StandardOutput.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "zelutils/uikit/NavigationBarStyling.h"
#include "zelutils/webview/ScriptDialogAlert.h"
#include "zelutils/webview/ScriptMessageForwarder.h"
#include "zelutils/webview/WebViewLoading.h"
#include "zelutils/webview/ZelWebViewConstants.h"

#include <cstdio>

namespace zel {

namespace {

// The close button's action, reachable by name like every target–action pair.
const ui::Installation dismissTappedInstalled = ui::SelectorTable::shared().install<ZelWebViewController>(
    "dismissTapped", [](ZelWebViewController& controller, const ui::Arguments&) {
        controller.dismissTapped();
        // The action has no result, so an empty value is returned.
        return std::any{};
    });

web::WebViewConfiguration makeConfiguration() {
    web::WebViewConfiguration configuration;
    // Both scripts run at document end in the main frame only, so subframes keep their own
    // viewport and selection.
    for (const char* source : {ZelWebViewController::viewportScript, ZelWebViewController::noSelectionScript})
        configuration.userContentController->addUserScript(
            {.source = source,
             .injectionTime = web::UserScript::InjectionTime::atDocumentEnd,
             .forMainFrameOnly = true});
    return configuration;
}

} // namespace

std::shared_ptr<ZelWebViewController> ZelWebViewController::create() {
    // Owned by a shared pointer from the start, which shared_from_this in prepareUI and the
    // message callbacks needs.
    return adopt(new ZelWebViewController);
}

ZelWebViewController::ZelWebViewController()
    : m_webView(web::WebView::create({}, makeConfiguration())) {
    const auto& scrollView = m_webView->scrollView();
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setBounces(false);
}

ZelWebViewController::~ZelWebViewController() {
    // The name recorded by adopt, or the default when the screen was not adopted.
    foundation::printLine("deinitialized:  #" + m_className);
}

void ZelWebViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    foundation::printLine(foundation::debugQuoted("initialized: ") + " " +
                          foundation::debugQuoted("#" + m_className));
    // The limit is set before the presenter hears of the load, so it is in place for any load the
    // presenter starts from there.
    if (m_presenter) {
        m_webView->setScriptMessageLimits(
            web::ScriptMessageLimits{.maximumBodySize = m_presenter->maximumMessageBodySize()});
        m_presenter->viewDidLoad();
    }
}

void ZelWebViewController::prepareUI() {
    const auto& constants = ZelWebViewConstants::shared();
    auto navigation = navigationController();
    if (navigation) {
        const auto& bar = navigation->navigationBar();
        // The bar is styled only inside a navigation controller; the close button is made either
        // way.
        changeTransparency(*bar, NavigationBar::Transparency::opaque(constants.titleBarBackgroundColor));
        changeTitleTextAttributes(*bar, constants.titleFont, constants.titleColor);
    }

    auto self = std::static_pointer_cast<ZelWebViewController>(shared_from_this());
    auto close = ui::BarButtonItem::create(constants.closeButtonImage, ui::BarButtonItem::Style::plain, self,
                                           "dismissTapped");
    close->setTintColor(constants.closeButtonTint);
    // Shown without animation.
    navigationItem()->setLeftBarButtonItem(close, false);

    if (navigation) {
        // With the swipe-back gesture off, a navigation controller cannot pop the screen by swipe.
        if (const auto& popGesture = navigation->interactivePopGestureRecognizer())
            popGesture->setEnabled(false);
    }

    const auto& content = view();
    content->setBackgroundColor(constants.screenBackgroundColor);
    content->addSubview(m_webView);
    // Without the autoresizing-mask constraints, the four edge constraints below alone size the
    // web view to the content view.
    m_webView->setTranslatesAutoresizingMaskIntoConstraints(false);
    m_webView->topAnchor().constraintEqualTo(content->topAnchor())->setActive(true);
    m_webView->leadingAnchor().constraintEqualTo(content->leadingAnchor())->setActive(true);
    m_webView->trailingAnchor().constraintEqualTo(content->trailingAnchor())->setActive(true);
    m_webView->bottomAnchor().constraintEqualTo(content->bottomAnchor())->setActive(true);

    m_webView->setNavigationDelegate(self);
    m_webView->setUIDelegate(self);
}

void ZelWebViewController::setTitle(const std::string& title) {
    ui::ViewController::setTitle(title);
}

void ZelWebViewController::loadWebView(const std::string& urlString) {
    load(*m_webView, urlString);
}

void ZelWebViewController::setNavigationBarHidden(bool hidden) {
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(hidden, false);
}

void ZelWebViewController::addMessageHandler(const std::vector<std::string>& names) {
    // One forwarder is made on first use and shared by every name; it holds the controller weakly,
    // so the content controller's strong hold on it does not keep the screen alive.
    if (!m_messageForwarder) {
        auto self = std::static_pointer_cast<ZelWebViewController>(shared_from_this());
        m_messageForwarder =
            std::make_shared<ScriptMessageForwarder>(std::weak_ptr<web::ScriptMessageHandler>(
                std::static_pointer_cast<web::ScriptMessageHandler>(self)));
    }
    const auto& content = m_webView->configuration().userContentController;
    for (const auto& name : names)
        content->add(m_messageForwarder, name);
}

void ZelWebViewController::removeMessageHandler(const std::vector<std::string>& names) {
    const auto& content = m_webView->configuration().userContentController;
    // Only the names are removed; the forwarder stays for later additions.
    for (const auto& name : names)
        content->removeScriptMessageHandler(name);
}

void ZelWebViewController::userContentController(web::UserContentController&,
                                                 const web::ScriptMessage& message) {
    // The handler the message reaches may dismiss and release the screen.
    auto protector = shared_from_this();
    // A message whose name or frame the presenter does not accept is dropped without notice.
    if (m_presenter && m_presenter->acceptsMessage(message.name, message.frameInfo))
        m_presenter->didReceiveMessage(message.name, message.body);
}

void ZelWebViewController::userContentControllerDidRefuse(web::UserContentController&,
                                                          const web::RefusedScriptMessage& refused) {
    // Kept alive for the same reason as in userContentController.
    auto protector = shared_from_this();
    if (m_presenter && m_presenter->acceptsMessage(refused.name, refused.frameInfo))
        m_presenter->didRefuseMessage(refused);
}

web::NavigationPolicy ZelWebViewController::decidePolicy(web::WebView&, const web::NavigationAction& action) {
    // No presenter: every navigation is cancelled, so nothing loads.
    return m_presenter ? m_presenter->decidePolicy(action) : web::NavigationPolicy::cancel;
}

web::NavigationPolicy ZelWebViewController::decidePolicy(web::WebView&,
                                                         const web::NavigationResponse& response) {
    return m_presenter ? m_presenter->decidePolicy(response) : web::NavigationPolicy::cancel;
}

void ZelWebViewController::runScriptDialog(web::WebView&, const web::ScriptDialog& dialog,
                                           DialogCompletion completion) {
    if (!view()->window()) {
        std::fprintf(stderr, "web view screen: answered a script dialog off screen as dismissed: \"%s\"\n",
                     dialog.message.c_str());
        // The completion is answered at once, so it is never left waiting.
        completion(web::ScriptDialogAnswer::dismissed());
        return;
    }
    // The completion moves into the alert, whose actions call it once.
    present(ScriptDialogAlert::create(dialog, std::move(completion)), true);
}

void ZelWebViewController::dismissTapped() {
    // The presenter may dismiss and release the screen; this keeps it alive until the call
    // returns.
    auto protector = shared_from_this();
    if (m_presenter)
        m_presenter->dismissTapped();
}

} // namespace zel
