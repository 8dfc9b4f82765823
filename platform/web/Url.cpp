#include "platform/web/Url.h"

#include <algorithm>
#include <glib.h>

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
    GUri* uri = g_uri_parse(copy.c_str(), G_URI_FLAGS_ENCODED, nullptr);
    if (!uri)
        return std::nullopt;
    std::string scheme = g_uri_get_scheme(uri);
    g_uri_unref(uri);
    return Url(copy, std::move(scheme));
}

} // namespace web
