#pragma once

#include "platform/foundation/Export.h"
#include "platform/net/SessionError.h"
#include "platform/net/UrlRequest.h"

#include <expected>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace net {

// Request parameters: a JSON object whose keys are the parameter names. Only
// named here, so that a file that merely passes requests around does not
// compile the whole JSON library; code that builds parameters includes
// <nlohmann/json.hpp> (or the foundation's Json.h).
using Parameters = nlohmann::json;

// How parameters go into a request.
//   urlQuery: for GET, HEAD and DELETE a query string appended to the URL
//             (keys sorted, "key[]=" for list items, "key[sub]=" for nested
//             objects, true/false as 1/0); for other methods the same text as
//             an "application/x-www-form-urlencoded" body.
//   jsonBody: the parameters as the JSON body, with "Content-Type:
//             application/json" unless the request already sets one.
enum class ParameterEncoding { urlQuery, jsonBody };

// `request` with `parameters` encoded into it. No parameters leave it as it is.
PLATFORM_API std::expected<UrlRequest, SessionError> encode(ParameterEncoding encoding, UrlRequest request,
                                                            const std::optional<Parameters>& parameters);

} // namespace net
