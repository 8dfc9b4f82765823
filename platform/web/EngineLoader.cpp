#include "platform/web/EngineLoader.h"

namespace web {

namespace {

std::expected<engine::Engine*, foundation::ModuleError> openEngine() {
    auto module =
        foundation::Module::openBeside(reinterpret_cast<const void*>(&sharedEngine), engine::moduleFileName);
    if (!module)
        return std::unexpected(module.error());
    auto create = module->symbol<engine::CreateEngineFunction>(engine::createEngineSymbol);
    if (!create)
        return std::unexpected(create.error());
    auto created = (*create)();
    // The engine's libraries are never unloaded: GTK and WebKit keep threads,
    // types and exit handlers that must outlive every caller, also when the
    // engine could not start.
    const auto path = module->path().string();
    std::move(*module).keepForProcess();
    if (!created)
        return std::unexpected(foundation::ModuleError{path, created.error()});
    return *created;
}

} // namespace

std::expected<engine::Engine*, foundation::ModuleError> sharedEngine() {
    static const auto engine = openEngine();
    return engine;
}

} // namespace web
