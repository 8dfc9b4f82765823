// A companion app's web view screen: a local page whose buttons post
// messages to two typed handlers. Prints what the handlers receive and writes
// the screen (bar, close button, page) as a PNG.
//
//   webview_example [out.png] [page address]
#include "GardenScreenshot.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>
#include <platform/foundation/formats/Json.h>
#include <platform/foundation/runloop/RunLoop.h>
#include <platform/ui/controller/NavigationController.h>
#include <platform/ui/window/Window.h>
#include <zelutils/webview/ZelDecodableJSMessageHandler.h>
#include <zelutils/webview/ZelJSHandlerProvider.h>
#include <zelutils/webview/ZelWebViewController.h>
#include <zelutils/webview/ZelWebViewRouter.h>

namespace garden {

// The names the page posts under.
enum class PageMessage { watered, noteAdded };

// Maps each message to the name the page posts it under. Any value other than watered yields
// "noteAdded".
std::string rawValue(PageMessage message) {
    return message == PageMessage::watered ? "watered" : "noteAdded";
}

// The body of a "watered" message. millilitres stays 0 when not set.
struct Watered {
    std::string plant;
    std::int64_t millilitres = 0;
};

struct NoteAdded {
    std::string plant;
    std::string text;
};

} // namespace garden

// Field table the JSON coding uses to fill Watered from the body's "plant" and "millilitres" keys.
template <> struct foundation::JsonCoding<garden::Watered> {
    static constexpr auto fields =
        std::tuple{foundation::JsonField{"plant", &garden::Watered::plant},
                   foundation::JsonField{"millilitres", &garden::Watered::millilitres}};
};

// Same for a note, from "plant" and "text".
template <> struct foundation::JsonCoding<garden::NoteAdded> {
    static constexpr auto fields = std::tuple{foundation::JsonField{"plant", &garden::NoteAdded::plant},
                                              foundation::JsonField{"text", &garden::NoteAdded::text}};
};

namespace garden {

using Clock = std::chrono::steady_clock;

// The app's handlers: one typed handler per message the page posts.
class GardenHandlers : public zel::ZelJSHandlerProvider {
public:
    // The start time comes from the top of main, so the first-message latency covers argument
    // parsing, window setup and page load.
    explicit GardenHandlers(Clock::time_point started)
        : m_started(started) {}

    // Counts the messages handled by both handlers; main polls it to know each click produced a
    // message.
    int received = 0;

    std::shared_ptr<zel::ZelJSMessageHandlerRegistry> registry() const override { return m_registry; }

    // Must run before the router module is built, as main does, so the registry already holds both
    // handlers. Each handler decodes its message's body into the struct and calls the lambda.
    void setupHandlers() override {
        m_registry->registerHandler(zel::ZelDecodableJSMessageHandler<PageMessage, Watered>::create(
            PageMessage::watered, [this](const Watered& watered) {
                // Counted before printing, so the latency line comes ahead of the first message.
                arrived();
                std::cout << "watered: " << watered.plant << ", " << watered.millilitres << " ml"
                          << std::endl;
            }));
        m_registry->registerHandler(zel::ZelDecodableJSMessageHandler<PageMessage, NoteAdded>::create(
            PageMessage::noteAdded, [this](const NoteAdded& note) {
                arrived();
                std::cout << "note for " << note.plant << ": " << note.text << std::endl;
            }));
    }

private:
    void arrived() {
        // The post-increment makes only the first call, with received still 0, print the latency.
        if (received++ == 0) {
            const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - m_started).count();
            std::cout << fmt::format("first script message after {:.0f} ms", elapsed) << std::endl;
        }
    }

    Clock::time_point m_started;
    std::shared_ptr<zel::ZelJSMessageHandlerRegistry> m_registry = zel::ZelJSMessageHandlerRegistry::create();
};

class PrintingDelegate : public zel::ZelWebViewPresenterDelegate {
public:
    // Prints one line per failure kind; the switch has no default.
    void didReceiveMessageFailed(zel::ZelWebViewConfigurationError error) override {
        switch (error) {
        case zel::ZelWebViewConfigurationError::handlerNotFound:
            std::cout << "no handler: handlerNotFound" << std::endl;
            break;
        case zel::ZelWebViewConfigurationError::messageNotFound:
            std::cout << "no handler: messageNotFound" << std::endl;
            break;
        case zel::ZelWebViewConfigurationError::addressNotAllowed:
            std::cout << "refused: addressNotAllowed" << std::endl;
            break;
        case zel::ZelWebViewConfigurationError::messageBodyTooLarge:
            std::cout << "refused: messageBodyTooLarge" << std::endl;
            break;
        }
    }
};

} // namespace garden

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    // Taken first, so the reported latency starts at program start.
    const auto started = garden::Clock::now();
    CLI::App app{"Shows a web view screen whose page posts to typed handlers and writes it to a PNG",
                 "webview_example"};
    std::filesystem::path output = "garden.png";
    std::string page = "file://" GARDEN_PAGE;
    app.add_option("output", output, "The PNG file to write")->capture_default_str();
    app.add_option("page", page, "The address of the page to show")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    auto& loop = foundation::RunLoop::main();

    // Exits before any window exists when the web engine can't be used.
    if (auto error = web::WebView::engineError()) {
        std::cerr << "webview_example: " << error->description() << std::endl;
        return 1;
    }

    auto handlers = std::make_shared<garden::GardenHandlers>(started);
    handlers->setupHandlers();
    auto delegate = std::make_shared<garden::PrintingDelegate>();

    // The app's window and home screen, which presents the web view screen.
    auto window = ui::Window::create(graphics::Rect{0, 0, 390, 700});
    auto home = ui::ViewController::create();
    window->setRootViewController(home);
    window->makeKeyAndVisible();
    // The guide ships beside the app: the screen may show files of that folder.
    const zel::ZelWebViewPolicy policy{.fileFolder = std::filesystem::path(GARDEN_PAGE).parent_path()};
    auto navigation = zel::ZelWebViewRouter::createModule("Garden guide", page, handlers, delegate, policy);
    // Presented without animation, so the navigation is in place before the layout pass that
    // follows.
    home->present(navigation, false);
    window->layoutIfNeeded();

    // The screen is the navigation's first controller, which gives access to its web view.
    auto screen = std::dynamic_pointer_cast<zel::ZelWebViewController>(navigation->viewControllers().front());
    const auto& webView = screen->webView();
    // runUntil spins the main loop until the check holds or 60 seconds pass. It returns false on
    // timeout, which ends the program with 1.
    if (!loop.runUntil([&] { return webView->url() && !webView->isLoading(); }, 60s)) {
        std::cerr << "webview_example: the page did not load" << std::endl;
        return 1;
    }

    // The user taps both buttons.
    for (const char* button : {"water", "note"}) {
        // Waiting for the count to rise past its value before the click ties each wait to that
        // button's message.
        const int before = handlers->received;
        // The script ends with the expression 0, so it evaluates to a number.
        webView->evaluateJavaScript(fmt::format("document.getElementById('{}').click(); 0", button));
        if (!loop.runUntil([&] { return handlers->received > before; }, 30s)) {
            std::cerr << "webview_example: no message for " << button << std::endl;
            return 1;
        }
    }

    std::optional<std::string> snapshotError;
    bool snapshotTaken = false;
    // The image itself is dropped; only its arrival and any error are kept before drawing the
    // window.
    webView->takeSnapshot([&](std::expected<graphics::Image, std::string> image) {
        snapshotTaken = true;
        if (!image)
            snapshotError = image.error();
    });
    // With a timeout snapshotError is still empty, so the message falls back to "timed out".
    if (!loop.runUntil([&] { return snapshotTaken; }, 30s) || snapshotError) {
        std::cerr << "webview_example: no snapshot: " << snapshotError.value_or("timed out") << std::endl;
        return 1;
    }
    // At scale 2 the 390 by 700 window becomes a 780 by 1400 pixel PNG.
    if (auto written = drawScreen(*window, 2).writePNG(output); !written) {
        std::cerr << "webview_example: " << written.error() << std::endl;
        return 1;
    }
    std::cout << "screen written to " << output.string() << std::endl;

    // The user closes the screen; once the app lets go of it, it is gone.
    screen->navigationItem()->leftBarButtonItem()->sendAction();
    // The wait result is ignored; the program goes on after at most 5 seconds either way.
    loop.runUntil([&] { return navigation->view()->superview() == nullptr; }, 5s);
    // Drops main's own references to the screen and the navigation.
    screen.reset();
    navigation.reset();
    return 0;
}
