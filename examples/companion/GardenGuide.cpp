/*
 * Opens a local HTML guide in a ZelWebView module presented over the home screen and takes two
 * kinds of JSON messages from it. A message posted under one of GuideMessage's names is decoded
 * into Watered or NoteAdded through the JsonCoding field tables. Its typed handler then counts it,
 * prints it and shows a HUD, while a message that fails goes to PrintingDelegate, which prints the
 * kind of failure. After presenting, a 100 ms timer polls until the page has a URL and has stopped
 * loading, then asks for one snapshot. m_snapshots counts the snapshots that arrive.
 */
#include "GardenGuide.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <platform/foundation/formats/Json.h>
#include <zelutils/hud/ProgressHUD.h>
#include <zelutils/webview/ZelDecodableJSMessageHandler.h>
#include <zelutils/webview/ZelWebViewRouter.h>

namespace companion {

// The names the page posts under.
enum class GuideMessage { watered, noteAdded };

// These strings must match the names the page posts under; any value other than watered maps to
// "noteAdded".
std::string rawValue(GuideMessage message) {
    return message == GuideMessage::watered ? "watered" : "noteAdded";
}

struct Watered {
    std::string plant;
    std::int64_t millilitres = 0;
};

struct NoteAdded {
    std::string plant;
    std::string text;
};

} // namespace companion

// The table pairs each JSON key the page sends with the member it fills.
template <> struct foundation::JsonCoding<companion::Watered> {
    static constexpr auto fields =
        std::tuple{foundation::JsonField{"plant", &companion::Watered::plant},
                   foundation::JsonField{"millilitres", &companion::Watered::millilitres}};
};

template <> struct foundation::JsonCoding<companion::NoteAdded> {
    static constexpr auto fields = std::tuple{foundation::JsonField{"plant", &companion::NoteAdded::plant},
                                              foundation::JsonField{"text", &companion::NoteAdded::text}};
};

namespace companion {

namespace {

// One typed handler per message the page posts.
class GuideHandlers : public zel::ZelJSHandlerProvider {
public:
    // Incremented by both handlers on each decoded message; messagesReceived reads it.
    int received = 0;

    std::shared_ptr<zel::ZelJSMessageHandlerRegistry> registry() const override { return m_registry; }

    void setupHandlers() override {
        m_registry->registerHandler(zel::ZelDecodableJSMessageHandler<GuideMessage, Watered>::create(
            GuideMessage::watered, [this](const Watered& watered) {
                ++received;
                std::cout << "watered: " << watered.plant << ", " << watered.millilitres << " ml"
                          << std::endl;
                zel::ProgressHUD::showSucceed(watered.plant + " watered", true, std::nullopt);
            }));
        m_registry->registerHandler(zel::ZelDecodableJSMessageHandler<GuideMessage, NoteAdded>::create(
            GuideMessage::noteAdded, [this](const NoteAdded& note) {
                ++received;
                std::cout << "note for " << note.plant << ": " << note.text << std::endl;
                zel::ProgressHUD::showAdded("Note added", true, std::nullopt);
            }));
    }

private:
    std::shared_ptr<zel::ZelJSMessageHandlerRegistry> m_registry = zel::ZelJSMessageHandlerRegistry::create();
};

class PrintingDelegate : public zel::ZelWebViewPresenterDelegate {
public:
    void didReceiveMessageFailed(zel::ZelWebViewConfigurationError error) override {
        // Each failure is only printed; nothing is counted in `received`.
        switch (error) {
        case zel::ZelWebViewConfigurationError::handlerNotFound:
            std::cout << "guide: no handler for a message" << std::endl;
            break;
        case zel::ZelWebViewConfigurationError::messageNotFound:
            std::cout << "guide: a message without a name" << std::endl;
            break;
        case zel::ZelWebViewConfigurationError::addressNotAllowed:
            std::cout << "guide: a message from an address not allowed" << std::endl;
            break;
        case zel::ZelWebViewConfigurationError::messageBodyTooLarge:
            std::cout << "guide: a message too large" << std::endl;
            break;
        }
    }
};

} // namespace

GardenGuide::GardenGuide(std::filesystem::path folder)
    : m_folder(std::move(folder))
    , m_handlers(std::make_shared<GuideHandlers>())
    , m_delegate(std::make_shared<PrintingDelegate>()) {
    // The handlers are registered before any module exists, so they are in place for the page's
    // first message.
    m_handlers->setupHandlers();
}

GardenGuide::~GardenGuide() = default;

int GardenGuide::messagesReceived() const {
    // The constructor puts a GuideHandlers in m_handlers, so the downcast matches the object it
    // points to.
    return static_cast<const GuideHandlers&>(*m_handlers).received;
}

void GardenGuide::open(ui::ViewController& home) {
    // The screen may show the files of the guide's own folder, and no others.
    const zel::ZelWebViewPolicy policy{.fileFolder = m_folder};
    auto module = zel::ZelWebViewRouter::createModule(
        "Fern guide", "file://" + (m_folder / "guide.html").string(), m_handlers, m_delegate, policy);
    m_module = module;
    // If the module's first controller is not a ZelWebViewController, m_screen stays empty and the
    // load watch stops on its first tick.
    auto screen = std::dynamic_pointer_cast<zel::ZelWebViewController>(module->viewControllers().front());
    m_screen = screen;
    // The snapshot count restarts each time the guide is opened.
    m_snapshots = 0;
    home.present(module, true);
    module->view()->layoutIfNeeded();
    watchLoading();
}

void GardenGuide::watchLoading() {
    // A repeating 100 ms timer that keeps firing until it resets itself.
    m_loadWatch = foundation::Timer::scheduled(
        std::chrono::milliseconds(100),
        [this] {
            auto screen = m_screen.lock();
            // Once the screen is gone, polling stops and no snapshot is taken.
            if (!screen) {
                m_loadWatch.reset();
                return;
            }
            const auto& webView = screen->webView();
            // Both conditions are needed: before navigation starts, the URL is still empty and
            // isLoading is already false, so checking isLoading alone would fire too early.
            if (webView->url() && !webView->isLoading()) {
                m_loadWatch.reset();
                refreshSnapshot();
            }
        },
        true);
}

void GardenGuide::refreshSnapshot() {
    auto screen = m_screen.lock();
    if (!screen)
        return;
    // The weak copy of m_alive lets a late snapshot callback see that this object was destroyed
    // and return without touching it.
    std::weak_ptr<bool> alive = m_alive;
    screen->webView()->takeSnapshot([this, alive](std::expected<graphics::Image, std::string> image) {
        if (alive.expired())
            return;
        // A failed snapshot is printed to standard error and leaves the count unchanged.
        if (!image) {
            std::cerr << "guide: no snapshot of the page: " << image.error() << std::endl;
            return;
        }
        ++m_snapshots;
    });
}

} // namespace companion
