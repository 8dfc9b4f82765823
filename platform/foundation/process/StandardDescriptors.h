#pragma once

#include "platform/foundation/Export.h"

namespace foundation {

// Opens /dev/null on each of standard input, output and error that the
// parent left closed. Call first thing in `main`: until then the next file
// the process opens takes that number, so a report meant for standard error
// could land in a file being written, and a program that moves its streams
// about (Dewdrop serve) fails on the missing one. True when all three are
// open afterwards.
PLATFORM_API bool reopenClosedStandardDescriptors();

} // namespace foundation
