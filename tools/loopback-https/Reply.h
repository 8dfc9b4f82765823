#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace loopback {

// What the server answers to one request. A silent reply sends nothing and
// keeps the connection open until the client gives up, for time-out tests.
//
// The other fields make a misbehaving server, for the tests of what a client
// does with one:
//
//     Reply::json(200, body).dripped(8, 60ms);        // the answer in 8 pieces, 60 ms apart
//     Reply::json(200, body).endingWith(Reply::Ending::cutMidBody);
//     Reply::generated(200, "application/json", {"[", '1', 100 << 20, "]"});   // 100 MB, made while sent
struct Reply {
    enum class Ending {
        // The whole answer, announced by "Content-Length".
        complete,
        // "Content-Length" announces the whole body, half of it is sent, then
        // the connection is closed (with a TLS close_notify).
        cutMidBody,
        // No "Content-Length": the body runs to the end of the connection,
        // which the server ends properly (TLS close_notify).
        closeDelimited,
        // As closeDelimited, but the connection is cut without a TLS
        // close_notify, so the client cannot tell a whole body from a
        // truncated one.
        closeWithoutCloseNotify,
    };

    // A body too large to hold: `prefix`, `count` times `fill`, `suffix`,
    // produced piece by piece as it is sent.
    struct GeneratedBody {
        std::string prefix;
        char fill = 'x';
        std::size_t count = 0;
        std::string suffix;

        std::size_t size() const { return prefix.size() + count + suffix.size(); }
    };

    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool silent = false;
    Ending ending = Ending::complete;
    std::optional<GeneratedBody> generatedBody;
    // The answer goes out in this many pieces with `dripInterval` between them.
    std::size_t dripPieces = 1;
    std::chrono::milliseconds dripInterval{0};
    // Before answering, the server asks for a new TLS handshake (TLS 1.2
    // renegotiation; the server must be started with TLS 1.2 as its maximum).
    bool renegotiate = false;

    static Reply json(int status, std::string body) {
        return Reply{status, {{"Content-Type", "application/json"}}, std::move(body)};
    }
    static Reply withContentType(int status, std::string contentType, std::string body) {
        return Reply{status, {{"Content-Type", std::move(contentType)}}, std::move(body)};
    }
    static Reply silence() { return Reply{.silent = true}; }
    static Reply generated(int status, std::string contentType, GeneratedBody body) {
        Reply reply{status, {{"Content-Type", std::move(contentType)}}};
        reply.generatedBody = std::move(body);
        return reply;
    }

    Reply dripped(std::size_t pieces, std::chrono::milliseconds interval) const {
        Reply copy = *this;
        copy.dripPieces = pieces;
        copy.dripInterval = interval;
        return copy;
    }
    Reply endingWith(Ending how) const {
        Reply copy = *this;
        copy.ending = how;
        return copy;
    }
    Reply renegotiatingFirst() const {
        Reply copy = *this;
        copy.renegotiate = true;
        return copy;
    }
};

} // namespace loopback
