/*
 * Finds the media type by cutting Content-Type at the first ';', trimming it and lowering it; "
 * Text/HTML; charset=utf-8" gives "text/html".
 */
#include "platform/net/HttpUrlResponse.h"

#include "platform/net/AsciiText.h"

namespace net {

std::optional<std::string> HttpUrlResponse::mimeType() const {
    auto contentType = headers.value("Content-Type");
    if (!contentType)
        return std::nullopt;
    std::string_view type = *contentType;
    type = trimmingWhitespace(type.substr(0, type.find(';')));
    // A field that holds only parameters or spaces gives none.
    if (type.empty())
        return std::nullopt;
    return asciiLowercase(type);
}

} // namespace net
