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
    std::optional<std::string> url;
    std::optional<HttpMethod> method;
    HttpHeaders headers;
    std::optional<std::string> body;

    bool operator==(const UrlRequest&) const = default;
};

} // namespace net
