/*
 * Opens the drawing engine once through a function-local static, which runs once even when threads
 * race to call first, then asks its table for the backend on each call; drawingBackend() and
 * unavailableReason() turn the outcome into null or a worded reason.
 */
#include "platform/graphics/backend/BackendLoader.h"

#include "platform/graphics/cairo/EngineInterface.h"

namespace graphics::backend {

std::expected<DrawingBackend*, foundation::ModuleError> loadBackend() {
    static const foundation::Engine<DrawingEngineInterface> engine(
        reinterpret_cast<const void*>(&loadBackend), drawingEngineName, drawingEngineVersion);
    auto table = engine.interface();
    if (!table)
        return std::unexpected(table.error());
    return (*table)->backend();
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
