#include "platform/foundation/logging/Log.h"

#include "platform/foundation/modules/Module.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/uio.h>
#include <syslog.h>
#include <unistd.h>
// For the declarations only: the library is opened at run time (journal()).
#define SD_JOURNAL_SUPPRESS_LOCATION
#include <systemd/sd-journal.h>

namespace foundation {

namespace {

struct CaptureState {
    std::mutex mutex;
    bool active = false;
    std::vector<LogEntry> entries;
};

CaptureState& capture() {
    static auto* state = new CaptureState;
    return *state;
}

// The journal's client library brings its compression and crypto libraries
// along, and many machines that run this have no journal at all: it is opened
// on the first entry that goes to a running journal, never at start.
using JournalSend = decltype(sd_journal_sendv);

JournalSend* openJournal() {
    struct stat info {};
    if (stat("/run/systemd/journal/socket", &info) != 0 || !S_ISSOCK(info.st_mode))
        return nullptr;
    auto library = Module::open("libsystemd.so.0");
    if (!library)
        return nullptr;
    auto sendv = library->symbol<JournalSend>("sd_journal_sendv");
    if (!sendv)
        return nullptr;
    // An entry written while the process ends (from another thread or a
    // static destructor) must not reach an unmapped library.
    std::move(*library).keepForProcess();
    return *sendv;
}

// None when no journal runs (or its library is missing): entries then go to stderr.
JournalSend* journal() {
    static JournalSend* const send = openJournal();
    return send;
}

void sendToJournal(JournalSend* send, const LogEntry& entry, int priority) {
    std::string fields[] = {"MESSAGE=" + entry.message, "PRIORITY=" + std::to_string(priority),
                            "SUBSYSTEM=" + entry.subsystem, "CATEGORY=" + entry.category};
    iovec vectors[std::size(fields)];
    for (std::size_t i = 0; i < std::size(fields); ++i)
        vectors[i] = iovec{fields[i].data(), fields[i].size()};
    send(vectors, static_cast<int>(std::size(vectors)));
}

std::string escapedLine(std::string_view message) {
    std::string line;
    line.reserve(message.size());
    for (char c : message) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line;
}

bool captureIsActive() {
    auto& state = capture();
    std::lock_guard lock(state.mutex);
    return state.active;
}

// Checked at every entry rather than once: a program may point its standard
// error elsewhere while it runs.
bool standardErrorIsRead() {
    struct stat info {};
    if (fstat(STDERR_FILENO, &info) != 0)
        return false;
    return !(S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 3));
}

void write(const LogEntry& entry) {
    auto& state = capture();
    {
        std::lock_guard lock(state.mutex);
        if (state.active) {
            state.entries.push_back(entry);
            return;
        }
    }
    const int priority = entry.type == LogType::error ? LOG_ERR : LOG_NOTICE;
    if (JournalSend* send = journal()) {
        sendToJournal(send, entry, priority);
        return;
    }
    std::fprintf(stderr, "%s [%s] %s: %s\n", entry.subsystem.c_str(), entry.category.c_str(),
                 entry.type == LogType::error ? "error" : "default", escapedLine(entry.message).c_str());
}

} // namespace

Logger::Logger(std::string subsystem, std::string category)
    : m_subsystem(std::move(subsystem))
    , m_category(std::move(category)) {}

std::string formatLogMessage(std::string_view format, const std::vector<std::string>& arguments) {
    std::string message;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            message += format[i];
            continue;
        }
        const auto rest = format.substr(i);
        std::size_t length = 0;
        if (rest.starts_with("%{public}@") || rest.starts_with("%{PUBLIC}@"))
            length = 10;
        else if (rest.starts_with("%@"))
            length = 2;
        if (length > 0) {
            if (next < arguments.size())
                message += arguments[next++];
            i += length - 1;
        } else if (rest.starts_with("%%")) {
            message += '%';
            ++i;
        } else {
            message += '%';
        }
    }
    return message;
}

bool Logger::isEnabled(LogType) const {
    return captureIsActive() || journal() || standardErrorIsRead();
}

void Logger::log(LogType type, std::string_view format, const std::vector<std::string>& arguments) const {
    if (!isEnabled(type))
        return;
    write(LogEntry{m_subsystem, m_category, type, formatLogMessage(format, arguments)});
}

LogCapture::LogCapture() {
    auto& state = capture();
    std::lock_guard lock(state.mutex);
    state.active = true;
    state.entries.clear();
}

LogCapture::~LogCapture() {
    auto& state = capture();
    std::lock_guard lock(state.mutex);
    state.active = false;
    state.entries.clear();
}

std::vector<LogEntry> LogCapture::entries() const {
    auto& state = capture();
    std::lock_guard lock(state.mutex);
    return state.entries;
}

} // namespace foundation
