#pragma once

// The browser engine's table (libweb_engine_webkit.so, entry point
// web_engine_webkit): WebKitGTK behind web::engine::Engine.

#include "platform/foundation/modules/Engine.h"
#include "platform/web/Engine.h"

namespace web::engine {

struct BrowserEngineInterface {
    foundation::EngineTableHeader header;
    // Starts the engine, or says why it cannot run (no display, for one).
    // Called once, on the main thread; the engine lives as long as the process.
    std::expected<Engine*, std::string> (*start)();
};

inline constexpr std::uint32_t browserEngineVersion = 1;
inline constexpr foundation::EngineName browserEngineName{"web", "webkit"};

} // namespace web::engine
