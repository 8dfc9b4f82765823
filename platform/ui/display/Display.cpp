/*
 * Keeps one process-wide connection to the display engine: connect loads and starts the engine
 * once, installs a layer-change listener, and every later call reuses that outcome. Window
 * presenters add and remove themselves from a shared list, and each layer change asks every listed
 * presenter to redraw unless a DrawingScope is open. Changes made off the main thread reach the
 * presenters through the main queue, with at most one hop pending at a time.
 */
#include "platform/ui/display/Display.h"

#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/ui/display/DisplayConnection.h"
#include "platform/ui/display/WindowPresenter.h"
#include "platform/ui/gtk/EngineInterface.h"
#include "platform/ui/layer/LayerChanges.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace ui {

namespace {

// Shared by every caller through connection(); drawing counts open DrawingScopes, and only the
// flag is atomic because other threads test it.
struct Connection {
    engine::DisplayEngine* engine = nullptr;
    std::vector<WindowPresenter*> presenters;
    int drawing = 0;
    std::atomic<bool> changeFromOtherThreadPosted{false};
};

Connection& connection() {
    static Connection shared;
    return shared;
}

void changedOnMainThread() {
    Connection& shared = connection();
    // Redraw requests made while a DrawingScope is open are dropped, not queued.
    if (shared.drawing > 0)
        return;
    for (WindowPresenter* presenter : shared.presenters)
        presenter->setNeedsDisplay();
}

// Layers are also built on other threads (an image drawn off the main
// thread); their changes reach the screens through the main queue, once per
// burst.
void layerChanged() {
    if (foundation::RunLoop::isMainThread()) {
        changedOnMainThread();
        return;
    }
    // exchange lets only the first change of a burst post; the flag is cleared on the main thread
    // before notifying, so a later change posts again.
    if (!connection().changeFromOtherThreadPosted.exchange(true)) {
        foundation::DispatchQueue::main().async([] {
            connection().changeFromOtherThreadPosted = false;
            changedOnMainThread();
        });
    }
}

std::expected<engine::DisplayEngine*, std::string> open() {
    // The engine is loaded once per process; a load or start failure comes back as its
    // description, and a start failure is also logged.
    static const foundation::Engine<engine::DisplayEngineInterface> display(
        reinterpret_cast<const void*>(&Display::connect), engine::displayEngineName,
        engine::displayEngineVersion);
    auto table = display.interface();
    if (!table)
        return std::unexpected(table.error().description());
    auto started = (*table)->start();
    if (!started) {
        foundation::ModuleError error{display.name().fileName(), started.error()};
        foundation::logEngineFailure(error);
        return std::unexpected(error.description());
    }
    // The listener is installed only after the engine has started.
    LayerChanges::setListener(&layerChanged);
    return *started;
}

} // namespace

std::expected<void, std::string> Display::connect() {
    // The outcome of open is kept in a static, so a failure is not retried: each later call
    // returns the same error.
    static const auto connected = open();
    if (!connected)
        return std::unexpected(connected.error());
    connection().engine = *connected;
    return {};
}

bool Display::isConnected() {
    return connection().engine != nullptr;
}

engine::DisplayEngine* DisplayConnection::engine() {
    return connection().engine;
}

void DisplayConnection::add(WindowPresenter& presenter) {
    connection().presenters.push_back(&presenter);
}

void DisplayConnection::remove(WindowPresenter& presenter) {
    std::erase(connection().presenters, &presenter);
}

// Scopes may nest; redraw requests stay suppressed until the count is back to zero.
DisplayConnection::DrawingScope::DrawingScope() {
    ++connection().drawing;
}

DisplayConnection::DrawingScope::~DrawingScope() {
    --connection().drawing;
}

} // namespace ui
