#include "platform/foundation/formats/Url.h"

#include "platform/foundation/GLibHandles.h"

#include <algorithm>
#include <arpa/inet.h>

namespace foundation {

namespace {

// The characters an address may hold as it stands (RFC 3986: unreserved,
// reserved and the percent sign of an escape); anything else, such as a
// space, a quote, an angle bracket or a byte beyond ASCII, must be escaped.
bool isAddressCharacter(char character) {
    if (g_ascii_isalnum(character))
        return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(character) != std::string_view::npos;
}

// What a host name may hold once its escapes are decoded (RFC 3986
// reg-name): anything else would not read back as the same host.
bool isHostNameCharacter(char character) {
    if (g_ascii_isalnum(character))
        return true;
    return std::string_view("-._~!$&'()*+,;=").find(character) != std::string_view::npos;
}

// One spelling per address: "[0:0::1]" and "[::1]", "0x7f.1" and
// "127.0.0.1" reach the same machine, and the trust evaluation of a session
// is chosen by the host text. None for a host that is no host: a bracketed
// literal that is no IPv6 address (a zone included), or a name with
// characters a name cannot have.
std::optional<std::string> normalisedHost(const std::string& host) {
    char canonical[INET6_ADDRSTRLEN] = {};
    if (host.find(':') != std::string::npos) {
        in6_addr address{};
        if (inet_pton(AF_INET6, host.c_str(), &address) != 1)
            return std::nullopt;
        return std::string(inet_ntop(AF_INET6, &address, canonical, sizeof canonical));
    }
    if (!std::all_of(host.begin(), host.end(), isHostNameCharacter))
        return std::nullopt;
    // inet_aton reads the shorthand forms ("127.1", hexadecimal and octal
    // parts) that resolvers accept too.
    if (in_addr address{}; inet_aton(host.c_str(), &address) == 1)
        return std::string(inet_ntop(AF_INET, &address, canonical, sizeof canonical));
    return host;
}

std::optional<std::string> optionalText(const char* value) {
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

std::optional<Url> Url::parse(std::string_view text) {
    if (text.empty() || text.size() > maximumLength ||
        !std::all_of(text.begin(), text.end(), isAddressCharacter))
        return std::nullopt;
    // Escapes are checked and stay encoded (in their normal form, RFC 3986
    // 6.2.2); "." and ".." segments go.
    constexpr auto flags = G_URI_FLAGS_ENCODED;
    const GLibUriHandle parsed{g_uri_parse(std::string(text).c_str(), flags, nullptr)};
    if (!parsed)
        return std::nullopt;

    const std::string scheme = g_uri_get_scheme(parsed.get());
    const char* host = g_uri_get_host(parsed.get());
    const bool hasHost = host && *host;
    if (host && !hasHost && scheme != "file")
        return std::nullopt;
    if ((scheme == "http" || scheme == "https") && !hasHost)
        return std::nullopt;
    std::optional<std::string> normalHost;
    if (hasHost && !(normalHost = normalisedHost(host)))
        return std::nullopt;
    std::string path = g_uri_get_path(parsed.get());
    if (host && path.empty())
        path = "/";
    // Without an authority, a path starting "//" would read back as one.
    if (!host && path.starts_with("//"))
        return std::nullopt;

    // An empty host stays: "file:///" keeps its authority.
    const std::string hostText = normalHost.value_or("");
    const GLibUriHandle built{g_uri_build(flags, scheme.c_str(), g_uri_get_userinfo(parsed.get()),
                                          host ? hostText.c_str() : nullptr, g_uri_get_port(parsed.get()),
                                          path.c_str(), g_uri_get_query(parsed.get()),
                                          g_uri_get_fragment(parsed.get()))};
    const GLibText absolute{g_uri_to_string(built.get())};
    Url url;
    url.m_absoluteString = absolute.get();
    url.m_scheme = scheme;
    url.m_host = std::move(normalHost);
    if (const int port = g_uri_get_port(built.get()); port >= 0)
        url.m_port = port;
    url.m_path = std::move(path);
    url.m_query = optionalText(g_uri_get_query(built.get()));
    return url;
}

std::optional<std::string> Url::origin() const {
    if (m_scheme == "file")
        return "file://";
    if ((m_scheme != "http" && m_scheme != "https") || !m_host)
        return std::nullopt;
    std::string host = *m_host;
    std::transform(host.begin(), host.end(), host.begin(),
                   [](char character) { return g_ascii_tolower(character); });
    const bool literalIPv6 = host.find(':') != std::string::npos;
    std::string origin = m_scheme + "://" + (literalIPv6 ? "[" + host + "]" : host);
    const int defaultPort = m_scheme == "https" ? 443 : 80;
    if (m_port && *m_port > 0 && *m_port != defaultPort)
        origin += ":" + std::to_string(*m_port);
    return origin;
}

std::optional<std::filesystem::path> Url::filePath() const {
    if (m_scheme != "file")
        return std::nullopt;
    const GLibText name{g_filename_from_uri(m_absoluteString.c_str(), nullptr, nullptr)};
    if (!name)
        return std::nullopt;
    return std::filesystem::path(name.get());
}

std::optional<Url> Url::appendingQuery(std::string_view percentEncodedQuery) const {
    // Joined as text, so that the query keeps the escapes it was given.
    std::string joined = m_absoluteString;
    std::string fragment;
    if (auto hash = joined.find('#'); hash != std::string::npos) {
        fragment = joined.substr(hash);
        joined.erase(hash);
    }
    if (!joined.ends_with('?'))
        joined += m_query ? '&' : '?';
    joined += percentEncodedQuery;
    return parse(joined + fragment);
}

} // namespace foundation
