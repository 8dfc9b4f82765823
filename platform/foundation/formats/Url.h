#pragma once

#include "platform/foundation/Export.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// An absolute address (RFC 3986: a scheme, then what the scheme needs),
// parsed strictly and kept in a normalised form.
//
//     auto url = foundation::Url::parse("HTTPS://api.example.com:8443/v1/../v2");
//     url->absoluteString(); // "https://api.example.com:8443/v2"
//     url->host();           // "api.example.com"
//     url->port();           // 8443
//
// A text is no address when it holds a character an address cannot carry as
// it stands (a space, a control character, a quote, an angle bracket, a
// backslash, a byte beyond ASCII), a stray percent sign, a port beyond 65535,
// an IPv6 literal that is no IPv6 address, or a zone in one. An address
// with an authority ("//") needs a host, a file: address aside, and so does
// every http and https address: a host read differently here and by the
// transfer would escape the trust evaluation that is chosen by host.
//
// Normalised: the scheme in lower case, "." and ".." path segments resolved,
// an empty path of an address with a host as "/", an empty port left out,
// escapes of unreserved characters decoded and the hex digits of the others in
// upper case, IPv6 literals in their canonical form (RFC 5952) and IPv4
// addresses in dotted decimal ("0x7f.1" is 127.0.0.1). A host name keeps
// its case and an explicit port stays, the scheme's default one too.
//
// A value: it keeps the components as text, not a parser handle.
class PLATFORM_API Url {
public:
    // The longest text that parses: no transfer library sends a longer one.
    static constexpr std::size_t maximumLength = 8'000'000;

    // The address `text` denotes, or none (see the class).
    static std::optional<Url> parse(std::string_view text);

    // The address in its normalised form, as it goes on the wire.
    const std::string& absoluteString() const { return m_absoluteString; }
    // The scheme in lower case ("https").
    const std::string& scheme() const { return m_scheme; }
    // The host name or address literal, an IPv6 address without its
    // brackets; none when the address names no host.
    const std::optional<std::string>& host() const { return m_host; }
    // The explicit port; none when the address names none.
    const std::optional<int>& port() const { return m_port; }
    // The path, percent-encoded.
    const std::string& path() const { return m_path; }
    // The percent-encoded query, without the "?".
    const std::optional<std::string>& query() const { return m_query; }

    // The security origin a page at this address has, serialised as pages
    // see it (self.origin): "https://example.com", "http://127.0.0.1:8080"
    // (the host in lower case, a scheme's default port left out), "file://"
    // for a file. None for other schemes, whose pages have opaque origins.
    std::optional<std::string> origin() const;
    // The file a file: address names (escapes decoded); none for other schemes.
    std::optional<std::filesystem::path> filePath() const;

    // This address with `percentEncodedQuery` joined to its query by "&", or
    // set as its query when it has none. The fragment stays where it was.
    // None when the addition holds what no query can carry (see the class).
    std::optional<Url> appendingQuery(std::string_view percentEncodedQuery) const;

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

} // namespace foundation
