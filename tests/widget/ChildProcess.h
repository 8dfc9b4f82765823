#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace widget_testing {

struct ProcessResult {
    int exitCode = -1;
    std::string standardOutput;
    std::string standardError;
};

// Runs a program to its end with the given arguments and environment (added to
// this process's), its output kept in files of `workDirectory`. Its standard
// input is `standardInput`, then the end of input. The standard descriptors
// in `closedDescriptors` are closed in the program instead.
ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment,
                         const std::filesystem::path& workDirectory, const std::string& standardInput = {},
                         const std::vector<int>& closedDescriptors = {});

} // namespace widget_testing
