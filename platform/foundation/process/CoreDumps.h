#pragma once

#include "platform/foundation/Export.h"

namespace foundation {

// Stops this process from ever writing a core dump and from being read by
// another process of the same user through ptrace or /proc/<pid>/mem. A
// process that holds a secret (a bearer credential) calls it before it reads
// one: a dump would hold the secret, and the freed copies of it, in a file.
// True when both took effect.
PLATFORM_API bool disableCoreDumps();

} // namespace foundation
