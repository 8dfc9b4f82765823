#include "platform/net/Url.h"

#include "platform/net/curl/CurlHandles.h"

namespace net {

namespace {

using curl::UrlHandle;

std::optional<std::string> part(CURLU* handle, CURLUPart which) {
    char* raw = nullptr;
    if (curl_url_get(handle, which, &raw, 0) != CURLUE_OK || !raw)
        return std::nullopt;
    return std::string(curl::Text{raw}.get());
}

// Non-supported schemes are parsed too: the URL may be handed to something
// else than libcurl, and only https is ever sent by the session anyway.
constexpr unsigned int parseFlags = CURLU_NON_SUPPORT_SCHEME;

} // namespace

std::optional<Url> Url::parse(const std::string& text) {
    UrlHandle handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), parseFlags) != CURLUE_OK)
        return std::nullopt;

    Url url;
    auto absolute = part(handle.get(), CURLUPART_URL);
    auto scheme = part(handle.get(), CURLUPART_SCHEME);
    if (!absolute || !scheme)
        return std::nullopt;
    // libcurl reads "https:///v1/" as the host "v1"; an empty authority gives
    // no host, so such a text is no URL of a host-based scheme.
    auto separator = text.find("://");
    if (*scheme != "file" && separator != std::string::npos && text.compare(separator + 3, 1, "/") == 0)
        return std::nullopt;
    url.m_absoluteString = std::move(*absolute);
    url.m_scheme = std::move(*scheme);
    url.m_host = part(handle.get(), CURLUPART_HOST);
    if (url.m_host && url.m_host->size() > 2 && url.m_host->front() == '[' && url.m_host->back() == ']')
        url.m_host = url.m_host->substr(1, url.m_host->size() - 2);
    if (url.m_host && url.m_host->empty())
        url.m_host.reset();
    if (auto port = part(handle.get(), CURLUPART_PORT))
        url.m_port = std::stoi(*port);
    url.m_path = part(handle.get(), CURLUPART_PATH).value_or("");
    url.m_query = part(handle.get(), CURLUPART_QUERY);
    return url;
}

Url Url::appendingQuery(const std::string& percentEncodedQuery) const {
    // Joined as text: libcurl's query setter would rewrite the escapes.
    std::string text = m_absoluteString;
    std::string fragment;
    if (auto hash = text.find('#'); hash != std::string::npos) {
        fragment = text.substr(hash);
        text.erase(hash);
    }
    if (text.ends_with('?'))
        text += percentEncodedQuery;
    else
        text += (m_query ? "&" : "?") + percentEncodedQuery;
    // Only the query changed and the addition is percent-encoded, so it parses.
    return *parse(text + fragment);
}

} // namespace net
