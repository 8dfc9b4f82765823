#pragma once

// The interface between the web view (platform_web) and the browser engine,
// which the web view opens on first use (its table is in
// platform/web/webkit/EngineInterface.h). Both sides are built by the same
// compiler from these headers; the engine includes nothing else of
// platform_web and links none of it.

#include "platform/web/FrameInfo.h"
#include "platform/web/NavigationAction.h"
#include "platform/web/ScriptDialog.h"
#include "platform/web/ScriptMessage.h"
#include "platform/web/UserScript.h"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web::engine {

// What a page tells its owner. Called on the main thread, from the GLib main
// context the run loop iterates.
class PageClient {
public:
    virtual ~PageClient() = default;

    // A message with its body's JSON text (none for undefined), valid for
    // the call only and within the page's body size limit.
    virtual void pageDidReceiveScriptMessage(const std::string& name, const FrameInfo& frame,
                                             std::optional<std::string_view> bodyJson) = 0;
    // A message whose body was over the page's size limit, not converted.
    virtual void pageDidRefuseScriptMessage(const std::string& name, const FrameInfo& frame) = 0;
    virtual NavigationPolicy pageDecidePolicy(const NavigationAction& action) = 0;
    virtual NavigationPolicy pageDecidePolicy(const NavigationResponse& response) = 0;
    // Where the download goes; none cancels it before anything is written.
    virtual std::optional<std::filesystem::path> pageDownloadDestination(const DownloadRequest& request) = 0;
    // The page's script waits until `answer` is called (once).
    virtual void pageRunScriptDialog(const ScriptDialog& dialog,
                                     std::function<void(ScriptDialogAnswer)> answer) = 0;
    virtual void pageDidFinishNavigation() = 0;
    virtual void pageDidFailNavigation(const std::string& reason) = 0;
};

// The visible page's pixels: 32-bit words (alpha in the top byte, then red,
// green, blue), premultiplied, rows packed: the layout of graphics::PixelBuffer.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// One browser view of the engine, drawn off screen. Destroying it destroys
// the engine's view and ends its web content process; completions still
// pending are dropped.
class Page {
public:
    using ScriptResult = std::expected<std::optional<ScriptValue>, std::string>;
    // The visible page, or the reason there is none.
    using SnapshotResult = std::expected<Snapshot, std::string>;

    virtual ~Page() = default;

    virtual void addUserScript(const UserScript& script) = 0;
    virtual void removeAllUserScripts() = 0;
    // False when a handler is registered under the name already.
    // Messages carry the frame and origin of the script that posted them.
    virtual bool registerScriptMessageHandler(const std::string& name) = 0;
    virtual void unregisterScriptMessageHandler(const std::string& name) = 0;
    // Bodies with longer JSON texts are refused without being converted.
    virtual void setMaximumScriptMessageBodySize(std::size_t bytes) = 0;

    virtual void load(const std::string& url, double timeoutSeconds, bool ignoreLocalCache) = 0;
    virtual void loadHTMLString(const std::string& html, const std::string& baseUrl) = 0;
    virtual void stopLoading() = 0;
    virtual bool isLoading() const = 0;
    virtual std::string url() const = 0;

    virtual void evaluateJavaScript(const std::string& script,
                                    std::function<void(ScriptResult)> completion) = 0;
    virtual void takeSnapshot(std::function<void(SnapshotResult)> completion) = 0;

    // The size of the page's viewport in points.
    virtual void setSize(int width, int height) = 0;

    // The page's toolkit widget (a GtkWidget*), taken out of the page's own
    // hidden window so that an app's window on a display can show it live,
    // with input going to the page. Snapshots go on working.
    virtual void* lendWidget() = 0;
    // Back into the page's own window, once the app's window has let it go.
    virtual void takeWidgetBack() = 0;
};

// The engine: one per process, for the life of the process.
class Engine {
public:
    virtual ~Engine() = default;

    virtual std::unique_ptr<Page> createPage(PageClient& client) = 0;
};

} // namespace web::engine
