#pragma once

#include "platform/foundation/Export.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace web {

// An absolute address (RFC 3986: a scheme, then what the scheme needs),
// parsed strictly: a text with spaces, stray percent signs or other
// characters that do not form an address is none.
class PLATFORM_API Url {
public:
    // The address `text` denotes, or none (see the class).
    static std::optional<Url> parse(std::string_view text);

    // The address as parsed.
    const std::string& absoluteString() const { return m_text; }
    // The scheme, lower-case ("https").
    const std::string& scheme() const { return m_scheme; }
    // The security origin a page at this address has, serialised as pages
    // see it (self.origin): "https://example.com", "http://127.0.0.1:8080"
    // (a scheme's default port left out), "file://" for a file. None for
    // other schemes, whose pages have opaque origins.
    std::optional<std::string> origin() const;
    // The file a file: address names (escapes decoded); none for other schemes.
    std::optional<std::filesystem::path> filePath() const;

    // The same address text.
    bool operator==(const Url&) const = default;

private:
    Url(std::string text, std::string scheme)
        : m_text(std::move(text))
        , m_scheme(std::move(scheme)) {}

    std::string m_text;
    std::string m_scheme;
};

} // namespace web
