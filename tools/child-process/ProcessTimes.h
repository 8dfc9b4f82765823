#pragma once

#include <optional>
#include <sys/types.h>

namespace childprocess {

// The CPU time (user and system, all its threads) a running process has had
// so far, from /proc/<pid>/stat: counted in clock ticks, so two readings
// differ by whole ticks or not at all. None when the process is gone.
std::optional<double> cpuMilliseconds(pid_t pid);

} // namespace childprocess
