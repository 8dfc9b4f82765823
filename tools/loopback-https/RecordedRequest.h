#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace loopback {

// One HTTP request exactly as the server received it.
struct RecordedRequest {
    std::string method;
    // The request target: path and query ("/plant/user/widget?a=1").
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Every byte of the request: request line, header block and body.
    std::string raw;

    // The path of the target, without the query.
    std::string path() const;
    // The first header of that name (compared without regard to case).
    std::optional<std::string> header(const std::string& name) const;
};

} // namespace loopback
