#pragma once

#include "platform/foundation/Export.h"
#include "platform/net/HttpUrlResponse.h"
#include "platform/net/SessionError.h"
#include "platform/net/UrlRequest.h"

#include <optional>
#include <string>

namespace net {

// The default rule of a validated request: the status code lies in 200-299,
// and a non-empty body has a content type that matches one of the types the
// request's "Accept" field names ("*/*" when it names none; "type/*" and "*/*"
// match as wildcards). Returns the failure, or none when the response passes.
PLATFORM_API std::optional<SessionError> validateResponse(const UrlRequest& request,
                                                          const HttpUrlResponse& response,
                                                          const std::optional<std::string>& data);

} // namespace net
