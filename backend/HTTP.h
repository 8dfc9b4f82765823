#pragma once

#include "platform/net/HttpHeaders.h"
#include "platform/net/HttpMethod.h"
#include "platform/net/ParameterEncoding.h"

#include <optional>
#include <string>

namespace dewdrop {

// The parameter encoding the provider uses for a method: GET puts parameters
// into the query string, every other method sends them as a JSON body.
net::ParameterEncoding encoding(net::HttpMethod method);

// The value that replaces a bearer credential wherever a request is shown.
inline constexpr const char* authorizationMask = "<private>";

} // namespace dewdrop
