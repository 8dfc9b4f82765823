#include "platform/web/Url.h"

#include "platform/foundation/GLibHandles.h"

#include <algorithm>

namespace web {

namespace {

// The characters an address may hold as it stands (RFC 3986: unreserved,
// reserved and the percent sign of an escape); anything else, such as a
// space, a quote, an angle bracket or a byte beyond ASCII, must be escaped.
bool isAddressCharacter(char character) {
    if (g_ascii_isalnum(character))
        return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(character) != std::string_view::npos;
}

} // namespace

std::optional<Url> Url::parse(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), isAddressCharacter))
        return std::nullopt;
    const std::string copy(text);
    // Strict parsing: an absolute address with well-formed escapes.
    const foundation::GLibUriHandle uri{g_uri_parse(copy.c_str(), G_URI_FLAGS_ENCODED, nullptr)};
    if (!uri)
        return std::nullopt;
    std::string scheme = g_uri_get_scheme(uri.get());
    return Url(copy, std::move(scheme));
}

std::optional<std::string> Url::origin() const {
    if (m_scheme == "file")
        return "file://";
    if (m_scheme != "http" && m_scheme != "https")
        return std::nullopt;
    const foundation::GLibUriHandle uri{g_uri_parse(m_text.c_str(), G_URI_FLAGS_ENCODED, nullptr)};
    if (!uri)
        return std::nullopt;
    const char* host = g_uri_get_host(uri.get());
    const int port = g_uri_get_port(uri.get());
    std::optional<std::string> origin;
    if (host && *host) {
        std::string lowered(host);
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](char character) { return g_ascii_tolower(character); });
        const bool literalIPv6 = lowered.find(':') != std::string::npos;
        origin = m_scheme + "://" + (literalIPv6 ? "[" + lowered + "]" : lowered);
        const int defaultPort = m_scheme == "https" ? 443 : 80;
        if (port > 0 && port != defaultPort)
            *origin += ":" + std::to_string(port);
    }
    return origin;
}

std::optional<std::filesystem::path> Url::filePath() const {
    if (m_scheme != "file")
        return std::nullopt;
    const foundation::GLibText name{g_filename_from_uri(m_text.c_str(), nullptr, nullptr)};
    if (!name)
        return std::nullopt;
    return std::filesystem::path(name.get());
}

} // namespace web
