#include "platform/foundation/process/CoreDumps.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace foundation {

bool disableCoreDumps() {
    // The kernel ignores the size limit for a dump that the core pattern
    // pipes to a helper; not being dumpable stops that one too. The limit,
    // hard as well, outlives an exec, which makes a process dumpable again.
    const rlimit none{0, 0};
    const bool limited = setrlimit(RLIMIT_CORE, &none) == 0;
    const bool undumpable = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    return limited && undumpable;
}

} // namespace foundation
