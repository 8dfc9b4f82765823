#pragma once

// The drawing backend's engine table (libgraphics_engine_cairo.so, entry point
// graphics_engine_cairo): Cairo, Pango and librsvg behind DrawingBackend.

#include "platform/foundation/modules/Engine.h"
#include "platform/graphics/backend/DrawingBackend.h"

namespace graphics::backend {

struct DrawingEngineInterface {
    foundation::EngineTableHeader header;
    // The process's one backend, made on the first call and never destroyed
    // (objects it made may be released during exit).
    DrawingBackend* (*backend)();
};

inline constexpr std::uint32_t drawingEngineVersion = 2;
inline constexpr foundation::EngineName drawingEngineName{"graphics", "cairo"};

} // namespace graphics::backend
