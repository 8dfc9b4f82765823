#include "backend/NetworkLogger.h"

#include "backend/HTTP.h"
#include "platform/foundation/Json.h"
#include "platform/net/AsciiText.h"

namespace dewdrop {

namespace {

constexpr std::string_view emptyResponse = "Empty Response";

bool isValidUtf8(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        auto lead = static_cast<unsigned char>(text[index]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || index + length > text.size())
            return false;
        std::uint32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t offset = 1; offset < length; ++offset) {
            auto next = static_cast<unsigned char>(text[index + offset]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        index += length;
    }
    return true;
}

std::string bodyText(const std::optional<std::string>& data) {
    if (!data)
        return std::string(emptyResponse);
    return NetworkLogger::prettyPrintedJSON(*data).value_or(std::string(emptyResponse));
}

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

void NetworkLogger::logRequest(const Endpoint& endpoint) {
    osLog().log(foundation::LogType::defaultType, "\n\n🚀REQUEST: %{PUBLIC}@", {endpoint.description()});
}

void NetworkLogger::logResponse(const ResponseLogging& response) {
    if (const auto* success = std::get_if<ResponseLogging::Success>(&response.value())) {
        osLog().log(foundation::LogType::defaultType, "\n\n📩 RESPONSE [SUCCESS] %{PUBLIC}@\n%{PUBLIC}@",
                    {success->endpoint.get().url().value_or(""), bodyText(success->data)});
        return;
    }
    const auto& failure = std::get<ResponseLogging::Failure>(response.value());
    osLog().log(foundation::LogType::error, "\n\n🆘 RESPONSE [FAILURE] %{PUBLIC}@\n%{PUBLIC}@\n%{PUBLIC}@",
                {failure.endpoint.get().url().value_or(""), failure.reason, bodyText(failure.data)});
}

void NetworkLogger::logCurlCommand(const net::UrlRequest& request) {
    osLog().log(foundation::LogType::defaultType, "\n\n💫Curl String:\n\n %{PUBLIC}@ \n",
                {curlCommand(request)});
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
    if (request.body && !request.body->empty() && isValidUtf8(*request.body))
        command += "-d '" + *request.body + "' \\\n";
    if (request.url)
        command += *request.url;
    return command;
}

std::optional<std::string> NetworkLogger::prettyPrintedJSON(std::string_view data) {
    auto value = foundation::Json::parse(data, /*allowFragments=*/false);
    if (!value)
        return std::nullopt;
    return foundation::Json::prettyPrinted(*value);
}

} // namespace dewdrop
