#include "platform/web/EngineLoader.h"

#include "platform/web/webkit/EngineInterface.h"

namespace web {

namespace {

std::expected<engine::Engine*, foundation::ModuleError> startEngine() {
    static const foundation::Engine<engine::BrowserEngineInterface> browser(
        reinterpret_cast<const void*>(&sharedEngine), engine::browserEngineName,
        engine::browserEngineVersion);
    auto table = browser.interface();
    if (!table)
        return std::unexpected(table.error());
    auto started = (*table)->start();
    if (!started) {
        // The engine's libraries stay mapped all the same: GTK and WebKit keep
        // threads, types and exit handlers that must outlive every caller.
        foundation::ModuleError error{browser.name().fileName(), started.error()};
        foundation::logEngineFailure(error);
        return std::unexpected(std::move(error));
    }
    return *started;
}

} // namespace

std::expected<engine::Engine*, foundation::ModuleError> sharedEngine() {
    static const auto engine = startEngine();
    return engine;
}

} // namespace web
