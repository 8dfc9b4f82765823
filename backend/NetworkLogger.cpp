#include "backend/NetworkLogger.h"

#include "backend/HTTP.h"
#include "platform/foundation/formats/Json.h"
#include "platform/foundation/formats/JsonNesting.h"
#include "platform/foundation/text/Utf8.h"
#include "platform/net/AsciiText.h"

#include <iomanip>
#include <ostream>
#include <streambuf>

namespace dewdrop {

namespace {

constexpr std::string_view emptyResponse = "Empty Response";

std::string bodyText(const std::optional<std::string_view>& data) {
    if (!data)
        return std::string(emptyResponse);
    return NetworkLogger::prettyPrintedJSON(*data).value_or(std::string(emptyResponse));
}

// `text` cut to the argument bound, at a character boundary, with an ellipsis
// where it was cut.
std::string bounded(std::string text) {
    if (text.size() <= NetworkLogger::maximumArgumentLength)
        return text;
    std::size_t end = NetworkLogger::maximumArgumentLength;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text + "\u2026";
}

// Keeps what is written to it up to a limit, then refuses the rest, so that
// printing stops at the limit instead of building the whole text first.
class BoundedTextBuffer : public std::streambuf {
public:
    explicit BoundedTextBuffer(std::size_t limit)
        : m_limit(limit) {}
    std::string take() { return std::move(m_text); }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        if (m_text.size() >= m_limit)
            return traits_type::eof();
        m_text.push_back(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        if (count < 0 || static_cast<std::size_t>(count) > m_limit - m_text.size())
            return 0;
        m_text.append(data, static_cast<std::size_t>(count));
        return count;
    }

private:
    std::size_t m_limit;
    std::string m_text;
};

} // namespace

NetworkLogger& NetworkLogger::shared() {
    static NetworkLogger logger("com.sylvo.dewdrop", "Network");
    return logger;
}

NetworkLogger::NetworkLogger(std::string subsystem, std::string category)
    : m_subsystem(std::move(subsystem))
    , m_category(std::move(category)) {}

const foundation::Logger& NetworkLogger::osLog() {
    std::call_once(m_osLogCreated,
                   [this] { m_osLog = std::make_unique<foundation::Logger>(m_subsystem, m_category); });
    return *m_osLog;
}

// Each entry is built only when the log is read: the request's description
// reads the credential again to mask it, and pretty-printing parses the body.
void NetworkLogger::logRequest(const Endpoint& endpoint) {
    if (!osLog().isEnabled(foundation::LogType::defaultType))
        return;
    osLog().log(foundation::LogType::defaultType, "\n\n🚀REQUEST: %{PUBLIC}@",
                {bounded(endpoint.description())});
}

void NetworkLogger::logResponse(const ResponseLogging& response) {
    if (const auto* success = std::get_if<ResponseLogging::Success>(&response.value())) {
        if (!osLog().isEnabled(foundation::LogType::defaultType))
            return;
        osLog().log(foundation::LogType::defaultType, "\n\n📩 RESPONSE [SUCCESS] %{PUBLIC}@\n%{PUBLIC}@",
                    {bounded(success->endpoint.get().url().value_or("")), bodyText(success->data)});
        return;
    }
    const auto& failure = std::get<ResponseLogging::Failure>(response.value());
    if (!osLog().isEnabled(foundation::LogType::error))
        return;
    osLog().log(foundation::LogType::error, "\n\n🆘 RESPONSE [FAILURE] %{PUBLIC}@\n%{PUBLIC}@\n%{PUBLIC}@",
                {bounded(failure.endpoint.get().url().value_or("")), bounded(failure.reason),
                 bodyText(failure.data)});
}

void NetworkLogger::logCurlCommand(const net::UrlRequest& request) {
    if (!osLog().isEnabled(foundation::LogType::defaultType))
        return;
    osLog().log(foundation::LogType::defaultType, "\n\n💫Curl String:\n\n %{PUBLIC}@ \n",
                {bounded(curlCommand(request))});
}

std::string NetworkLogger::curlCommand(const net::UrlRequest& request) {
    std::string command = "curl -k ";
    if (request.method)
        command += "-X " + std::string(net::name(*request.method)) + " \\\n";
    for (const auto& header : request.headers) {
        // Matched without regard to case: the wire does not distinguish them.
        const bool secret = net::equalsIgnoringAsciiCase(header.name, "Authorization");
        command += "-H \"" + header.name + ": " + (secret ? std::string(authorizationMask) : header.value) +
                   "\" \\\n";
    }
    if (request.body && !request.body->empty() && foundation::isValidUtf8(*request.body))
        command += "-d '" + *request.body + "' \\\n";
    if (request.url)
        command += *request.url;
    return command;
}

std::optional<std::string> NetworkLogger::prettyPrintedJSON(std::string_view data) {
    // The length bound holds for the body too, so that no long body is
    // parsed only to be dropped.
    if (data.size() > maximumPrettyPrintedLength ||
        foundation::Json::nestsDeeperThan(data, maximumPrettyPrintedDepth))
        return std::nullopt;
    auto value = foundation::Json::parse(data, /*allowFragments=*/false);
    if (!value)
        return std::nullopt;
    BoundedTextBuffer buffer(maximumPrettyPrintedLength);
    std::ostream stream(&buffer);
    stream.exceptions(std::ios::badbit | std::ios::failbit);
    try {
        stream << std::setw(2) << *value;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    } catch (const foundation::JsonValue::exception&) {
        return std::nullopt;
    }
    return buffer.take();
}

} // namespace dewdrop
