#pragma once

#include "platform/foundation/Export.h"

#include <optional>
#include <string>

namespace net {

// An absolute URL split into its components by the libcurl URL parser.
//
//     auto url = net::Url::parse("https://api.example.com:8443/v1/");
//     url->host();   // "api.example.com"
//     url->port();   // 8443
//
// A value: it keeps the components as text, not a parser handle.
class PLATFORM_API Url {
public:
    // The URL for `text`, or none when it is not an absolute URL with a scheme.
    static std::optional<Url> parse(const std::string& text);

    // The URL in its normalised absolute form, as it goes on the wire.
    const std::string& absoluteString() const { return m_absoluteString; }
    // The scheme in lower case ("https").
    const std::string& scheme() const { return m_scheme; }
    // The host name or address literal; an IPv6 address without its brackets.
    const std::optional<std::string>& host() const { return m_host; }
    // The explicit port; none when the address names none.
    const std::optional<int>& port() const { return m_port; }
    // The path, percent-encoded as given.
    const std::string& path() const { return m_path; }
    // The percent-encoded query, without the "?".
    const std::optional<std::string>& query() const { return m_query; }

    // This URL with `percentEncodedQuery` joined to its query by "&", or set
    // as its query when it has none. The fragment stays where it was.
    Url appendingQuery(const std::string& percentEncodedQuery) const;

    // The same address text.
    bool operator==(const Url& other) const { return m_absoluteString == other.m_absoluteString; }

private:
    Url() = default;

    std::string m_absoluteString;
    std::string m_scheme;
    std::optional<std::string> m_host;
    std::optional<int> m_port;
    std::string m_path;
    std::optional<std::string> m_query;
};

} // namespace net
