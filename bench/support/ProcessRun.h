#pragma once

#include "tools/child-process/ChildProcess.h"

#include <string>
#include <vector>

namespace bench {

// Runs `arguments` (looked up on PATH) to its end with standard output and
// error on /dev/null: its wall time, its peak RSS and how it ended.
childprocess::Completed runDiscardingOutput(const std::vector<std::string>& arguments);

double median(std::vector<double> values);

} // namespace bench

namespace bench {

// The curl command line that fetches `url` the way the widget does: the same
// four headers, the given trust anchor, output discarded.
std::vector<std::string> curlFetch(const std::string& caFile, const std::string& token,
                                   const std::string& url);

// Warms the page cache with three runs of each program, then runs them `pairs`
// times side by side in alternating order and prints the median wall times,
// the median of the per-pair ratios and both peak RSS figures. Returns the
// process exit status: 0, or 1 when the warm-up or every pair failed.
// One curl process fetching the URL of `fetch` (a curlFetch command line) `count`
// times over one kept-alive connection: the time of each transfer in
// milliseconds, as curl measures it (`-w '%{time_total}'`), the first one
// (which pays the connection and the handshake) left out, and the CPU time
// (user and system) of the whole process. No transfers when curl fails.
struct ReusedConnectionRun {
    std::vector<double> transferMilliseconds;
    double cpuMilliseconds = 0;
};
ReusedConnectionRun curlReusedConnectionTransfers(std::vector<std::string> fetch, int count);

int compareSideBySide(const std::string& ourName, const std::vector<std::string>& ours,
                      const std::vector<std::string>& theirs, int pairs);

} // namespace bench
