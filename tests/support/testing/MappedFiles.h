#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace testing_support {

// The memory map of a process as the kernel lists it (/proc/<pid>/maps), this
// process when none is given: what a test reads to see which libraries are
// loaded.
std::string mappedFiles(pid_t process = 0);

// Whether a file whose path holds `name` (a library's file name, say) is mapped.
bool isMapped(std::string_view name, pid_t process = 0);

} // namespace testing_support
