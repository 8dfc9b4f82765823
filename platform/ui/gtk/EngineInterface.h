#pragma once

// The display engine's table (libui_engine_gtk.so, entry point ui_engine_gtk):
// GTK 4 behind ui::engine::DisplayEngine.

#include "platform/foundation/modules/Engine.h"
#include "platform/ui/display/DisplayEngine.h"

#include <expected>
#include <string>

namespace ui::engine {

struct DisplayEngineInterface {
    foundation::EngineTableHeader header;
    // Connects to the session's display, or says why it cannot (none).
    // Called once, on the main thread; the engine lives as long as the process.
    std::expected<DisplayEngine*, std::string> (*start)();
};

inline constexpr std::uint32_t displayEngineVersion = 1;
inline constexpr foundation::EngineName displayEngineName{"ui", "gtk"};

} // namespace ui::engine
