#include "platform/gtk/GtkStart.h"
#include "platform/web/webkit/EngineInterface.h"
#include "platform/web/webkit/WebKitPage.h"

namespace web::engine {

namespace {

// Downloads belong to the process's network session, not to a view: each one
// goes to the page that started it, and one without a page is cancelled.
gboolean decideDestination(WebKitDownload* download, gchar* suggestedFilename, gpointer) {
    if (auto* page = WebKitPage::of(webkit_download_get_web_view(download)))
        page->decideDownloadDestination(download, suggestedFilename);
    else
        webkit_download_cancel(download);
    return TRUE;
}

void downloadStarted(WebKitNetworkSession*, WebKitDownload* download, gpointer) {
    g_signal_connect(download, "decide-destination", G_CALLBACK(decideDestination), nullptr);
}

class WebKitEngine final : public Engine {
public:
    WebKitEngine() {
        g_signal_connect(webkit_network_session_get_default(), "download-started",
                         G_CALLBACK(downloadStarted), nullptr);
    }

    std::unique_ptr<Page> createPage(PageClient& client) override {
        return std::make_unique<WebKitPage>(client);
    }
};

// GTK is started once, on the main thread, with the process's display; the
// engine then lives as long as the process (the module is never closed).
std::expected<Engine*, std::string> start() {
    if (auto started = gtk::start(); !started)
        return std::unexpected(started.error());
    static WebKitEngine engine;
    return &engine;
}

const BrowserEngineInterface table{{browserEngineVersion, sizeof(BrowserEngineInterface)}, start};

} // namespace

} // namespace web::engine

extern "C" __attribute__((visibility("default"))) const web::engine::BrowserEngineInterface*
web_engine_webkit() {
    return &web::engine::table;
}
