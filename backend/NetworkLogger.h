#pragma once

#include "backend/Endpoint.h"
#include "backend/ResponseLogging.h"
#include "platform/foundation/logging/Log.h"
#include "platform/net/UrlRequest.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace dewdrop {

// Writes every backend exchange to the unified log: the request as the
// endpoint describes it, the request as a command line, and the response or
// the failure. Arguments are public; the bearer credential never reaches the
// log, every rendering of "Authorization" shows the fixed mask instead.
class NetworkLogger {
public:
    static NetworkLogger& shared();

    const std::string& subsystem() const { return m_subsystem; }
    const std::string& category() const { return m_category; }
    // The log handle, made at the first entry and kept.
    const foundation::Logger& osLog();

    void logRequest(const Endpoint& endpoint);
    void logResponse(const ResponseLogging& response);
    // The command-line entry for a request as sent.
    void logCurlCommand(const net::UrlRequest& request);

    // A body is pretty-printed only while it nests no deeper than this and
    // its pretty-printed form stays within `maximumPrettyPrintedLength`
    // bytes; otherwise the entry shows "Empty Response", as for any body that
    // cannot be pretty-printed. Every other argument of an entry is cut to
    // `maximumArgumentLength` bytes, so no answer of a server makes an entry
    // (or the work of writing it) large.
    static constexpr std::size_t maximumPrettyPrintedDepth = 64;
    static constexpr std::size_t maximumPrettyPrintedLength = 64 * 1024;
    static constexpr std::size_t maximumArgumentLength = 64 * 1024;

    // The request as a curl command line, one option per line.
    static std::string curlCommand(const net::UrlRequest& request);
    // The body as pretty-printed JSON; none when it is not a JSON object or
    // array, or is beyond the bounds above.
    static std::optional<std::string> prettyPrintedJSON(std::string_view data);

    NetworkLogger(const NetworkLogger&) = delete;
    NetworkLogger& operator=(const NetworkLogger&) = delete;

private:
    NetworkLogger(std::string subsystem, std::string category);

    std::string m_subsystem;
    std::string m_category;
    std::once_flag m_osLogCreated;
    std::unique_ptr<foundation::Logger> m_osLog;
};

} // namespace dewdrop
