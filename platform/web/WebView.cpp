#include "platform/web/WebView.h"

#include "platform/web/EngineLoader.h"

#include <cmath>
#include <cstdio>

namespace web {

std::optional<foundation::ModuleError> WebView::engineError() {
    auto engine = sharedEngine();
    if (engine)
        return std::nullopt;
    return engine.error();
}

std::shared_ptr<WebView> WebView::create(const graphics::Rect& frame, WebViewConfiguration configuration) {
    auto view = adopt(new WebView(std::move(configuration)));
    view->startPage();
    view->setFrame(frame);
    return view;
}

WebView::WebView(WebViewConfiguration configuration)
    : m_configuration(std::move(configuration)) {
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
    if (!engine) {
        static const bool reported = [&] {
            std::fprintf(stderr, "web view: no browser engine: %s\n", engine.error().description().c_str());
            return true;
        }();
        (void)reported;
        return;
    }
    m_page = (*engine)->createPage(*this);
    m_configuration.userContentController->attach(*m_page);
}

WebView::~WebView() {
    if (m_page) {
        m_configuration.userContentController->detach(*m_page);
        m_page.reset();
    }
}

void WebView::load(const UrlRequest& request) {
    if (!m_page)
        return;
    m_page->load(request.url.absoluteString(), request.timeoutInterval,
                 request.cachePolicy == UrlRequest::CachePolicy::reloadIgnoringLocalCacheData);
}

void WebView::loadHTMLString(const std::string& html, const std::optional<Url>& baseUrl) {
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
    if (address.empty())
        return std::nullopt;
    return address;
}

void WebView::evaluateJavaScript(const std::string& script, std::function<void(ScriptResult)> completion) {
    if (!m_page) {
        if (completion)
            completion(std::unexpected(std::string("no browser engine")));
        return;
    }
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
        auto protector = shared_from_this();
        if (!result) {
            completion(std::unexpected(result.error()));
            return;
        }
        auto pixels = graphics::PixelBuffer::fromBytes(result->width, result->height, result->pixels);
        auto image = pixels ? graphics::Image::fromPixels(std::move(*pixels)) : std::nullopt;
        if (!image) {
            completion(std::unexpected(std::string("the engine's snapshot does not fit its size")));
            return;
        }
        m_lastSnapshot = image;
        setNeedsDisplay();
        completion(*image);
    });
}

void WebView::layoutSubviews() {
    View::layoutSubviews();
    const auto size = bounds().size;
    m_scrollView->setFrame({0, 0, size.width, size.height});
    const int width = static_cast<int>(std::lround(size.width));
    const int height = static_cast<int>(std::lround(size.height));
    if (m_page && (width != m_pageWidth || height != m_pageHeight)) {
        m_pageWidth = width;
        m_pageHeight = height;
        m_page->setSize(width, height);
    }
}

void WebView::draw(graphics::GraphicsContext& context, const graphics::Rect&) {
    if (m_lastSnapshot)
        m_lastSnapshot->draw(context, bounds());
}

void WebView::pageDidReceiveScriptMessage(const std::string& name, std::optional<ScriptValue> body) {
    auto protector = shared_from_this();
    m_configuration.userContentController->dispatch(ScriptMessage{name, std::move(body)});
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
