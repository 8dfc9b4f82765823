#pragma once

#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpMethod.h"

#include <optional>
#include <string>

namespace net {

// A request as it goes on the wire. Every part may be absent, as in a request
// handed over by another component; the session's own requests have all but
// the body.
struct UrlRequest {
    // The address; none until set.
    std::optional<std::string> url;
    // The method; none for GET.
    std::optional<HttpMethod> method;
    // The header fields sent.
    HttpHeaders headers;
    // The body sent, if any.
    std::optional<std::string> body;

    // Every field equal.
    bool operator==(const UrlRequest&) const = default;
};

} // namespace net
