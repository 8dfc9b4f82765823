#pragma once

#include "platform/ui/controller/ViewController.h"
#include "platform/web/NavigationDelegate.h"
#include "platform/web/ScriptMessageHandler.h"
#include "platform/web/UIDelegate.h"
#include "platform/web/WebView.h"
#include "zelutils/Export.h"
#include "zelutils/webview/ZelWebViewInterfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace zel {

// The web view screen's controller: it owns the web view (with the two page
// scripts that fix the viewport and turn off text selection), styles the
// screen when its presenter asks, and hands the page's messages to the
// presenter. Assembled by ZelWebViewRouter::createModule.
//
// Its close button performs "dismissTapped" on it.
class ZEL_API ZelWebViewController : public ui::ViewController,
                                     public ZelWebViewInterface,
                                     public web::ScriptMessageHandler,
                                     public web::NavigationDelegate,
                                     public web::UIDelegate {
public:
    // Added at the end of every page: the page is laid out at the view's
    // width and cannot be zoomed.
    static constexpr const char* viewportScript =
        "    var meta = document.createElement('meta');\n"
        "    meta.name = 'viewport';\n"
        "    meta.content = 'width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no';\n"
        "    document.getElementsByTagName('head')[0].appendChild(meta);";
    // Added at the end of every page: text cannot be selected or long-pressed.
    static constexpr const char* noSelectionScript =
        "    document.documentElement.style.webkitUserSelect='none';\n"
        "    document.documentElement.style.webkitTouchCallout='none';";

    // A screen without a presenter; ZelWebViewRouter::createModule wires one.
    static std::shared_ptr<ZelWebViewController> create();
    ~ZelWebViewController() override;

    // The web view, made by prepareUI(); null before.
    const std::shared_ptr<web::WebView>& webView() const { return m_webView; }
    // The presenter the screen reports to; the screen owns it.
    const std::shared_ptr<ZelWebViewPresenterInterface>& presenter() const { return m_presenter; }
    // Sets the presenter before the view loads.
    void setPresenter(std::shared_ptr<ZelWebViewPresenterInterface> presenter) {
        m_presenter = std::move(presenter);
    }

    // Tells the presenter, which prepares the screen and starts the load.
    void viewDidLoad() override;

    // Builds the bar, the close button and the web view with the two page scripts.
    void prepareUI() override;
    void setTitle(const std::string& title) override;
    void loadWebView(const std::string& urlString) override;
    void setNavigationBarHidden(bool hidden) override;
    void addMessageHandler(const std::vector<std::string>& names) override;
    void removeMessageHandler(const std::vector<std::string>& names) override;

    // A message the page posted under one of the registered names.
    void userContentController(web::UserContentController& controller,
                               const web::ScriptMessage& message) override;
    // A message the web view refused for its body; the presenter is told.
    void userContentControllerDidRefuse(web::UserContentController& controller,
                                        const web::RefusedScriptMessage& refused) override;

    // The page's navigations and responses, as the presenter decides; downloads are refused.
    web::NavigationPolicy decidePolicy(web::WebView& webView, const web::NavigationAction& action) override;
    // A response that arrived, as the presenter decides.
    web::NavigationPolicy decidePolicy(web::WebView& webView,
                                       const web::NavigationResponse& response) override;

    // The page's alert, confirm and prompt as an alert controller over the
    // screen; while the screen is in no window, nobody could answer, so the
    // dialog is dismissed at once with a line on standard error.
    void runScriptDialog(web::WebView& webView, const web::ScriptDialog& dialog,
                         DialogCompletion completion) override;

    // The close button's action.
    void dismissTapped();

protected:
    // For subclasses, which finish the new screen with adopt().
    ZelWebViewController();

    // Finishes a new screen of any subclass: `return adopt(new MyScreen(...));`.
    // The "deinitialized:" line names the class it was adopted as, also when
    // its view never loaded.
    template <class Screen> static std::shared_ptr<Screen> adopt(Screen* screen) {
        std::shared_ptr<Screen> adopted(screen);
        adopted->m_className = adopted->className();
        return adopted;
    }

private:
    std::shared_ptr<web::WebView> m_webView;
    std::shared_ptr<ZelWebViewPresenterInterface> m_presenter;
    // Registered with the content controller in place of the controller itself.
    std::shared_ptr<web::ScriptMessageHandler> m_messageForwarder;
    std::string m_className = "ZelWebViewController";
};

} // namespace zel
