#pragma once

#include "platform/foundation/Export.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// How much an entry matters: the default, or an error.
enum class LogType { defaultType, error };

// One entry, as a LogCapture keeps it.
struct PLATFORM_API LogEntry {
    // The logger's subsystem.
    std::string subsystem;
    // The logger's category.
    std::string category;
    // How much it matters.
    LogType type = LogType::defaultType;
    // The message, arguments filled in.
    std::string message;

    // Every field equal.
    bool operator==(const LogEntry&) const = default;
};

// A handle on the unified log for one subsystem and category. Entries go to
// the systemd journal when one runs, else one line each on stderr (line feeds
// escaped), or to a LogCapture while one is installed.
//
//     Logger network("com.example.service", "Network");
//     network.log(LogType::error, "request to %{PUBLIC}@ failed: %{PUBLIC}@", {url, reason});
class PLATFORM_API Logger {
public:
    // A logger for `subsystem` (a reverse-DNS name) and `category`.
    Logger(std::string subsystem, std::string category);

    // Fills each "%{PUBLIC}@" (or "%@") of `format` with the next argument,
    // shown in full; "%%" is a percent sign.
    void log(LogType type, std::string_view format, const std::vector<std::string>& arguments = {}) const;
    // Whether an entry of this type goes anywhere someone can read it: false
    // only when it would be written to a standard error that is closed or is
    // /dev/null. Callers whose arguments cost work to build ask first.
    bool isEnabled(LogType type) const;

    // The subsystem it logs for.
    const std::string& subsystem() const { return m_subsystem; }
    // The category it logs under.
    const std::string& category() const { return m_category; }

private:
    std::string m_subsystem;
    std::string m_category;
};

// `format` with its arguments filled in, as Logger::log() writes it.
PLATFORM_API std::string formatLogMessage(std::string_view format, const std::vector<std::string>& arguments);

// While alive, every entry of the process is kept here instead of being
// written out; tests read them back. Captures do not nest.
class PLATFORM_API LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // The entries kept so far, oldest first.
    std::vector<LogEntry> entries() const;

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};

} // namespace foundation
