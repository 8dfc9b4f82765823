#pragma once

#include "platform/foundation/Export.h"
#include "platform/net/HttpHeaders.h"

#include <optional>
#include <string>

namespace net {

// The head of an HTTP response: status, header fields and the address that
// answered.
struct PLATFORM_API HttpUrlResponse {
    // The HTTP status code.
    int statusCode = 0;
    // The response's header fields.
    HttpHeaders headers;
    // The address the response came from (redirects are not followed).
    std::string url;

    // The media type of the "Content-Type" field, lower case and without
    // parameters ("application/json"), or none when the field is missing.
    std::optional<std::string> mimeType() const;
};

} // namespace net
