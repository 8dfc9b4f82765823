#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace childprocess {

// Where one standard stream of a child goes.
class Stream {
public:
    // This process's own stream.
    static Stream inherited() { return Stream(Kind::inherited); }
    static Stream nullDevice() { return Stream(Kind::nullDevice); }
    // A pipe whose other end this process holds: written through
    // ChildProcess::write for the input, read through readLine for the output.
    static Stream pipe() { return Stream(Kind::pipe); }
    // Not open in the child at all, as a careless parent may leave it.
    static Stream closed() { return Stream(Kind::closed); }
    // Read from the file, or written to it afresh (created private to the user).
    static Stream file(std::filesystem::path path);
    // For the input only: these bytes, then the end of input.
    static Stream text(std::string bytes);

    enum class Kind { inherited, nullDevice, pipe, closed, file, text };
    Kind kind() const { return m_kind; }
    const std::filesystem::path& path() const { return m_path; }
    const std::string& bytes() const { return m_bytes; }

private:
    explicit Stream(Kind kind)
        : m_kind(kind) {}

    Kind m_kind;
    std::filesystem::path m_path;
    std::string m_bytes;
};

struct Options {
    // The program and its arguments; a program named without a slash is
    // looked up on PATH.
    std::vector<std::string> arguments;
    // Set on top of this process's environment, or alone without inheritance.
    std::map<std::string, std::string> environment;
    bool inheritEnvironment = true;
    // Empty: this process's working directory.
    std::filesystem::path workingDirectory;
    Stream input = Stream::inherited();
    Stream output = Stream::inherited();
    Stream error = Stream::inherited();
};

// How a child ended: `code` is its exit code, or 128 plus the number of the
// signal that ended it, as a shell reports it.
struct ExitStatus {
    int code = -1;
    int signal = 0;

    bool succeeded() const { return signal == 0 && code == 0; }
};

// What an ended child used over its whole life.
struct ResourceUsage {
    double cpuMilliseconds = 0;
    double peakMegabytes = 0;
};

// One child process. Descriptors of this process other than the three
// standard ones are not passed on. A child still running when its object goes
// away is asked to end (SIGTERM), killed when it has not after five seconds,
// and reaped either way: no test or benchmark leaves one behind.
class ChildProcess {
public:
    static std::expected<ChildProcess, std::string> start(const Options& options);
    // A copy of this process that runs `body` and exits with what it returns:
    // for what changes a process for good and must not change the caller.
    static std::expected<ChildProcess, std::string> fork(const std::function<int()>& body);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ~ChildProcess();

    // For what /proc tells of the child.
    pid_t pid() const { return m_pid; }

    // Writes all of `bytes` to the input pipe; false when the child closed
    // its end or the limit passed first.
    bool write(std::string_view bytes, std::chrono::milliseconds limit);
    bool writeLine(std::string_view line, std::chrono::milliseconds limit);
    // The end of input.
    void closeInput();

    // The next line of the output pipe, without its newline; none at the end
    // of the output, or when the limit passes first.
    std::optional<std::string> readLine(std::chrono::milliseconds limit);
    // Everything left on the output and error pipes, read until the child
    // closes them; false when the limit passed first.
    bool readToEnd(std::string& output, std::string& error, std::chrono::milliseconds limit);

    // None when the child is still running at the limit.
    std::optional<ExitStatus> wait(std::chrono::milliseconds limit);
    ExitStatus wait();
    // Known once the child was waited for.
    const ResourceUsage& usage() const { return m_usage; }

    void terminate();
    void kill();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

private:
    ChildProcess(pid_t pid, int processDescriptor, int input, int output, int error);

    void signal(int number);
    void closeDescriptors();
    void release();

    pid_t m_pid = -1;
    int m_process = -1;
    int m_input = -1;
    int m_output = -1;
    int m_error = -1;
    std::string m_pendingOutput;
    std::optional<ExitStatus> m_status;
    ResourceUsage m_usage;
};

// A program that was run to its end.
struct Completed {
    ExitStatus status;
    std::string standardOutput;
    std::string standardError;
    ResourceUsage usage;
    // From just before the start until the child was reaped.
    std::chrono::duration<double, std::milli> wallTime{};
};

// Starts a program and waits for it, with what it writes to the streams given
// as pipes; one still running at the limit is killed. A program that cannot
// start ends with code 127 and the reason as its standard error.
Completed run(const Options& options, std::chrono::milliseconds limit = std::chrono::minutes(5));

} // namespace childprocess
