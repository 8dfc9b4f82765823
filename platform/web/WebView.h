#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/modules/Module.h"
#include "platform/graphics/Image.h"
#include "platform/ui/controls/scroll/ScrollView.h"
#include "platform/ui/view/NativeViewSource.h"
#include "platform/ui/view/View.h"
#include "platform/web/Engine.h"
#include "platform/web/NavigationDelegate.h"
#include "platform/web/UIDelegate.h"
#include "platform/web/UrlRequest.h"
#include "platform/web/WebViewConfiguration.h"

#include <cstddef>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace web {

// A view that shows web pages with the browser engine (WebKitGTK, opened on
// first use and driven by the main run loop), runs the configuration's user
// scripts in them and hands the messages they post to the configuration's
// script message handlers.
//
//     web::WebViewConfiguration configuration;
//     configuration.userContentController->add(handler, "ready");
//     auto page = web::WebView::create({0, 0, 390, 700}, configuration);
//     page->loadHTMLString("<script>webkit.messageHandlers.ready.postMessage({ok: true})</script>", "");
//     RunLoop::main().runUntil([&] { return received; }, std::chrono::seconds(10));
//
// Messages reach their handlers through a queue drained from the main queue,
// bounded by the configuration's ScriptMessageLimits; each carries the frame
// and origin of the script that posted it.
//
// The engine needs a display (an X server such as Xvfb). Without one, or
// without its module, a web view is created all the same and stays empty:
// engineError() says why. The interface platform draws a web view as the
// last snapshot taken of it (see takeSnapshot), since the engine draws off
// screen; in a window shown on a display (ui::Display) the live page sits in
// the window at the view's frame and takes the user's clicks and keys itself.
class PLATFORM_API WebView : public ui::View, public ui::NativeViewSource, private engine::PageClient {
public:
    // A web view in `frame`; the engine is opened now if it was not yet (see
    // engineError()).
    static std::shared_ptr<WebView> create(const graphics::Rect& frame,
                                           WebViewConfiguration configuration = {});
    ~WebView() override;

    // Why web views of this process show nothing; none when the engine runs.
    static std::optional<foundation::ModuleError> engineError();

    // What the web view was created with.
    const WebViewConfiguration& configuration() const { return m_configuration; }
    // Scroll indicators and bouncing of the page.
    const std::shared_ptr<ui::ScrollView>& scrollView() const { return m_scrollView; }

    // The navigation delegate, or null once it is gone.
    std::shared_ptr<NavigationDelegate> navigationDelegate() const { return m_navigationDelegate.lock(); }
    // Held weakly.
    void setNavigationDelegate(const std::shared_ptr<NavigationDelegate>& delegate) {
        m_navigationDelegate = delegate;
    }

    // The UI delegate, or null once it is gone.
    std::shared_ptr<UIDelegate> uiDelegate() const { return m_uiDelegate.lock(); }
    // Held weakly.
    void setUIDelegate(const std::shared_ptr<UIDelegate>& delegate) { m_uiDelegate = delegate; }

    // Replaces the configuration's limits, from the next message on.
    void setScriptMessageLimits(const ScriptMessageLimits& limits);
    // Messages dropped because the queue was full, since the view was created.
    std::size_t droppedScriptMessageCount() const { return m_droppedMessages; }

    // Starts loading; the outcome goes to the navigation delegate.
    void load(const UrlRequest& request);
    // Shows the text as an HTML document whose relative addresses resolve against `baseUrl`.
    void loadHTMLString(const std::string& html,
                        const std::optional<foundation::Url>& baseUrl = std::nullopt);
    // Stops the load under way, if any.
    void stopLoading();
    // Whether a load is under way.
    bool isLoading() const;
    // The address of the page shown or being loaded, if any.
    std::optional<std::string> url() const;

    // A script's result as a script value, or its error.
    using ScriptResult = engine::Page::ScriptResult;
    // Runs a script in the page's main frame; the completion gets its result
    // (none for undefined) or the script's error.
    void evaluateJavaScript(const std::string& script, std::function<void(ScriptResult)> completion = {});

    // The visible part of the page as the engine draws it, at one pixel per
    // point. The web view keeps it and is drawn with it from then on.
    void takeSnapshot(std::function<void(std::expected<graphics::Image, std::string>)> completion);
    // The last snapshot taken; none before the first.
    const std::optional<graphics::Image>& lastSnapshot() const { return m_lastSnapshot; }

    void layoutSubviews() override;
    void draw(graphics::GraphicsContext& context, const graphics::Rect& rect) override;
    // In a window shown on a display, the live page takes the view's place
    // and the user's input; elsewhere the view draws its last snapshot.
    void* lendNativeWidget() override;
    void takeNativeWidgetBack() override;

protected:
    // For subclasses; callers use create().
    explicit WebView(WebViewConfiguration configuration);

private:
    void startPage();
    void pageDidReceiveScriptMessage(const std::string& name, const FrameInfo& frame,
                                     std::optional<std::string_view> bodyJson) override;
    void pageDidRefuseScriptMessage(const std::string& name, const FrameInfo& frame) override;
    NavigationPolicy pageDecidePolicy(const NavigationAction& action) override;
    NavigationPolicy pageDecidePolicy(const NavigationResponse& response) override;
    std::optional<std::filesystem::path> pageDownloadDestination(const DownloadRequest& request) override;
    void pageRunScriptDialog(const ScriptDialog& dialog,
                             std::function<void(ScriptDialogAnswer)> answer) override;
    void pageDidFinishNavigation() override;
    void pageDidFailNavigation(const std::string& reason) override;
    void refuse(RefusedScriptMessage refused);
    void deliverQueuedMessages();

    WebViewConfiguration m_configuration;
    std::shared_ptr<ui::ScrollView> m_scrollView;
    std::weak_ptr<NavigationDelegate> m_navigationDelegate;
    std::weak_ptr<UIDelegate> m_uiDelegate;
    std::deque<ScriptMessage> m_queuedMessages;
    std::size_t m_droppedMessages = 0;
    std::unique_ptr<engine::Page> m_page;
    std::optional<graphics::Image> m_lastSnapshot;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
};

} // namespace web
