#pragma once

#include <string>
#include <vector>

namespace bench {

// One finished run of a program: its wall time, its peak resident set size and
// whether it exited with status 0.
struct ProcessRun {
    double milliseconds = 0;
    double peakMegabytes = 0;
    bool succeeded = false;
};

// Starts `arguments` (looked up on PATH) with standard output and error on
// /dev/null and waits for it; the child's resource usage gives its peak RSS.
ProcessRun runProcess(const std::vector<std::string>& arguments);

double median(std::vector<double> values);

} // namespace bench
