#pragma once

#include "platform/web/Engine.h"

#include <map>
#include <webkit2/webkit2.h>

namespace web::engine {

// A WebKitWebView in an offscreen window, driven by the GLib main context the
// run loop iterates. Script message handlers are registered by name on its
// user content manager; each name's signal is connected on its own so the
// message can be handed on with its name.
class WebKitPage final : public Page {
public:
    explicit WebKitPage(PageClient& client);
    ~WebKitPage() override;

    void addUserScript(const UserScript& script) override;
    void removeAllUserScripts() override;
    bool registerScriptMessageHandler(const std::string& name) override;
    void unregisterScriptMessageHandler(const std::string& name) override;

    void load(const std::string& url, double timeoutSeconds, bool ignoreLocalCache) override;
    void loadHTMLString(const std::string& html, const std::string& baseUrl) override;
    void stopLoading() override;
    bool isLoading() const override;
    std::string url() const override;

    void evaluateJavaScript(const std::string& script, std::function<void(ScriptResult)> completion) override;
    void takeSnapshot(std::function<void(SnapshotResult)> completion) override;

    void setSize(int width, int height) override;

    WebKitPage(const WebKitPage&) = delete;
    WebKitPage& operator=(const WebKitPage&) = delete;

private:
    struct HandlerBinding;

    static void loadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static gboolean loadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self);
    static void scriptMessageReceived(WebKitUserContentManager*, WebKitJavascriptResult* result,
                                      gpointer binding);
    static gboolean loadTimedOut(gpointer self);

    void cancelTimeOut();

    PageClient& m_client;
    WebKitUserContentManager* m_contentManager = nullptr;
    GtkWidget* m_window = nullptr;
    WebKitWebView* m_view = nullptr;
    GCancellable* m_cancellable = nullptr;
    std::map<std::string, gulong> m_handlerSignals;
    guint m_timeOutSource = 0;
    bool m_failed = false;
    bool m_timedOut = false;
};

} // namespace web::engine
