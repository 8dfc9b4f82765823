#pragma once

#include "platform/foundation/runloop/RunLoop.h"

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

// The running web content processes this process has started.
std::set<pid_t> webContentProcesses();

// Serves the page at /<name> from the test run's loopback HTTP server and
// returns its address, "http://<host>:<port>/<name>"; another host
// ("localhost" for the default "127.0.0.1") is another origin of the same server.
std::string servePage(const std::string& name, const std::string& html,
                      const std::string& host = "127.0.0.1");

} // namespace browser_testing
