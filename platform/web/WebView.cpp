/*
 * Wraps one engine page in a view. create builds the view, then startPage adds the scroll view
 * and, when the engine is available, makes the page and attaches it to the configuration's
 * controller; the destructor undoes that attachment. Calls on the view forward to the page and do
 * nothing, or report that there is no engine, when there is no page. Calls from the page arrive
 * through the PageClient overrides: script messages are checked, queued and delivered to the
 * controller on a later main-queue turn, while navigation, download and dialog questions go to the
 * weakly held delegates, with fixed fallbacks.
 */
#include "platform/web/WebView.h"

#include "platform/foundation/formats/Json.h"
#include "platform/foundation/formats/JsonNesting.h"
#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/web/EngineLoader.h"

#include <cmath>
#include <cstdio>

namespace web {

// sharedEngine yields either the engine or the error that kept it from starting; having an engine
// means there is no error.
std::optional<foundation::ModuleError> WebView::engineError() {
    auto engine = sharedEngine();
    if (engine)
        return std::nullopt;
    return engine.error();
}

std::shared_ptr<WebView> WebView::create(const graphics::Rect& frame, WebViewConfiguration configuration) {
    auto view = adopt(new WebView(std::move(configuration)));
    // startPage runs after adopt has given the view its owner, and setFrame runs after startPage
    // so the scroll view and page already exist when the frame is applied.
    view->startPage();
    view->setFrame(frame);
    return view;
}

WebView::WebView(WebViewConfiguration configuration)
    : m_configuration(std::move(configuration)) {
    // A configuration whose controller was cleared gets a fresh one, so later code can dereference
    // it without checking.
    if (!m_configuration.userContentController)
        m_configuration.userContentController = UserContentController::create();
}

// Runs once the view is owned: adding a subview needs the owner.
void WebView::startPage() {
    m_scrollView = ui::ScrollView::create();
    m_scrollView->setAutoresizingMask(ui::AutoresizingMask::flexibleWidth |
                                      ui::AutoresizingMask::flexibleHeight);
    addSubview(m_scrollView);

    auto engine = sharedEngine();
    // Without an engine the view keeps its scroll view but has no page, and every page-backed call
    // checks m_page.
    if (!engine)
        return;
    m_page = (*engine)->createPage(*this);
    // The limit and the controller's scripts and handlers reach the page before anything can be
    // loaded into it.
    m_page->setMaximumScriptMessageBodySize(m_configuration.scriptMessageLimits.maximumBodySize);
    m_configuration.userContentController->attach(*m_page);
}

WebView::~WebView() {
    if (m_page) {
        // Detaching before the page is destroyed keeps the shared controller from holding a
        // pointer to a freed page.
        m_configuration.userContentController->detach(*m_page);
        m_page.reset();
    }
}

void WebView::setScriptMessageLimits(const ScriptMessageLimits& limits) {
    m_configuration.scriptMessageLimits = limits;
    // Without a page the limit is only stored.
    if (m_page)
        m_page->setMaximumScriptMessageBodySize(limits.maximumBodySize);
}

void WebView::load(const UrlRequest& request) {
    if (!m_page)
        return;
    // Only reloadIgnoringLocalCacheData asks the page to bypass its cache; the other two policies
    // both pass false.
    m_page->load(request.url.absoluteString(), request.timeoutInterval,
                 request.cachePolicy == UrlRequest::CachePolicy::reloadIgnoringLocalCacheData);
}

void WebView::loadHTMLString(const std::string& html, const std::optional<foundation::Url>& baseUrl) {
    // A missing base address is sent as an empty string.
    if (m_page)
        m_page->loadHTMLString(html, baseUrl ? baseUrl->absoluteString() : std::string());
}

void WebView::stopLoading() {
    if (m_page)
        m_page->stopLoading();
}

bool WebView::isLoading() const {
    return m_page && m_page->isLoading();
}

std::optional<std::string> WebView::url() const {
    if (!m_page)
        return std::nullopt;
    auto address = m_page->url();
    // The page reports having no address as an empty string, which becomes none here.
    if (address.empty())
        return std::nullopt;
    return address;
}

void WebView::evaluateJavaScript(const std::string& script, std::function<void(ScriptResult)> completion) {
    if (!m_page) {
        // Without a page the completion, if one was given, still answers at once, with an error
        // instead of a result.
        if (completion)
            completion(std::unexpected(std::string("no browser engine")));
        return;
    }
    // The wrapper lets callers pass no completion; the page's answer is then dropped.
    m_page->evaluateJavaScript(script, [completion = std::move(completion)](ScriptResult result) {
        if (completion)
            completion(std::move(result));
    });
}

void WebView::takeSnapshot(std::function<void(std::expected<graphics::Image, std::string>)> completion) {
    if (!m_page) {
        completion(std::unexpected(std::string("no browser engine")));
        return;
    }
    // The page (and with it this call) ends before the view does, so `this` is alive when it answers.
    m_page->takeSnapshot([this, completion = std::move(completion)](engine::Page::SnapshotResult result) {
        // Keeps the view alive while setNeedsDisplay and the completion run.
        auto protector = shared_from_this();
        if (!result) {
            completion(std::unexpected(result.error()));
            return;
        }
        auto pixels = graphics::PixelBuffer::fromBytes(result->width, result->height, result->pixels);
        // Either conversion may give none, and both cases end in the same error about the bytes
        // not fitting the size.
        auto image = pixels ? graphics::Image::fromPixels(std::move(*pixels)) : std::nullopt;
        if (!image) {
            completion(std::unexpected(std::string("the engine's snapshot does not fit its size")));
            return;
        }
        // Stored before completing, so lastSnapshot already returns the new image inside the
        // completion and the next draw uses it.
        m_lastSnapshot = image;
        setNeedsDisplay();
        completion(*image);
    });
}

void WebView::layoutSubviews() {
    View::layoutSubviews();
    const auto size = bounds().size;
    m_scrollView->setFrame({0, 0, size.width, size.height});
    // Sizes are rounded to whole pixels, so bounds of 390.4 by 700.6 give 390 by 701. The page is
    // resized only when that rounded size changes, not on every layout.
    const int width = static_cast<int>(std::lround(size.width));
    const int height = static_cast<int>(std::lround(size.height));
    if (m_page && (width != m_pageWidth || height != m_pageHeight)) {
        m_pageWidth = width;
        m_pageHeight = height;
        m_page->setSize(width, height);
    }
}

void WebView::draw(graphics::GraphicsContext& context, const graphics::Rect&) {
    // Nothing is drawn before the first snapshot.
    if (m_lastSnapshot)
        m_lastSnapshot->draw(context, bounds());
}

void WebView::pageDidReceiveScriptMessage(const std::string& name, const FrameInfo& frame,
                                          std::optional<std::string_view> bodyJson) {
    // When the queue already holds queueCapacity messages, the new one is dropped and counted
    // before any time is spent parsing it.
    if (m_queuedMessages.size() >= m_configuration.scriptMessageLimits.queueCapacity) {
        // One line for the first drop; the count tells the rest.
        if (m_droppedMessages++ == 0)
            std::fprintf(stderr, "web view: script message queue full (%zu waiting); dropping messages\n",
                         m_queuedMessages.size());
        return;
    }
    ScriptMessage message{name, std::nullopt, frame};
    if (bodyJson) {
        // A body nested too deep is refused instead of parsed, so its handler hears of it through
        // dispatchRefusal and never gets a message.
        if (foundation::Json::nestsDeeperThan(*bodyJson, foundation::Json::maximumDepth)) {
            refuse(RefusedScriptMessage{name, frame, RefusedScriptMessage::Reason::bodyTooDeep});
            return;
        }
        // The bridge sends what JSON.stringify wrote; a text that does not
        // parse is a body without a JSON form.
        message.body = foundation::Json::parse(*bodyJson, /*allowFragments=*/true);
    }
    m_queuedMessages.push_back(std::move(message));
    // Only the message that makes the queue non-empty schedules a delivery; later arrivals are
    // delivered on that same turn. The weak pointer lets the view be destroyed before that turn
    // runs, in which case the turn does nothing.
    if (m_queuedMessages.size() == 1) {
        std::weak_ptr<WebView> weakSelf = std::static_pointer_cast<WebView>(shared_from_this());
        foundation::DispatchQueue::main().async([weakSelf] {
            if (auto self = weakSelf.lock())
                self->deliverQueuedMessages();
        });
    }
}

void WebView::deliverQueuedMessages() {
    // Keeps the view alive if a handler drops the view's last owner partway through the batch.
    auto protector = shared_from_this();
    // Messages that arrive while handlers run wait for the next turn.
    std::deque<ScriptMessage> batch;
    // Swapping leaves m_queuedMessages empty, so the first message posted during the batch
    // schedules a turn of its own.
    batch.swap(m_queuedMessages);
    for (const auto& message : batch)
        m_configuration.userContentController->dispatch(message);
}

void WebView::pageDidRefuseScriptMessage(const std::string& name, const FrameInfo& frame) {
    // The page catches oversized bodies itself and passes on only the name and the frame.
    refuse(RefusedScriptMessage{name, frame, RefusedScriptMessage::Reason::bodyTooLarge});
}

void WebView::refuse(RefusedScriptMessage refused) {
    auto protector = shared_from_this();
    std::fprintf(stderr, "web view: refused a message to \"%s\": its body is %s\n", refused.name.c_str(),
                 refused.reason == RefusedScriptMessage::Reason::bodyTooLarge ? "too large"
                                                                              : "nested too deep");
    m_configuration.userContentController->dispatchRefusal(refused);
}

NavigationPolicy WebView::pageDecidePolicy(const NavigationAction& action) {
    auto protector = shared_from_this();
    auto delegate = navigationDelegate();
    // Without a delegate, every navigation action is allowed; the response overload below does the
    // same.
    return delegate ? delegate->decidePolicy(*this, action) : NavigationPolicy::allow;
}

NavigationPolicy WebView::pageDecidePolicy(const NavigationResponse& response) {
    auto protector = shared_from_this();
    auto delegate = navigationDelegate();
    return delegate ? delegate->decidePolicy(*this, response) : NavigationPolicy::allow;
}

std::optional<std::filesystem::path> WebView::pageDownloadDestination(const DownloadRequest& request) {
    auto protector = shared_from_this();
    auto delegate = navigationDelegate();
    auto destination = delegate ? delegate->downloadDestination(*this, request) : std::nullopt;
    // Having no delegate, or a delegate that returns no path, refuses the download.
    if (!destination)
        std::fprintf(stderr, "web view: refused a download of \"%s\"\n", request.suggestedFilename.c_str());
    return destination;
}

void WebView::pageRunScriptDialog(const ScriptDialog& dialog,
                                  std::function<void(ScriptDialogAnswer)> answer) {
    auto protector = shared_from_this();
    if (auto delegate = uiDelegate()) {
        delegate->runScriptDialog(*this, dialog, std::move(answer));
        return;
    }
    // Without a UI delegate the dialog is still answered right away, as dismissed.
    std::fprintf(stderr, "web view: answered a script dialog nobody sees as dismissed: \"%s\"\n",
                 dialog.message.c_str());
    answer(ScriptDialogAnswer::dismissed());
}

void WebView::pageDidFinishNavigation() {
    auto protector = shared_from_this();
    if (auto delegate = navigationDelegate())
        delegate->didFinishNavigation(*this);
}

void WebView::pageDidFailNavigation(const std::string& reason) {
    auto protector = shared_from_this();
    if (auto delegate = navigationDelegate())
        delegate->didFailNavigation(*this, reason);
}

} // namespace web

namespace web {

void* WebView::lendNativeWidget() {
    // Null when there is no page to lend.
    return m_page ? m_page->lendWidget() : nullptr;
}

void WebView::takeNativeWidgetBack() {
    if (m_page)
        m_page->takeWidgetBack();
}

} // namespace web
