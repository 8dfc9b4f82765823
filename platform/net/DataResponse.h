#pragma once

#include "platform/net/HttpUrlResponse.h"
#include "platform/net/SessionError.h"
#include "platform/net/UrlRequest.h"

#include <expected>
#include <optional>
#include <string>

namespace net {

// What a data request hands its response handler.
struct DataResponse {
    // The request as sent; absent when it could not be built.
    std::optional<UrlRequest> request;
    // The response head; absent when no response arrived.
    std::optional<HttpUrlResponse> response;
    // The raw body when a response arrived (possibly empty), unchanged.
    std::optional<std::string> data;
    // The body, or why the request failed.
    std::expected<std::string, SessionError> result;
};

} // namespace net
