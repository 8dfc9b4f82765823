#pragma once

#include "platform/foundation/Json.h"

#include <map>
#include <string>
#include <vector>

namespace dewdrop {

enum class HTTPMethod { get, head, post, put, patch, delete_, options, trace, connect };

// "GET", "POST", ...
std::string methodName(HTTPMethod method);

struct HTTPHeader {
    std::string name;
    std::string value;

    bool operator==(const HTTPHeader&) const = default;
};
using HTTPHeaders = std::vector<HTTPHeader>;

// Request parameters: a text-keyed dictionary of JSON values.
using Parameters = std::map<std::string, foundation::JsonValue>;

// Where a method's parameters go: into the query string, or as a JSON body.
enum class ParameterEncoding { urlQuery, jsonBody };
ParameterEncoding encoding(HTTPMethod method);

// The value that replaces a bearer credential wherever a request is shown.
inline constexpr const char* authorizationMask = "<private>";

} // namespace dewdrop
