/*
 * Formats log messages and sends them to the systemd journal, or to stderr when no journal socket
 * exists. While a LogCapture is active, entries are kept in memory instead. Logger::log formats
 * the message through formatLogMessage and passes the entry to write, which first checks the
 * shared capture state under its mutex.
 */
#include "platform/foundation/Log.h"

#define SD_JOURNAL_SUPPRESS_LOCATION
#include <cstdio>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <syslog.h>
#include <systemd/sd-journal.h>

namespace foundation {

namespace {

struct CaptureState {
    std::mutex mutex;
    bool active = false;
    std::vector<LogEntry> entries;
};

CaptureState& capture() {
    // Allocated and never freed, so logging from other static destructors at exit still finds it.
    static auto* state = new CaptureState;
    return *state;
}

bool journalAvailable() {
    // Probed once per process; a journal that starts later is not noticed.
    static const bool available = [] {
        struct stat info {};
        return stat("/run/systemd/journal/socket", &info) == 0 && S_ISSOCK(info.st_mode);
    }();
    return available;
}

// Escapes line breaks so that each entry stays on one stderr line.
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

void write(const LogEntry& entry) {
    auto& state = capture();
    {
        std::lock_guard lock(state.mutex);
        // While capturing, entries are stored in memory and sent nowhere else.
        if (state.active) {
            state.entries.push_back(entry);
            return;
        }
    }
    // Anything other than an error is sent at notice priority.
    const int priority = entry.type == LogType::error ? LOG_ERR : LOG_NOTICE;
    if (journalAvailable()) {
        sd_journal_send("MESSAGE=%s", entry.message.c_str(), "PRIORITY=%i", priority, "SUBSYSTEM=%s",
                        entry.subsystem.c_str(), "CATEGORY=%s", entry.category.c_str(), nullptr);
        return;
    }
    std::fprintf(stderr, "%s [%s] %s: %s\n", entry.subsystem.c_str(), entry.category.c_str(),
                 entry.type == LogType::error ? "error" : "default", escapedLine(entry.message).c_str());
}

} // namespace

Logger::Logger(std::string subsystem, std::string category)
    : m_subsystem(std::move(subsystem))
    , m_category(std::move(category)) {}

// Replaces each %@, %{public}@ or %{PUBLIC}@ with the next argument in order, turns %% into %, and
// copies any other % as it is. With "a %@ b %{public}@ 100%%" and arguments ["x"], the result is
// "a x b  100%": no argument is left for the second placeholder, so it becomes nothing. Extra
// arguments are ignored.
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
            // Minus one because the loop's ++i steps past the last character.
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

void Logger::log(LogType type, std::string_view format, const std::vector<std::string>& arguments) const {
    write(LogEntry{m_subsystem, m_category, type, formatLogMessage(format, arguments)});
}

// Starting a capture discards whatever an earlier capture kept.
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
