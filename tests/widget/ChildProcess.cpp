/*
 * Runs a child process to its end with posix_spawn and returns its exit code and captured output.
 * Its environment is this process's environment with the given variables overriding by name. Its
 * standard input comes from a file written beforehand, and its output and error go to files in the
 * work directory, which are read back after waitpid returns.
 */
#include "tests/widget/ChildProcess.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

extern char** environ;

namespace widget_testing {

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace

ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment,
                         const std::filesystem::path& workDirectory, const std::string& standardInput,
                         const std::vector<int>& closedDescriptors) {
    std::map<std::string, std::string> merged;
    // This process's variables go in first and the given ones overwrite them by name; the map also
    // sorts the entries and keeps one per name.
    for (char** variable = environ; *variable; ++variable) {
        std::string entry(*variable);
        if (auto equals = entry.find('='); equals != std::string::npos)
            merged[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    for (const auto& [name, value] : environment)
        merged[name] = value;
    std::vector<std::string> environmentEntries;
    for (const auto& [name, value] : merged)
        environmentEntries.push_back(name + "=" + value);
    // The pointers point into environmentEntries, so that vector must stay unchanged until
    // posix_spawn returns.
    std::vector<char*> environmentPointers;
    for (auto& entry : environmentEntries)
        environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);

    // argv[0] is the program path itself.
    std::vector<std::string> argumentStrings{program.string()};
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argumentPointers;
    for (auto& argument : argumentStrings)
        argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);

    const auto inPath = workDirectory / "stdin.txt";
    // The temporary stream closes at the end of this statement, so the input is fully written
    // before the spawn.
    std::ofstream(inPath, std::ios::binary) << standardInput;
    const auto outPath = workDirectory / "stdout.txt";
    const auto errPath = workDirectory / "stderr.txt";
    // A stream left closed must not read as an earlier run's output.
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Indexed by descriptor: 0 reads the input file, while 1 and 2 create or truncate the output
    // files with mode 0600.
    const std::pair<std::filesystem::path, int> streams[] = {
        {inPath, O_RDONLY}, {outPath, O_WRONLY | O_CREAT | O_TRUNC}, {errPath, O_WRONLY | O_CREAT | O_TRUNC}};
    for (int descriptor = 0; descriptor < 3; ++descriptor) {
        if (std::ranges::find(closedDescriptors, descriptor) != closedDescriptors.end())
            posix_spawn_file_actions_addclose(&actions, descriptor);
        else
            posix_spawn_file_actions_addopen(&actions, descriptor, streams[descriptor].first.c_str(),
                                             streams[descriptor].second, 0600);
    }
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argumentPointers.data(),
                                    environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    ProcessResult result;
    // If the spawn fails, the result keeps exitCode -1 and empty output.
    if (spawned != 0)
        return result;
    int status = 0;
    waitpid(child, &status, 0);
    // A death by signal maps to 128 plus the signal number, so SIGKILL (9) gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.standardOutput = readFile(outPath);
    result.standardError = readFile(errPath);
    return result;
}

} // namespace widget_testing
