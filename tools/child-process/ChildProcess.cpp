/*
 * Starts and supervises child processes on Linux. Each standard stream is turned into a descriptor
 * for the child: a pipe, a memory file, an opened path, or nothing. posix_spawn installs these,
 * and a process descriptor (pidfd) is then opened to watch and signal the child. A ChildProcess
 * owns the pid, that pidfd and this process's pipe ends. Its write and read methods work on
 * non-blocking pipes bounded by deadlines, and wait reaps the child once and caches its status and
 * usage. run chains start, closeInput, readToEnd and wait for a program run to its end.
 */
#include "tools/child-process/ChildProcess.h"

#include "platform/foundation/process/Environment.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace childprocess {

namespace {

using Clock = std::chrono::steady_clock;

// Closes the descriptor it owns when it goes out of scope, so every early return in plumb also
// closes the pipe ends and memory files it made. release hands the number over without closing it,
// as start does when giving the parent's end to ChildProcess.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor = -1;
};

// Through the system call: the C library's own declarations of these are not
// usable from C++ in every version.
int openProcessDescriptor(pid_t pid) {
    // Returns -1 with errno set on failure; callers test for a negative result.
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

void sendSignal(int processDescriptor, int number) {
    ::syscall(SYS_pidfd_send_signal, processDescriptor, number, nullptr, 0);
}

std::string failure(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

int millisecondsUntil(Clock::time_point deadline) {
    // Rounds up so a deadline 2.3 ms away gives 3 rather than 2, and poll does not wake just short
    // of it. A passed deadline clamps to 0, which polls once without waiting.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

// True once one of `descriptors` is ready, false when the deadline passes first.
bool awaitReady(std::vector<pollfd>& descriptors, Clock::time_point deadline) {
    // After an EINTR, poll is restarted with the time left until the same deadline, so
    // interruptions never lengthen the wait.
    while (true) {
        const int ready = ::poll(descriptors.data(), descriptors.size(), millisecondsUntil(deadline));
        if (ready > 0)
            return true;
        // A timeout and any other poll error both count as not ready.
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool awaitReady(int descriptor, short events, Clock::time_point deadline) {
    std::vector<pollfd> one{{descriptor, events, 0}};
    return awaitReady(one, deadline);
}

// SIGPIPE held back from this thread while it writes to a child, so that a
// child that is gone makes the write fail instead of ending this process.
class BrokenPipeHeld {
public:
    BrokenPipeHeld() {
        sigemptyset(&m_brokenPipe);
        sigaddset(&m_brokenPipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // Records whether a SIGPIPE was already pending before the writes, so the destructor
        // discards only one that the writes raised.
        m_pendingBefore = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_brokenPipe, &m_previous);
    }
    ~BrokenPipeHeld() {
        sigset_t pending;
        sigpending(&pending);
        if (!m_pendingBefore && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            // A SIGPIPE raised while the signal was blocked stays pending and would be delivered
            // as soon as the mask is restored. A zero-timeout sigtimedwait consumes it first.
            sigtimedwait(&m_brokenPipe, nullptr, &now);
        }
        // Restores the caller's mask, which may already have blocked SIGPIPE itself.
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    BrokenPipeHeld(const BrokenPipeHeld&) = delete;
    BrokenPipeHeld& operator=(const BrokenPipeHeld&) = delete;

private:
    sigset_t m_brokenPipe;
    sigset_t m_previous;
    bool m_pendingBefore = false;
};

// A stream's descriptor for the child and, for a pipe, the end this process keeps.
struct Plumbing {
    Descriptor child;
    Descriptor parent;
};

// Makes descriptors only for the pipe and text kinds. Every other kind returns an empty Plumbing,
// and addAction handles it without one.
std::expected<Plumbing, std::string> plumb(const Stream& stream, bool isInput) {
    Plumbing plumbing;
    if (stream.kind() == Stream::Kind::pipe) {
        int ends[2];
        // O_CLOEXEC keeps both ends out of any other child. The dup2 action gives the child a copy
        // at 0, 1 or 2 without the flag.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return std::unexpected(failure("cannot make a pipe"));
        Descriptor reading(ends[0]), writing(ends[1]);
        // For the input, the child reads ends[0] and this process writes ends[1]; for an output it
        // is the other way round.
        Plumbing piped{isInput ? std::move(reading) : std::move(writing),
                       isInput ? std::move(writing) : std::move(reading)};
        // Only this process's end: the child gets an ordinary blocking stream.
        ::fcntl(piped.parent.get(), F_SETFL, O_NONBLOCK);
        return piped;
    }
    if (stream.kind() == Stream::Kind::text) {
        // A memory file holds the whole input, so writing it never blocks the way a full pipe with
        // no reader yet would. Once rewound, the child reads from the first byte and sees end of
        // file after the last.
        Descriptor memory(::memfd_create("child-input", MFD_CLOEXEC));
        if (memory.get() < 0)
            return std::unexpected(failure("cannot make the input"));
        std::string_view left = stream.bytes();
        while (!left.empty()) {
            const ssize_t written = ::write(memory.get(), left.data(), left.size());
            if (written < 0 && errno != EINTR)
                return std::unexpected(failure("cannot write the input"));
            // On EINTR `written` is -1; the max leaves `left` unchanged and the loop retries.
            left.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
        }
        ::lseek(memory.get(), 0, SEEK_SET);
        return Plumbing{std::move(memory), {}};
    }
    return plumbing;
}

// The inherited kind adds no action, so the child keeps this process's descriptor at `target`.
void addAction(posix_spawn_file_actions_t& actions, const Stream& stream, const Plumbing& plumbing,
               int target) {
    const bool isInput = target == STDIN_FILENO;
    switch (stream.kind()) {
    case Stream::Kind::inherited:
        break;
    case Stream::Kind::nullDevice:
        posix_spawn_file_actions_addopen(&actions, target, "/dev/null", isInput ? O_RDONLY : O_WRONLY, 0);
        break;
    case Stream::Kind::closed:
        posix_spawn_file_actions_addclose(&actions, target);
        break;
    case Stream::Kind::file:
        posix_spawn_file_actions_addopen(&actions, target, stream.path().c_str(),
                                         isInput ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC, 0600);
        break;
    case Stream::Kind::pipe:
    case Stream::Kind::text:
        // Only the copy at `target` reaches the child, because closefrom shuts every descriptor
        // above 2 in the child.
        posix_spawn_file_actions_adddup2(&actions, plumbing.child.get(), target);
        break;
    }
}

// Entries from `options.environment` replace inherited ones of the same name. The map also yields
// the entries sorted by name.
std::vector<std::string> environmentEntries(const Options& options) {
    auto variables =
        options.inheritEnvironment ? foundation::processEnvironment() : std::map<std::string, std::string>{};
    for (const auto& [name, value] : options.environment)
        variables[name] = value;
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables)
        entries.push_back(name + "=" + value);
    return entries;
}

// The pointers refer into `strings`, which must outlive the list and not change. The trailing null
// terminates it as argv and envp require.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (auto& text : strings)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

} // namespace

Stream Stream::file(std::filesystem::path path) {
    Stream stream(Kind::file);
    stream.m_path = std::move(path);
    return stream;
}

Stream Stream::text(std::string bytes) {
    Stream stream(Kind::text);
    stream.m_bytes = std::move(bytes);
    return stream;
}

std::expected<ChildProcess, std::string> ChildProcess::start(const Options& options) {
    if (options.arguments.empty())
        return std::unexpected("no program to start");
    auto input = plumb(options.input, true);
    auto output = plumb(options.output, false);
    auto error = plumb(options.error, false);
    // Descriptors made by an earlier stream before a later one failed are closed by their
    // Descriptor destructors.
    for (const auto* plumbing : {&input, &output, &error}) {
        if (!*plumbing)
            return std::unexpected(plumbing->error());
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    addAction(actions, options.input, *input, STDIN_FILENO);
    addAction(actions, options.output, *output, STDOUT_FILENO);
    addAction(actions, options.error, *error, STDERR_FILENO);
    if (!options.workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.workingDirectory.c_str());
    // Sockets and files of this process that were opened without O_CLOEXEC
    // (a library's, a server's in a test) are none of the child's business.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    // Copied because posix_spawn takes non-const char pointers.
    std::vector<std::string> arguments = options.arguments;
    std::vector<std::string> environment = environmentEntries(options);
    const auto argumentList = pointers(arguments);
    const auto environmentList = pointers(environment);
    const std::string& program = arguments.front();
    pid_t pid = 0;
    // Without a slash the program is searched for on PATH; with one, the path is used as given.
    const int spawned = program.find('/') == std::string::npos
                            ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argumentList.data(),
                                           environmentList.data())
                            : posix_spawn(&pid, program.c_str(), &actions, nullptr, argumentList.data(),
                                          environmentList.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno.
    if (spawned != 0)
        return std::unexpected("cannot start " + program + ": " + std::strerror(spawned));

    // The pid cannot be reused before this call, because the child stays unreaped until this
    // process waits for it.
    const int process = openProcessDescriptor(pid);
    // The child's ends stay in `input`, `output` and `error` and are closed when start returns.
    // Only then can the child's exit give end of file on the output pipes. Non-pipe streams pass
    // -1.
    ChildProcess child(pid, process, input->parent.release(), output->parent.release(),
                       error->parent.release());
    // With no pidfd, kill falls back to the pid, and wait reaps the child so no zombie is left.
    if (process < 0) {
        const std::string reason = failure("cannot watch " + program);
        child.kill();
        child.wait();
        return std::unexpected(reason);
    }
    return child;
}

std::expected<ChildProcess, std::string> ChildProcess::fork(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::unexpected(failure("cannot fork"));
    if (pid == 0)
        ::_exit(body());
    const int process = openProcessDescriptor(pid);
    // A forked child gets no pipes; it shares this process's descriptors.
    ChildProcess child(pid, process, -1, -1, -1);
    if (process < 0) {
        const std::string reason = failure("cannot watch the forked child");
        child.kill();
        child.wait();
        return std::unexpected(reason);
    }
    return child;
}

ChildProcess::ChildProcess(pid_t pid, int processDescriptor, int input, int output, int error)
    : m_pid(pid)
    , m_process(processDescriptor)
    , m_input(input)
    , m_output(output)
    , m_error(error) {}

// The source is left with -1 everywhere, so its destructor neither signals nor closes anything of
// the child.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : m_pid(std::exchange(other.m_pid, -1))
    , m_process(std::exchange(other.m_process, -1))
    , m_input(std::exchange(other.m_input, -1))
    , m_output(std::exchange(other.m_output, -1))
    , m_error(std::exchange(other.m_error, -1))
    , m_pendingOutput(std::move(other.m_pendingOutput))
    , m_status(other.m_status)
    , m_usage(other.m_usage) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        // Ends the child held so far first, which can block for five seconds or more.
        release();
        m_pid = std::exchange(other.m_pid, -1);
        m_process = std::exchange(other.m_process, -1);
        m_input = std::exchange(other.m_input, -1);
        m_output = std::exchange(other.m_output, -1);
        m_error = std::exchange(other.m_error, -1);
        m_pendingOutput = std::move(other.m_pendingOutput);
        m_status = other.m_status;
        m_usage = other.m_usage;
    }
    return *this;
}

ChildProcess::~ChildProcess() {
    release();
}

void ChildProcess::release() {
    // Closing the pipes first lets a child blocked on its input or output see end of file or a
    // broken pipe and end by itself.
    closeDescriptors();
    // Only a child not yet reaped is stopped; a moved-from object has pid -1.
    if (m_pid > 0 && !m_status) {
        terminate();
        if (!wait(std::chrono::seconds(5))) {
            kill();
            wait();
        }
    }
    if (m_process >= 0)
        ::close(m_process);
    m_process = -1;
    m_pid = -1;
}

void ChildProcess::closeDescriptors() {
    for (int* descriptor : {&m_input, &m_output, &m_error}) {
        if (*descriptor >= 0)
            ::close(*descriptor);
        *descriptor = -1;
    }
}

bool ChildProcess::write(std::string_view bytes, std::chrono::milliseconds limit) {
    if (m_input < 0)
        return false;
    // One deadline covers the whole write, not each chunk.
    const auto deadline = Clock::now() + limit;
    const BrokenPipeHeld held;
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_input, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        // The pipe is non-blocking, so EAGAIN means it is full; this waits for room until the
        // deadline.
        if (written < 0 && errno == EAGAIN && awaitReady(m_input, POLLOUT, deadline))
            continue;
        // Reached on EPIPE when the child closed its end, on any other error, or at the deadline.
        return false;
    }
    return true;
}

bool ChildProcess::writeLine(std::string_view line, std::chrono::milliseconds limit) {
    // The line and its newline go out as one buffer.
    return write(std::string(line) + "\n", limit);
}

// Gives the child end of file on its input; any later write returns false.
void ChildProcess::closeInput() {
    if (m_input >= 0)
        ::close(m_input);
    m_input = -1;
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (true) {
        // Lines come from the buffer first. With "a\nb" buffered, this returns "a" and keeps "b".
        if (const auto newline = m_pendingOutput.find('\n'); newline != std::string::npos) {
            std::string line = m_pendingOutput.substr(0, newline);
            m_pendingOutput.erase(0, newline + 1);
            return line;
        }
        // Stops when the output is closed or the deadline passes. A partial line stays buffered
        // for the next call.
        if (m_output < 0 || !awaitReady(m_output, POLLIN, deadline))
            break;
        char buffer[4096];
        const ssize_t count = ::read(m_output, buffer, sizeof buffer);
        if (count > 0) {
            m_pendingOutput.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
            ::close(m_output);
            m_output = -1;
        }
    }
    // The last line may end without a newline.
    if (m_output < 0 && !m_pendingOutput.empty())
        return std::exchange(m_pendingOutput, {});
    return std::nullopt;
}

bool ChildProcess::readToEnd(std::string& output, std::string& error, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    // Starts from bytes that readLine buffered but never returned, so nothing already read is
    // lost.
    output = std::exchange(m_pendingOutput, {});
    while (m_output >= 0 || m_error >= 0) {
        std::vector<pollfd> open;
        // Rebuilt on every round, so closed streams drop out. On a timeout, the text read so far
        // is kept and the pipes stay open.
        for (int descriptor : {m_output, m_error}) {
            if (descriptor >= 0)
                open.push_back({descriptor, POLLIN, 0});
        }
        if (!awaitReady(open, deadline))
            return false;
        for (const auto& ready : open) {
            // A closed writer shows up as POLLHUP; the read then returns 0 and closes the
            // descriptor.
            if (ready.revents == 0)
                continue;
            // Taken by reference, so closing a stream also sets its member to -1.
            int& descriptor = ready.fd == m_output ? m_output : m_error;
            std::string& text = ready.fd == m_output ? output : error;
            char buffer[4096];
            const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
            if (count > 0) {
                text.append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
                ::close(descriptor);
                descriptor = -1;
            }
        }
    }
    return true;
}

std::optional<ExitStatus> ChildProcess::wait(std::chrono::milliseconds limit) {
    // The pidfd becomes readable when the child exits, so the blocking wait that follows returns
    // at once.
    if (!m_status && !awaitReady(m_process, POLLIN, Clock::now() + limit))
        return std::nullopt;
    return wait();
}

ExitStatus ChildProcess::wait() {
    // The status is cached. Without a child (pid not positive), the default has code -1.
    if (m_status || m_pid <= 0)
        return m_status.value_or(ExitStatus{});
    int status = 0;
    rusage usage{};
    // If wait4 fails with an error other than EINTR, the default status is returned and nothing is
    // cached.
    while (::wait4(m_pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            return ExitStatus{};
    }
    ExitStatus ended;
    if (WIFSIGNALED(status)) {
        ended.signal = WTERMSIG(status);
        // For example, SIGKILL (9) gives code 137.
        ended.code = 128 + ended.signal;
    } else {
        ended.code = WEXITSTATUS(status);
    }
    const auto milliseconds = [](const timeval& time) {
        return time.tv_sec * 1000.0 + time.tv_usec / 1000.0;
    };
    // On Linux ru_maxrss is in kilobytes, so 204800 gives 200 megabytes.
    m_usage = {.cpuMilliseconds = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
               .peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0};
    m_status = ended;
    return ended;
}

void ChildProcess::terminate() {
    signal(SIGTERM);
}

void ChildProcess::kill() {
    signal(SIGKILL);
}

void ChildProcess::signal(int number) {
    // Through the process descriptor: the number of a child already reaped
    // may belong to another process by now.
    if (m_process >= 0 && !m_status)
        sendSignal(m_process, number);
    else if (m_pid > 0 && !m_status)
        ::kill(m_pid, number);
}

Completed run(const Options& options, std::chrono::milliseconds limit) {
    Completed completed;
    const auto started = Clock::now();
    auto child = ChildProcess::start(options);
    if (!child) {
        // 127, the code shells use for a command that cannot be run.
        completed.status.code = 127;
        completed.standardError = child.error();
        return completed;
    }
    const auto deadline = started + limit;
    // A child that reads a piped input sees end of file instead of waiting forever.
    child->closeInput();
    child->readToEnd(completed.standardOutput, completed.standardError, limit);
    // Waits only for the time left in the overall limit. Past the deadline this checks once
    // without waiting.
    auto status = child->wait(std::chrono::duration_cast<std::chrono::milliseconds>(
        std::max(deadline - Clock::now(), Clock::duration::zero())));
    if (!status) {
        // Still running at the limit: killed, then reaped with a blocking wait.
        child->kill();
        status = child->wait();
    }
    completed.status = *status;
    completed.usage = child->usage();
    // Measured up to the point after the reap.
    completed.wallTime = Clock::now() - started;
    return completed;
}

} // namespace childprocess
