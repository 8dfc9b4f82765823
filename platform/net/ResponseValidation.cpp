#include "platform/net/ResponseValidation.h"

#include "platform/net/AsciiText.h"

#include <algorithm>
#include <vector>

namespace net {

namespace {

// A media type reduced to its lower-cased type and subtype, without parameters.
struct MediaType {
    std::string type;
    std::string subtype;

    static std::optional<MediaType> parse(std::string_view text) {
        // Everything from the first ';' is dropped before the split, so "Text/HTML; charset=utf-8"
        // gives type "text" and subtype "html".
        text = trimmingWhitespace(text.substr(0, text.find(';')));
        auto slash = text.find('/');
        if (slash == std::string_view::npos)
            return std::nullopt;
        MediaType media{asciiLowercase(trimmingWhitespace(text.substr(0, slash))),
                        asciiLowercase(trimmingWhitespace(text.substr(slash + 1)))};
        // Text such as "text/" or "/json" has an empty part and is not taken as a media type.
        if (media.type.empty() || media.subtype.empty())
            return std::nullopt;
        return media;
    }

    bool isWildcard() const { return type == "*" && subtype == "*"; }

    bool matches(const MediaType& other) const {
        return (type == "*" || type == other.type) && (subtype == "*" || subtype == other.subtype);
    }
};

// Entries are kept as written, for error messages; a ";q=0.9" stays in the entry until parse drops
// it. An empty entry, as from "a,,b", is kept but never parses, so it never matches.
std::vector<std::string> acceptableContentTypes(const UrlRequest& request) {
    auto accept = request.headers.value("Accept");
    if (!accept)
        return {"*/*"};
    std::vector<std::string> types;
    std::string_view rest = *accept;
    while (true) {
        auto comma = rest.find(',');
        types.emplace_back(trimmingWhitespace(rest.substr(0, comma)));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return types;
}

} // namespace

std::optional<SessionError> validateResponse(const UrlRequest& request, const HttpUrlResponse& response,
                                             const std::optional<std::string>& data) {
    if (response.statusCode < 200 || response.statusCode > 299)
        return SessionError::unacceptableStatusCode(response.statusCode);
    // A response without a body, such as a 204, passes on its status alone.
    if (!data || data->empty())
        return std::nullopt;

    auto acceptable = acceptableContentTypes(request);
    auto responseType = response.mimeType();
    // A MIME type that does not parse counts as missing.
    auto received = responseType ? MediaType::parse(*responseType) : std::nullopt;
    if (!received) {
        bool wildcard = std::any_of(acceptable.begin(), acceptable.end(), [](const std::string& text) {
            auto media = MediaType::parse(text);
            return media && media->isWildcard();
        });
        if (wildcard)
            return std::nullopt;
        return SessionError::missingContentType(std::move(acceptable));
    }
    bool matched = std::any_of(acceptable.begin(), acceptable.end(), [&](const std::string& text) {
        auto media = MediaType::parse(text);
        return media && media->matches(*received);
    });
    if (matched)
        return std::nullopt;
    // The message repeats the type as the response gave it; it is present here because `received`
    // was parsed from it.
    return SessionError::unacceptableContentType(std::move(acceptable), *responseType);
}

} // namespace net
