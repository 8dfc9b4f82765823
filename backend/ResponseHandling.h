#pragma once

#include "backend/APIClientError.h"
#include "backend/Endpoint.h"
#include "platform/foundation/formats/DecodingError.h"
#include "platform/foundation/formats/Url.h"
#include "platform/net/DataResponse.h"
#include "platform/net/DataResponseSerializer.h"

#include <expected>
#include <functional>
#include <string>

// The parts of the provider's exchange that do not depend on the decoded type.
namespace dewdrop::response_handling {

using Fail = std::function<void(APIClientError)>;

// The address to send the endpoint's request to: it must be an https URL with
// a host, since the request carries the bearer credential.
std::expected<foundation::Url, APIClientError> requestUrl(const Endpoint& endpoint);

// Empty bodies pass for 200, 201, 204, 205 and for HEAD requests.
net::DataResponseSerializer serializer();

// Maps a failed response to its APIClientError, logging before completing
// (after, for a body that is not a server error).
void handleFailure(const Endpoint& endpoint, const net::DataResponse& response, const Fail& fail);

// Completes with `decoding(error)`, then logs it.
void failDecoding(const Endpoint& endpoint, foundation::DecodingError error, const Fail& fail);

// Logs a request that could not be sent, then completes with `error`.
void refuse(const Endpoint& endpoint, APIClientError error, const Fail& fail);

} // namespace dewdrop::response_handling
