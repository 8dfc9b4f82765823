#include "platform/graphics/backend/BackendLoader.h"

#include <cstdio>

namespace graphics::backend {

namespace {

std::expected<DrawingBackend*, foundation::ModuleError> openBackend() {
    auto module = foundation::Module::openBeside(reinterpret_cast<const void*>(&loadBackend), moduleFileName);
    if (!module)
        return std::unexpected(module.error());
    auto create = module->symbol<CreateBackendFunction>(createBackendSymbol);
    if (!create)
        return std::unexpected(create.error());
    DrawingBackend* backend = (*create)();
    if (!backend)
        return std::unexpected(foundation::ModuleError{module->path().string(), "the backend did not start"});
    // Canvases, recordings and layouts made by the backend may be held by
    // objects that outlive every static (and Pango keeps per-thread state), so
    // the module is never unmapped.
    std::move(*module).keepForProcess();
    return backend;
}

} // namespace

std::expected<DrawingBackend*, foundation::ModuleError> loadBackend() {
    static const auto backend = [] {
        auto opened = openBackend();
        if (!opened)
            std::fprintf(stderr, "graphics: no drawing backend: %s\n", opened.error().description().c_str());
        return opened;
    }();
    return backend;
}

DrawingBackend* drawingBackend() {
    auto backend = loadBackend();
    return backend ? *backend : nullptr;
}

std::string unavailableReason() {
    auto backend = loadBackend();
    return backend ? std::string() : "no drawing backend: " + backend.error().description();
}

} // namespace graphics::backend
