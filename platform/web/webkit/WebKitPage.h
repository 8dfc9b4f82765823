#pragma once

#include "platform/foundation/GLibHandles.h"
#include "platform/foundation/runloop/Timer.h"
#include "platform/web/Engine.h"
#include "platform/web/ScriptMessageLimits.h"

#include <set>
#include <webkit/webkit.h>

namespace web::engine {

using UserScriptHandle =
    foundation::Handle<WebKitUserScript, webkit_user_script_unref, webkit_user_script_ref>;

// A WebKitWebView in a window out of sight (OffscreenWindow), driven by the
// GLib main context the run loop iterates. Script messages come through ScriptMessageBridge, which
// tells their frame and origin; navigations, responses, downloads and script
// dialogs are decided by the client.
class WebKitPage final : public Page {
public:
    explicit WebKitPage(PageClient& client);
    ~WebKitPage() override;

    // The page of a web view, if it is one of ours.
    static WebKitPage* of(WebKitWebView* view);

    void addUserScript(const UserScript& script) override;
    void removeAllUserScripts() override;
    bool registerScriptMessageHandler(const std::string& name) override;
    void unregisterScriptMessageHandler(const std::string& name) override;
    void setMaximumScriptMessageBodySize(std::size_t bytes) override;

    void load(const std::string& url, double timeoutSeconds, bool ignoreLocalCache) override;
    void loadHTMLString(const std::string& html, const std::string& baseUrl) override;
    void stopLoading() override;
    bool isLoading() const override;
    std::string url() const override;

    void evaluateJavaScript(const std::string& script, std::function<void(ScriptResult)> completion) override;
    void takeSnapshot(std::function<void(SnapshotResult)> completion) override;

    void setSize(int width, int height) override;
    void* lendWidget() override;
    void takeWidgetBack() override;

    // Sets where a download this page started goes, or cancels it before
    // anything is written.
    void decideDownloadDestination(WebKitDownload* download, const char* suggestedFilename);

    WebKitPage(const WebKitPage&) = delete;
    WebKitPage& operator=(const WebKitPage&) = delete;

private:
    static void loadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static gboolean loadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self);
    static void scriptMessageReceived(WebKitUserContentManager*, JSCValue* value, gpointer self);
    static gboolean decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self);
    static gboolean scriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer self);
    void loadTimedOut();

    void cancelTimeOut();
    // Offers the page's script exactly the registered names.
    void replacePageScript();
    // Stamps posts in the isolated world, with the current body limit.
    void replaceStampScript();

    PageClient& m_client;
    foundation::GObjectHandle<WebKitUserContentManager> m_contentManager;
    GtkWidget* m_window = nullptr;
    // Whether the view is in an app's window (holding a reference of ours) instead of m_window.
    bool m_lent = false;
    WebKitWebView* m_view = nullptr;
    foundation::GObjectHandle<GCancellable> m_cancellable;
    std::set<std::string> m_handlerNames;
    UserScriptHandle m_pageScript;
    UserScriptHandle m_stampScript;
    std::size_t m_maximumBodySize = ScriptMessageLimits{}.maximumBodySize;
    std::unique_ptr<foundation::Timer> m_timeOut;
    bool m_failed = false;
    bool m_timedOut = false;
};

} // namespace web::engine
