#pragma once

#include "platform/foundation/modules/Module.h"
#include "platform/web/Engine.h"

#include <expected>

namespace web {

// The browser engine of the process: opened beside this library
// (foundation::Engine) and started the first time it is asked for, on the
// main thread. The answer (the engine, or why there is none, logged once) is
// kept for the life of the process.
std::expected<engine::Engine*, foundation::ModuleError> sharedEngine();

} // namespace web
