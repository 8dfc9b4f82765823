#pragma once

#include <string>
#include <utility>
#include <vector>

namespace loopback {

// What the server answers to one request. A silent reply sends nothing and
// keeps the connection open until the client gives up, for time-out tests.
struct Reply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool silent = false;

    static Reply json(int status, std::string body) {
        return Reply{status, {{"Content-Type", "application/json"}}, std::move(body)};
    }
    static Reply withContentType(int status, std::string contentType, std::string body) {
        return Reply{status, {{"Content-Type", std::move(contentType)}}, std::move(body)};
    }
    static Reply silence() { return Reply{.silent = true}; }
};

} // namespace loopback
