#pragma once

#include "platform/foundation/Export.h"
#include "platform/net/DataResponse.h"

#include <set>

namespace net {

// Passes a response's body through unchanged. An empty body is a failure,
// except for the status codes and request methods for which an empty body is
// the expected answer.
struct PLATFORM_API DataResponseSerializer {
    // Status codes whose empty body is an empty result, not a failure.
    std::set<int> emptyResponseCodes{204, 205};
    // Request methods whose empty body is an empty result, not a failure.
    std::set<HttpMethod> emptyRequestMethods{HttpMethod::head};

    // The result for a response whose transfer and validation gave `failure`
    // (or nothing).
    std::expected<std::string, SessionError> serialize(const std::optional<UrlRequest>& request,
                                                       const std::optional<HttpUrlResponse>& response,
                                                       const std::optional<std::string>& data,
                                                       const std::optional<SessionError>& failure) const;
};

} // namespace net
