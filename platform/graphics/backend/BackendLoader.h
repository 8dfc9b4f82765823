#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/modules/Module.h"
#include "platform/graphics/backend/DrawingBackend.h"

#include <expected>

namespace graphics::backend {

// The drawing backend of the process: its engine opened beside this library
// the first time anything asks, once per process and from any thread. When it
// cannot be used, the process logs why once (foundation::Engine) and every
// later call gets the same answer.
PLATFORM_API std::expected<DrawingBackend*, foundation::ModuleError> loadBackend();

// The backend, or null when it cannot be loaded.
PLATFORM_API DrawingBackend* drawingBackend();

// Why there is no backend, worded for an error value ("" when there is one).
PLATFORM_API std::string unavailableReason();

} // namespace graphics::backend
