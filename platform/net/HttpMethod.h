#pragma once

#include "platform/foundation/Export.h"

#include <optional>
#include <string>
#include <string_view>

namespace net {

// The methods of RFC 9110 (and PATCH) that a request may use.
enum class HttpMethod { get, head, post, put, patch, delete_, options, trace, connect };

// The method's name as it goes on the wire: "GET", "DELETE", ...
PLATFORM_API std::string_view name(HttpMethod method);

// The method for a wire name (exact, upper case), or none.
PLATFORM_API std::optional<HttpMethod> httpMethod(std::string_view name);

} // namespace net
