#include "platform/web/Engine.h"
#include "platform/web/webkit/WebKitPage.h"

#include <gtk/gtk.h>

namespace web::engine {

namespace {

class WebKitEngine final : public Engine {
public:
    std::unique_ptr<Page> createPage(PageClient& client) override {
        return std::make_unique<WebKitPage>(client);
    }
};

} // namespace

} // namespace web::engine

// GTK is started once, on the main thread, with the process's display; the
// engine then lives as long as the process (the module is never closed).
extern "C" __attribute__((visibility("default"))) std::expected<web::engine::Engine*, std::string>
platform_web_create_engine() {
    if (!gtk_init_check(nullptr, nullptr))
        return std::unexpected(std::string("GTK cannot open a display (is DISPLAY set?)"));
    static web::engine::WebKitEngine engine;
    return &engine;
}
