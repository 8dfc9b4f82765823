/*
 * Wraps a WebKit web view, shown in an offscreen GTK window, and turns its signals into calls on a
 * PageClient. The constructor connects load, policy, dialog and script-message handlers with the
 * page as user data, and tags the view so `of` can find the page from a view; the destructor
 * cancels the time-out and pending calls, disconnects those handlers and clears the tag before it
 * tears the view down. The page owns two bridge scripts: a stamp script in the bridge's isolated
 * world that carries the body limit, and a page script built from the registered handler names.
 * Each is rebuilt when its input changes, and both are put back after the app's scripts are
 * cleared. Script evaluation and snapshots share one cancellable, so a result that arrives after
 * the page is gone is dropped without calling its completion.
 */
#include "platform/web/webkit/WebKitPage.h"

#include "platform/web/webkit/OffscreenWindow.h"
#include "platform/web/webkit/ScriptMessageBridge.h"
#include "platform/web/webkit/ScriptValueConversion.h"

#include <algorithm>
#include <cmath>

namespace web::engine {

namespace {

// What a finished asynchronous call hands back to its caller. Dropped without
// a call when the page has gone (its cancellable was cancelled).
template <typename Result> struct PendingCall { std::function<void(Result)> completion; };

// Only the cancellation error matches, and the page's destructor causes it by cancelling
// m_cancellable; callbacks use it to drop a completion without calling it.
bool wasCancelled(const GError* error) {
    return error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

// A null error, or one without a message, gives the fallback, so a failure text is never built
// from a null pointer.
std::string describe(const GError* error, const char* fallback) {
    return error && error->message ? error->message : fallback;
}

using DialogHandle =
    foundation::Handle<WebKitScriptDialog, webkit_script_dialog_unref, webkit_script_dialog_ref>;

// The constructor stores the page pointer on the view under this key, `of` reads it back and the
// destructor clears it, so a view whose page is gone yields no page.
constexpr const char* pageKey = "platform-web-page";

// A null request or a request without a URI both give an empty string.
std::string uriOf(WebKitURIRequest* request) {
    const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
    return uri ? uri : "";
}

// With a world name the script runs in that isolated world and is hidden from the page's own
// scripts; the two null lists mean no allow or block list, so it applies to every URL.
UserScriptHandle newUserScript(const std::string& source, WebKitUserContentInjectedFrames frames,
                               WebKitUserScriptInjectionTime time, const char* world = nullptr) {
    return UserScriptHandle{
        world ? webkit_user_script_new_for_world(source.c_str(), frames, time, world, nullptr, nullptr)
              : webkit_user_script_new(source.c_str(), frames, time, nullptr, nullptr)};
}

// A dialog the page waits on, answered at most once. An answer given while
// the engine's signal runs is the signal's result; otherwise the dialog is
// kept open (referenced) until the answer comes, and one never answered is
// dismissed when the last copy of its completion goes.
class PendingDialog {
public:
    // Holds no reference of its own: the dialog is valid only while the signal runs, unless wait()
    // has retained it.
    explicit PendingDialog(WebKitScriptDialog* dialog)
        : m_dialog(dialog) {}
    // Runs when the last copy of the client's completion goes. A dialog that was kept open but
    // never answered is closed here. One answered inside the signal was never retained and needs
    // nothing.
    ~PendingDialog() {
        if (m_waiting && !m_answered)
            webkit_script_dialog_close(m_dialog);
    }

    // Called when the signal returns without an answer.
    void wait() {
        // An answer given during pageRunScriptDialog is already the signal's result, so no
        // reference is taken.
        if (m_answered)
            return;
        // Being set also tells answer() and the destructor that they must close the dialog
        // themselves.
        m_waiting = DialogHandle::retain(m_dialog);
    }

    // A second answer is ignored, so a client that calls its completion twice changes nothing.
    void answer(const ScriptDialogAnswer& answer) {
        if (m_answered)
            return;
        m_answered = true;
        // An alert carries no value, so only confirm and prompt set anything. Before-unload never
        // gets here, because scriptDialog answers it itself.
        switch (webkit_script_dialog_get_dialog_type(m_dialog)) {
        case WEBKIT_SCRIPT_DIALOG_CONFIRM:
            webkit_script_dialog_confirm_set_confirmed(m_dialog, answer.confirmed);
            break;
        case WEBKIT_SCRIPT_DIALOG_PROMPT:
            // Without a text the prompt returns null.
            if (answer.text)
                webkit_script_dialog_prompt_set_text(m_dialog, answer.text->c_str());
            break;
        default:
            break;
        }
        // Only a dialog kept open past its signal is closed here; one answered inside the signal
        // ends when the signal returns.
        if (m_waiting)
            webkit_script_dialog_close(m_dialog);
    }

    PendingDialog(const PendingDialog&) = delete;
    PendingDialog& operator=(const PendingDialog&) = delete;

private:
    WebKitScriptDialog* m_dialog;
    bool m_answered = false;
    // The dialog kept open while the answer is awaited.
    DialogHandle m_waiting;
};

} // namespace

// The content manager has to exist first, because the view takes it as a construction property.
// The page tag is set before any handler can run, and the stamp script is installed before the
// first load.
WebKitPage::WebKitPage(PageClient& client)
    : m_client(client) {
    m_contentManager.reset(webkit_user_content_manager_new());
    m_view = WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", m_contentManager.get(), nullptr));
    m_cancellable.reset(g_cancellable_new());
    g_object_set_data(G_OBJECT(m_view), pageKey, this);
    g_signal_connect(m_view, "load-changed", G_CALLBACK(loadChanged), this);
    g_signal_connect(m_view, "load-failed", G_CALLBACK(loadFailed), this);
    g_signal_connect(m_view, "decide-policy", G_CALLBACK(decidePolicy), this);
    g_signal_connect(m_view, "script-dialog", G_CALLBACK(scriptDialog), this);

    // The detailed signal delivers only messages for this handler name. The handler is registered
    // in the bridge's world, so only scripts in that world can post to it.
    const std::string signal = std::string("script-message-received::") + ScriptMessageBridge::handlerName;
    g_signal_connect(m_contentManager.get(), signal.c_str(), G_CALLBACK(scriptMessageReceived), this);
    webkit_user_content_manager_register_script_message_handler(
        m_contentManager.get(), ScriptMessageBridge::handlerName, ScriptMessageBridge::worldName);
    replaceStampScript();
    m_window = newOffscreenWindow(GTK_WIDGET(m_view));
    // Gives the window a size at once; setSize clamps any smaller value to 1 as well.
    setSize(1, 1);
}

// The order matters. The timer goes first so loadTimedOut cannot run on a freed page. Cancelling
// next makes pending evaluate and snapshot callbacks see the cancellation and leave the page
// alone. Then the handlers and the tag are removed before the view is taken apart.
WebKitPage::~WebKitPage() {
    cancelTimeOut();
    g_cancellable_cancel(m_cancellable.get());
    g_signal_handlers_disconnect_by_data(m_view, this);
    g_signal_handlers_disconnect_by_data(m_contentManager.get(), this);
    g_object_set_data(G_OBJECT(m_view), pageKey, nullptr);
    webkit_user_content_manager_unregister_script_message_handler(
        m_contentManager.get(), ScriptMessageBridge::handlerName, ScriptMessageBridge::worldName);
    m_pageScript.reset();
    m_stampScript.reset();
    // Left alone, WebKit keeps a closed view's web content process around for
    // a while in case it is wanted again; this page is gone for good, and so is its process.
    webkit_web_view_terminate_web_process(m_view);
    // A lent view stays in the app's window, which holds it, until that lets it go.
    if (m_lent)
        g_object_unref(m_view);
    // Destroying the window releases the view it holds; a lent view lost our extra reference just
    // above.
    gtk_window_destroy(GTK_WINDOW(m_window));
}

// App scripts always run in the page's own world. Every injection time other than atDocumentStart
// maps to document end.
void WebKitPage::addUserScript(const UserScript& script) {
    const UserScriptHandle userScript{
        webkit_user_script_new(script.source.c_str(),
                               script.forMainFrameOnly ? WEBKIT_USER_CONTENT_INJECT_TOP_FRAME
                                                       : WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                               script.injectionTime == UserScript::InjectionTime::atDocumentStart
                                   ? WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START
                                   : WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END,
                               nullptr, nullptr)};
    webkit_user_content_manager_add_script(m_contentManager.get(), userScript.get());
}

// Returns null for a null view or for a view that never got the tag.
WebKitPage* WebKitPage::of(WebKitWebView* view) {
    return view ? static_cast<WebKitPage*>(g_object_get_data(G_OBJECT(view), pageKey)) : nullptr;
}

// The bridge's own scripts stay: only the app's go.
void WebKitPage::removeAllUserScripts() {
    // Removing all scripts takes away the bridge's stamp and page scripts as well, so the stamp
    // script is rebuilt and the page script is added again unchanged.
    webkit_user_content_manager_remove_all_scripts(m_contentManager.get());
    replaceStampScript();
    if (m_pageScript)
        webkit_user_content_manager_add_script(m_contentManager.get(), m_pageScript.get());
}

// An empty name or a duplicate returns false and leaves the scripts alone; a new name rebuilds the
// page script.
bool WebKitPage::registerScriptMessageHandler(const std::string& name) {
    if (name.empty() || !m_handlerNames.insert(name).second)
        return false;
    replacePageScript();
    return true;
}

// Erasing an unknown name changes nothing and rebuilds nothing.
void WebKitPage::unregisterScriptMessageHandler(const std::string& name) {
    if (m_handlerNames.erase(name) > 0)
        replacePageScript();
}

// Takes effect from the next document on, as the engine's own handlers do.
void WebKitPage::replacePageScript() {
    // The old script is removed before the new one is added, so a document never gets two copies.
    if (m_pageScript) {
        webkit_user_content_manager_remove_script(m_contentManager.get(), m_pageScript.get());
        m_pageScript.reset();
    }
    // With no registered names, no page script is installed at all.
    if (m_handlerNames.empty())
        return;
    m_pageScript =
        newUserScript(ScriptMessageBridge::pageScript(m_handlerNames), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START);
    webkit_user_content_manager_add_script(m_contentManager.get(), m_pageScript.get());
}

void WebKitPage::setMaximumScriptMessageBodySize(std::size_t bytes) {
    m_maximumBodySize = bytes;
    // The limit is written into the stamp script's source, so the script is rebuilt to carry the
    // new value.
    replaceStampScript();
}

void WebKitPage::replaceStampScript() {
    if (m_stampScript)
        webkit_user_content_manager_remove_script(m_contentManager.get(), m_stampScript.get());
    m_stampScript = newUserScript(
        ScriptMessageBridge::isolatedScript(m_maximumBodySize), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, ScriptMessageBridge::worldName);
    webkit_user_content_manager_add_script(m_contentManager.get(), m_stampScript.get());
}

// Posts that readPost rejects are dropped without telling the client, and so are posts naming a
// handler that is not registered, for example one posted by a document loaded before its handler
// was unregistered.
void WebKitPage::scriptMessageReceived(WebKitUserContentManager*, JSCValue* value, gpointer data) {
    auto* page = static_cast<WebKitPage*>(data);
    auto post = ScriptMessageBridge::readPost(value);
    if (!post || !page->m_handlerNames.contains(post->name))
        return;
    // An empty body is reported as no body, which is not the same as an empty text.
    if (post->bodyLength == 0) {
        page->m_client.pageDidReceiveScriptMessage(post->name, post->frame, std::nullopt);
        return;
    }
    // A UTF-16 unit is at least one byte of UTF-8: a body refused on its
    // length is never converted.
    if (post->bodyLength > page->m_maximumBodySize) {
        page->m_client.pageDidRefuseScriptMessage(post->name, post->frame);
        return;
    }
    // The text is measured again in UTF-8 bytes. With a limit of 10, a body of 6 UTF-16 units that
    // are each three bytes in UTF-8 passes the first check (6 ≤ 10) but measures 18 bytes here, so
    // it is refused.
    const foundation::GLibText json{jsc_value_to_string(post->body.get())};
    // A conversion that gives no text counts as empty; it passes the check and is delivered as an
    // empty text.
    const std::string_view text = json ? std::string_view(json.get()) : std::string_view();
    if (text.size() > page->m_maximumBodySize)
        page->m_client.pageDidRefuseScriptMessage(post->name, post->frame);
    else
        page->m_client.pageDidReceiveScriptMessage(post->name, post->frame, text);
}

// For a response the client gets the URI, the MIME type, whether WebKit can show that type and
// whether it is the main frame's main resource. For a navigation or new-window action it gets the
// request URI, whether a new window was asked for and whether a user gesture caused it.
gboolean WebKitPage::decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                  WebKitPolicyDecisionType type, gpointer data) {
    auto* page = static_cast<WebKitPage*>(data);
    NavigationPolicy policy = NavigationPolicy::allow;
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        auto* responseDecision = WEBKIT_RESPONSE_POLICY_DECISION(decision);
        WebKitURIResponse* response = webkit_response_policy_decision_get_response(responseDecision);
        const char* mimeType = webkit_uri_response_get_mime_type(response);
        const char* uri = webkit_uri_response_get_uri(response);
        policy = page->m_client.pageDecidePolicy(NavigationResponse{
            uri ? uri : "", mimeType ? mimeType : "",
            static_cast<bool>(webkit_response_policy_decision_is_mime_type_supported(responseDecision)),
            static_cast<bool>(
                webkit_response_policy_decision_is_main_frame_main_resource(responseDecision))});
    } else {
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        policy = page->m_client.pageDecidePolicy(
            NavigationAction{uriOf(webkit_navigation_action_get_request(action)),
                             type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION,
                             static_cast<bool>(webkit_navigation_action_is_user_gesture(action))});
    }
    // Returning TRUE after ignoring stops WebKit from applying its own default decision.
    if (policy == NavigationPolicy::cancel) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    // Allowed: the engine goes on as it would (a response it cannot show
    // becomes a download, which decideDownloadDestination decides).
    return FALSE;
}

// A missing or relative destination cancels the download: "file.zip" is cancelled, while
// "/tmp/file.zip" is used.
void WebKitPage::decideDownloadDestination(WebKitDownload* download, const char* suggestedFilename) {
    auto destination = m_client.pageDownloadDestination(DownloadRequest{
        uriOf(webkit_download_get_request(download)), suggestedFilename ? suggestedFilename : ""});
    if (!destination || !destination->is_absolute()) {
        webkit_download_cancel(download);
        return;
    }
    webkit_download_set_destination(download, destination->c_str());
}

gboolean WebKitPage::scriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer data) {
    auto* page = static_cast<WebKitPage*>(data);
    const auto type = webkit_script_dialog_get_dialog_type(dialog);
    // Before-unload is always confirmed without asking the client, so navigating away is never
    // held up by the page.
    if (type == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM) {
        // Leaving the page is the app's call, not the page's.
        webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
        return TRUE;
    }
    const char* message = webkit_script_dialog_get_message(dialog);
    const char* defaultText =
        type == WEBKIT_SCRIPT_DIALOG_PROMPT ? webkit_script_dialog_prompt_get_default_text(dialog) : nullptr;
    // Any type other than confirm or prompt is reported as an alert.
    const ScriptDialog::Kind kind = type == WEBKIT_SCRIPT_DIALOG_CONFIRM  ? ScriptDialog::Kind::confirm
                                    : type == WEBKIT_SCRIPT_DIALOG_PROMPT ? ScriptDialog::Kind::prompt
                                                                          : ScriptDialog::Kind::alert;
    // Shared so that the client can copy and keep the completion; the dialog state lives until the
    // last copy goes.
    auto pending = std::make_shared<PendingDialog>(dialog);
    page->m_client.pageRunScriptDialog(
        ScriptDialog{kind, message ? message : "", defaultText ? defaultText : ""},
        [pending](ScriptDialogAnswer answer) { pending->answer(answer); });
    // Called only after the client returns: an answer given synchronously has already been
    // applied, and then nothing is retained.
    pending->wait();
    // TRUE tells WebKit the dialog is handled, so it shows no dialog of its own.
    return TRUE;
}

// A new load drops any earlier time-out and its flag, so a time-out from the previous load cannot
// be reported for this one.
void WebKitPage::load(const std::string& url, double timeoutSeconds, bool ignoreLocalCache) {
    cancelTimeOut();
    m_timedOut = false;
    const foundation::GObjectHandle<WebKitURIRequest> request{webkit_uri_request_new(url.c_str())};
    // The header is replaced only when the request has HTTP headers; if it has none, the flag has
    // no effect.
    if (ignoreLocalCache) {
        SoupMessageHeaders* headers = webkit_uri_request_get_http_headers(request.get());
        if (headers)
            soup_message_headers_replace(headers, "Cache-Control", "no-cache");
    }
    webkit_web_view_load_request(m_view, request.get());
    // WebKit has no per-request time-out: a load still running when it ends is stopped.
    if (timeoutSeconds > 0 && std::isfinite(timeoutSeconds))
        m_timeOut = foundation::Timer::scheduled(foundation::Timer::interval(timeoutSeconds),
                                                 [this] { loadTimedOut(); });
}

// The timer is dropped first because it has fired. If the load has already ended, nothing is
// stopped and no time-out is recorded.
void WebKitPage::loadTimedOut() {
    m_timeOut.reset();
    if (webkit_web_view_is_loading(m_view)) {
        // Set before stopping, so that loadFailed, if stopping ends the load with a failure,
        // reports a time-out instead of the engine's error.
        m_timedOut = true;
        webkit_web_view_stop_loading(m_view);
    }
}

void WebKitPage::cancelTimeOut() {
    m_timeOut.reset();
}

// An empty base URL is passed as null rather than as an empty string.
void WebKitPage::loadHTMLString(const std::string& html, const std::string& baseUrl) {
    cancelTimeOut();
    webkit_web_view_load_html(m_view, html.c_str(), baseUrl.empty() ? nullptr : baseUrl.c_str());
}

void WebKitPage::stopLoading() {
    webkit_web_view_stop_loading(m_view);
}

bool WebKitPage::isLoading() const {
    return webkit_web_view_is_loading(m_view);
}

std::string WebKitPage::url() const {
    const char* uri = webkit_web_view_get_uri(m_view);
    return uri ? uri : "";
}

// A start clears the failure flag. A finish cancels the time-out and reports success only if
// load-failed did not fire since the start. Other load events are ignored.
void WebKitPage::loadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    auto* page = static_cast<WebKitPage*>(data);
    if (event == WEBKIT_LOAD_STARTED) {
        page->m_failed = false;
        return;
    }
    if (event != WEBKIT_LOAD_FINISHED)
        return;
    page->cancelTimeOut();
    if (!page->m_failed)
        page->m_client.pageDidFinishNavigation();
}

// Sets m_failed so that the finish event that follows a failure is not reported as success.
// m_timedOut is cleared after use, so a later, unrelated failure is not called a time-out.
gboolean WebKitPage::loadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer data) {
    auto* page = static_cast<WebKitPage*>(data);
    page->m_failed = true;
    page->cancelTimeOut();
    const std::string reason = page->m_timedOut
                                   ? std::string("The request timed out.")
                                   : std::string(error && error->message ? error->message : "load failed");
    page->m_timedOut = false;
    page->m_client.pageDidFailNavigation(reason);
    // Let WebKit show its own error page.
    return FALSE;
}

// The completion lives on the heap until the callback takes it into a unique_ptr, which frees it
// on every path, cancellation included. A value without a script form, such as undefined, arrives
// as a success with no value.
void WebKitPage::evaluateJavaScript(const std::string& script, std::function<void(ScriptResult)> completion) {
    auto* call = new PendingCall<ScriptResult>{std::move(completion)};
    webkit_web_view_evaluate_javascript(
        m_view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, m_cancellable.get(),
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<PendingCall<ScriptResult>> call(static_cast<PendingCall<ScriptResult>*>(data));
            GError* rawError = nullptr;
            const foundation::GObjectHandle<JSCValue> value{
                webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &rawError)};
            const foundation::GLibErrorHandle error{rawError};
            if (wasCancelled(error.get()))
                return;
            if (!value) {
                call->completion(std::unexpected(describe(error.get(), "the script failed")));
                return;
            }
            call->completion(toScriptValue(value.get()));
        },
        call);
}

namespace {

// The texture's pixels, downloaded in the front's layout (which is GDK's
// download format, Cairo's ARGB32).
Snapshot toSnapshot(GdkTexture* texture) {
    // Four bytes per pixel with tightly packed rows: an 800×600 texture gives 3200-byte rows and
    // 1,920,000 bytes in all.
    Snapshot snapshot{gdk_texture_get_width(texture), gdk_texture_get_height(texture), {}};
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(snapshot.width);
    snapshot.pixels.resize(rowBytes * static_cast<std::size_t>(snapshot.height));
    gdk_texture_download(texture, snapshot.pixels.data(), rowBytes);
    return snapshot;
}

} // namespace

// Only the visible region is captured; the completion is handled the same way as in
// evaluateJavaScript.
void WebKitPage::takeSnapshot(std::function<void(SnapshotResult)> completion) {
    auto* call = new PendingCall<SnapshotResult>{std::move(completion)};
    webkit_web_view_get_snapshot(
        m_view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, m_cancellable.get(),
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<PendingCall<SnapshotResult>> call(
                static_cast<PendingCall<SnapshotResult>*>(data));
            GError* rawError = nullptr;
            const foundation::GObjectHandle<GdkTexture> texture{
                webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &rawError)};
            const foundation::GLibErrorHandle error{rawError};
            if (wasCancelled(error.get()))
                return;
            if (!texture) {
                call->completion(std::unexpected(describe(error.get(), "no snapshot")));
                return;
            }
            call->completion(toSnapshot(texture.get()));
        },
        call);
}

// The reference is taken before the view is removed from the window, because the window held the
// other one. Later calls return the same view and take no more references.
void* WebKitPage::lendWidget() {
    if (!m_lent) {
        g_object_ref(m_view);
        gtk_window_set_child(GTK_WINDOW(m_window), nullptr);
        gtk_widget_set_visible(m_window, FALSE);
        m_lent = true;
    }
    return m_view;
}

// Does nothing until the app's container has let the view go (it has no parent). Then the window
// takes the view back and our extra reference is dropped.
void WebKitPage::takeWidgetBack() {
    if (!m_lent || gtk_widget_get_parent(GTK_WIDGET(m_view)))
        return;
    gtk_window_set_child(GTK_WINDOW(m_window), GTK_WIDGET(m_view));
    g_object_unref(m_view);
    m_lent = false;
    gtk_widget_set_visible(m_window, TRUE);
}

// Sizes are clamped to at least 1, so 0 by -5 becomes 1 by 1.
void WebKitPage::setSize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    gtk_widget_set_size_request(GTK_WIDGET(m_view), width, height);
    // A size request only ever grows a window; its default size brings it back down.
    gtk_window_set_default_size(GTK_WINDOW(m_window), width, height);
}

} // namespace web::engine
