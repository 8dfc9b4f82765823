#pragma once

#include "platform/foundation/RunLoop.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/types.h>

namespace browser_testing {

// Long enough for the engine's first start on a busy machine; tests end as
// soon as their condition holds.
inline constexpr std::chrono::seconds engineLimit{60};

inline bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = engineLimit) {
    return foundation::RunLoop::main().runUntil(done, limit);
}

// The web content processes this process has started and not yet reaped.
std::set<pid_t> webContentProcesses();

// Writes a page into `folder` and returns its file address.
std::string writePage(const std::filesystem::path& folder, const std::string& name, const std::string& html);

} // namespace browser_testing
