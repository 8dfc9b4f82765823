#include "tools/loopback-https/HttpsServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace loopback {

namespace {

// How long a closing connection waits for the client's close_notify.
constexpr std::chrono::milliseconds closeNotifyWait{1000};

// Any status without a listed phrase gets the generic word "Status", so the status line still has
// its three parts.
std::string reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// With port 0 the kernel picks a free port. On any failure the result is -1, and a socket whose
// bind failed is closed first.
int bindLoopback(int port) {
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(listener);
        return -1;
    }
    return listener;
}

// Reads back the port the kernel actually assigned, which the caller cannot know after binding
// port 0.
int boundPort(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// For example, "  text/plain\t" becomes "text/plain". A trailing '\r' is stripped too, but a
// leading one is not.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Parses the head of a request ("GET /x HTTP/1.1\r\nName: value\r\n...").
RecordedRequest parseHead(std::string_view head) {
    RecordedRequest request;
    // Without any "\r\n" the whole head is the request line. For "GET /x HTTP/1.1", firstSpace is
    // 3 and secondSpace is 6, so the target is substr(4, 2), which is "/x".
    auto lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    auto firstSpace = requestLine.find(' ');
    auto secondSpace = requestLine.find(' ', firstSpace + 1);
    request.method = std::string(requestLine.substr(0, firstSpace));
    // If there is no second space, the length wraps to a huge value that substr clamps, so "GET
    // /x" still gives the target "/x". If there is no space at all, the method is the whole line
    // and the target stays empty.
    if (firstSpace != std::string_view::npos)
        request.target = std::string(requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1));
    std::string_view rest = lineEnd == std::string_view::npos ? std::string_view{} : head.substr(lineEnd + 2);
    // Lines without a colon are skipped, and repeated names are all kept in order. The head
    // excludes the blank line, so the last field has no "\r\n" and ends the loop through the npos
    // check.
    while (!rest.empty()) {
        auto end = rest.find("\r\n");
        std::string_view line = rest.substr(0, end);
        auto colon = line.find(':');
        if (colon != std::string_view::npos)
            request.headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                         std::string(trim(line.substr(colon + 1))));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 2);
    }
    return request;
}

// The bytes of an answer: its head, then its body, held or made on demand.
class Answer {
public:
    // Close-delimited endings carry no Content-Length, because the close itself ends the body.
    // `cutMidBody` still announces the full length but counts only half the body. For example, a
    // 40-byte head with a 10-byte body gives a size of 45, so the client sees a short body.
    explicit Answer(const Reply& reply)
        : m_reply(reply) {
        const std::size_t bodyLength = reply.generatedBody ? reply.generatedBody->size() : reply.body.size();
        m_head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
        for (const auto& [name, value] : reply.headers)
            m_head += name + ": " + value + "\r\n";
        if (reply.ending != Reply::Ending::closeDelimited &&
            reply.ending != Reply::Ending::closeWithoutCloseNotify)
            m_head += "Content-Length: " + std::to_string(bodyLength) + "\r\n";
        m_head += "\r\n";
        m_size = m_head.size() + (reply.ending == Reply::Ending::cutMidBody ? bodyLength / 2 : bodyLength);
    }

    // What is sent, the part of a body that is cut away not included.
    std::size_t size() const { return m_size; }

    // Each pass copies either up to the end of the head or the rest from the body. For example,
    // with a 40-byte head and a size of 45, slice(38, 10) takes 2 head bytes, then 5 body bytes,
    // and returns 7 bytes.
    std::string slice(std::size_t offset, std::size_t length) const {
        std::string text;
        while (length > 0 && offset < m_size) {
            const std::size_t taken = std::min(length, m_size - offset);
            if (offset < m_head.size()) {
                const std::size_t part = std::min(taken, m_head.size() - offset);
                text.append(m_head, offset, part);
                offset += part;
                length -= part;
                continue;
            }
            appendBody(text, offset - m_head.size(), taken);
            offset += taken;
            length -= taken;
        }
        return text;
    }

private:
    // A generated body is only ever virtual: the prefix, then `count` copies of `fill`, then the
    // suffix. The range [offset, end) is mapped onto those three parts. With prefix "ab", count 3,
    // fill 'x' and suffix "cd", offset 1 with length 5 yields "b", "xxx", "c", that is "bxxxc".
    void appendBody(std::string& text, std::size_t offset, std::size_t length) const {
        if (!m_reply.generatedBody) {
            text.append(m_reply.body, offset, length);
            return;
        }
        const auto& body = *m_reply.generatedBody;
        const std::size_t end = offset + length;
        const std::size_t fillStart = body.prefix.size();
        const std::size_t suffixStart = fillStart + body.count;
        if (offset < fillStart)
            text.append(body.prefix, offset, std::min(end, fillStart) - offset);
        if (end > fillStart && offset < suffixStart)
            text.append(std::min(end, suffixStart) - std::max(offset, fillStart), body.fill);
        if (end > suffixStart)
            text.append(body.suffix, std::max(offset, suffixStart) - suffixStart,
                        end - std::max(offset, suffixStart));
    }

    // The Reply is held by reference, so it must outlive the Answer. `answer()` keeps both on its
    // own stack.
    const Reply& m_reply;
    std::string m_head;
    std::size_t m_size = 0;
};

} // namespace

// Ignoring SIGPIPE applies to the whole process. The server is null if creating the context or
// loading the certificate or key fails. The TLS version cap is set only when one is given.
std::unique_ptr<HttpsServer> HttpsServer::start(const TlsIdentity& identity, HttpsServerOptions options) {
    // A client that hangs up mid-answer must not end the test process.
    signal(SIGPIPE, SIG_IGN);

    net::openssl::SslContextHandle context(SSL_CTX_new(TLS_server_method()));
    if (!context || SSL_CTX_use_certificate(context.get(), identity.certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), identity.key.get()) != 1)
        return nullptr;
    // Sends the intermediates along with the leaf, so a client that trusts only the root can build
    // the chain.
    for (const auto& certificate : identity.chain)
        SSL_CTX_add1_chain_cert(context.get(), certificate.get());
    if (options.maximumTlsVersion != 0)
        SSL_CTX_set_max_proto_version(context.get(), options.maximumTlsVersion);
    return listen(std::move(context), options);
}

std::unique_ptr<HttpsServer> HttpsServer::startPlain(HttpsServerOptions options) {
    signal(SIGPIPE, SIG_IGN);
    return listen(net::openssl::SslContextHandle{}, options);
}

std::unique_ptr<HttpsServer> HttpsServer::listen(net::openssl::SslContextHandle context,
                                                 const HttpsServerOptions& options) {
    // With the accept loop at its connection limit, further clients wait in this backlog of 64.
    int listener = bindLoopback(0);
    if (listener < 0 || ::listen(listener, 64) != 0) {
        if (listener >= 0)
            close(listener);
        return nullptr;
    }
    std::unique_ptr<HttpsServer> server(
        new HttpsServer(std::move(context), listener, boundPort(listener), options.recordedRequests));
    // The raw pointer stays valid because the destructor joins this thread before any member is
    // destroyed.
    server->m_acceptThread = std::thread([raw = server.get()] { raw->acceptLoop(); });
    return server;
}

HttpsServer::HttpsServer(net::openssl::SslContextHandle context, int listener, int port,
                         std::size_t recordedRequests)
    : m_context(std::move(context))
    , m_listener(listener)
    , m_port(port)
    , m_recordedRequests(recordedRequests) {}

// Shutting down the listener makes a blocked accept4 fail, so the loop sees `m_stopping`. The
// listener is closed only after the join, so accept4 never runs on a closed descriptor.
HttpsServer::~HttpsServer() {
    m_stopping = true;
    shutdown(m_listener, SHUT_RDWR);
    {
        // Under the lock, so that an accept loop waiting for a free
        // connection sees the stop.
        std::lock_guard lock(m_mutex);
        m_connectionEnded.notify_all();
    }
    m_acceptThread.join();
    close(m_listener);

    // The threads are swapped out under the lock and joined outside it. Each serve thread's
    // `closeConnection` takes `m_mutex`, so joining while holding it would deadlock. Shutting down
    // the open sockets ends any blocked reads and close_notify waits.
    std::map<std::uint64_t, std::thread> threads;
    {
        std::lock_guard lock(m_mutex);
        for (int socket : m_openSockets)
            shutdown(socket, SHUT_RDWR);
        threads.swap(m_connectionThreads);
    }
    for (auto& [connection, thread] : threads)
        thread.join();
}

// Paths match exactly, and a second route for the same path replaces the first.
void HttpsServer::route(const std::string& path, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_routes[path] = std::move(handler);
}

std::string HttpsServer::baseUrl(const std::string& host) const {
    return (m_context ? "https://" : "http://") + host + ":" + std::to_string(m_port) + "/";
}

std::vector<RecordedRequest> HttpsServer::requests() const {
    std::lock_guard lock(m_mutex);
    return {m_requests.begin(), m_requests.end()};
}

// Keeps a window of the latest requests, with a limit of 0 keeping none. For example, with a limit
// of 2, the requests A, B, C leave B and C.
void HttpsServer::record(const RecordedRequest& request) {
    std::lock_guard lock(m_mutex);
    if (m_recordedRequests == 0)
        return;
    if (m_requests.size() == m_recordedRequests)
        m_requests.pop_front();
    m_requests.push_back(request);
}

// The handler is returned as a copy, so it runs outside the lock while `route` may still be
// called.
HttpsServer::Handler HttpsServer::handlerFor(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    auto found = m_routes.find(path);
    if (found != m_routes.end())
        return found->second;
    return [](const RecordedRequest&) { return Reply::withContentType(404, "text/plain", "Not Found"); };
}

// Connection ids come from a counter local to this loop and key `m_connectionThreads`.
void HttpsServer::acceptLoop() {
    std::uint64_t nextConnection = 0;
    while (!m_stopping) {
        std::vector<std::thread> ended;
        {
            // Beyond the limit, clients wait in the listen queue until a
            // connection ends.
            std::unique_lock lock(m_mutex);
            // Live connections are the threads minus the ended ones. For example, 128 threads with
            // 1 ended gives 127, which is below 128, so the loop goes on.
            m_connectionEnded.wait(lock, [this] {
                return m_stopping ||
                       m_connectionThreads.size() - m_endedConnections.size() < maximumConnections;
            });
            // Ended threads have reached their last step in `closeConnection`, so joining them
            // outside the lock returns promptly.
            for (std::uint64_t connection : m_endedConnections)
                ended.push_back(std::move(m_connectionThreads.extract(connection).mapped()));
            m_endedConnections.clear();
        }
        // A thread that never joined keeps its stack: a few ten thousand
        // short connections would leave no room for another thread.
        for (auto& thread : ended)
            thread.join();
        if (m_stopping)
            return;

        // A failure caused by the destructor's shutdown ends the loop; any other failure just
        // retries.
        int socket = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            if (m_stopping)
                return;
            continue;
        }
        ++m_connectionCount;
        // The lock is held until the thread is in the map, and `closeConnection` needs the same
        // lock. So an id can reach `m_endedConnections` only once its thread is in the map, where
        // `extract` will find it. Registering the socket first also lets the destructor shut it
        // down.
        std::lock_guard lock(m_mutex);
        m_openSockets.push_back(socket);
        const std::uint64_t connection = nextConnection++;
        m_connectionThreads.emplace(connection,
                                    std::thread([this, connection, socket] { serve(connection, socket); }));
    }
}

// With TCP_NODELAY set, small dripped pieces leave at once instead of being held back. `buffer`
// can hold bytes past the current request, for example a pipelined next request.
void HttpsServer::serve(std::uint64_t connection, int socket) {
    int noDelay = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);

    net::openssl::SslHandle ssl(m_context ? SSL_new(m_context.get()) : nullptr);
    if (ssl)
        SSL_set_fd(ssl.get(), socket);
    std::string buffer;
    char chunk[16384];
    auto readMore = [&]() {
        int received = ssl ? SSL_read(ssl.get(), chunk, sizeof chunk)
                           : static_cast<int>(recv(socket, chunk, sizeof chunk, 0));
        if (received <= 0)
            return false;
        m_applicationBytes += static_cast<std::size_t>(received);
        buffer.append(chunk, static_cast<std::size_t>(received));
        return true;
    };

    // A failed handshake skips the loop, and the connection is cut without close_notify.
    bool open = !ssl || SSL_accept(ssl.get()) == 1;
    // Only a reply that ends its connection on purpose sends close_notify: a
    // client that hung up or broke the session gets none.
    AfterReply after = AfterReply::cutWithoutCloseNotify;
    if (open && ssl && SSL_session_reused(ssl.get()))
        ++m_resumedHandshakes;
    while (open) {
        // Each read searches only the bytes it added (and the three before
        // them, where the blank line may have begun), up to the bound.
        auto headEnd = buffer.find("\r\n\r\n");
        // Reading stops once the buffer passes `maximumHeadLength`. For example, if the buffer
        // ended in "\r\n\r" and the next read adds "\n", starting the search 3 bytes back still
        // finds the blank line.
        while (headEnd == std::string::npos && buffer.size() <= maximumHeadLength) {
            const std::size_t searched = buffer.size();
            if (!(open = readMore()))
                break;
            headEnd = buffer.find("\r\n\r\n", searched < 3 ? 0 : searched - 3);
        }
        if (!open)
            break;
        // The answer is 431 when no blank line ends the head within the bound, or when the head
        // with its four-byte terminator is longer than 65536. Its "Connection: close" field makes
        // `answer` return `close`.
        if (headEnd == std::string::npos || headEnd + 4 > maximumHeadLength) {
            after = answer(ssl.get(), socket,
                           Reply{.status = 431,
                                 .headers = {{"Content-Type", "text/plain"}, {"Connection", "close"}},
                                 .body = "Request Header Fields Too Large"});
            break;
        }

        RecordedRequest request = parseHead(std::string_view(buffer).substr(0, headEnd));
        // A missing or non-numeric Content-Length reads as 0, meaning no body.
        std::size_t bodyLength =
            std::strtoul(request.header("Content-Length").value_or("0").c_str(), nullptr, 10);
        std::size_t total = headEnd + 4 + bodyLength;
        while (buffer.size() < total && (open = readMore())) {
        }
        if (!open)
            break;
        // `raw` is the head plus the body. Erasing just `total` bytes leaves any pipelined next
        // request in the buffer for the next pass.
        request.body = buffer.substr(headEnd + 4, bodyLength);
        request.raw = buffer.substr(0, total);
        buffer.erase(0, total);
        record(request);

        Reply reply = handlerFor(request.path())(request);
        // `after` is still `cutWithoutCloseNotify` here, so a silent reply ends without
        // close_notify once the client hangs up.
        if (reply.silent) {
            // Hold the connection without a word until the client hangs up.
            while (readMore()) {
            }
            break;
        }
        // Asking for renegotiation on a plain connection, or a renegotiation that fails, ends the
        // connection without any reply.
        if (reply.renegotiate && (!ssl || !renegotiate(ssl.get(), socket)))
            break;
        after = answer(ssl.get(), socket, reply);
        if (after != AfterReply::keepOpen)
            break;
    }
    // Only `AfterReply::close` passes the session on, so only then is close_notify sent.
    closeConnection(connection, after == AfterReply::close ? ssl.get() : nullptr, socket);
}

// SSL_shutdown returns 0 when ours was sent but the client's has not arrived yet; that is the only
// case that waits. The socket is made non-blocking so SSL_read reports WANT_READ, and poll sleeps
// for whatever remains of the one-second deadline.
void HttpsServer::closeConnection(std::uint64_t connection, SSL* ssl, int socket) {
    // The socket stays among the open ones while it waits, so a stopping
    // server's shutdown of it ends the wait.
    if (ssl && SSL_shutdown(ssl) == 0) {
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        const auto deadline = std::chrono::steady_clock::now() + closeNotifyWait;
        char discarded[4096];
        for (;;) {
            // Whatever the client still sends before its close_notify is dropped.
            const int read = SSL_read(ssl, discarded, sizeof discarded);
            if (read > 0)
                continue;
            if (SSL_get_error(ssl, read) != SSL_ERROR_WANT_READ)
                break; // its close_notify, its hang-up or a broken session
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd readable{socket, POLLIN, 0};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
                break;
        }
    }
    // Empties this thread's OpenSSL error queue of whatever failed reads or a broken session left
    // in it.
    ERR_clear_error();
    std::lock_guard lock(m_mutex);
    // The socket is removed before it is closed, so the destructor never shuts down a descriptor
    // number that has already been closed.
    std::erase(m_openSockets, socket);
    close(socket);
    // Wakes an accept loop that may be waiting at the connection limit.
    m_endedConnections.push_back(connection);
    m_connectionEnded.notify_one();
}

// A dripped piece is the size divided by the piece count, rounded up: a size of 1000 in 3 pieces
// gives 334, sent at offsets 0, 334 and 668. Otherwise pieces are 64 KiB, so a generated body is
// never built whole.
HttpsServer::AfterReply HttpsServer::answer(SSL* ssl, int socket, const Reply& reply) {
    const Answer answer(reply);
    const bool dripping = reply.dripPieces > 1;
    const std::size_t pieceLength =
        dripping ? (answer.size() + reply.dripPieces - 1) / reply.dripPieces : std::size_t(64 * 1024);
    for (std::size_t offset = 0; offset < answer.size(); offset += pieceLength) {
        if (dripping && offset > 0)
            std::this_thread::sleep_for(reply.dripInterval);
        const std::string piece = answer.slice(offset, pieceLength);
        // A plain send counts as failed unless the whole piece went out. Any failed write cuts the
        // connection without close_notify.
        const bool sent = ssl ? SSL_write(ssl, piece.data(), static_cast<int>(piece.size())) > 0
                              : send(socket, piece.data(), piece.size(), MSG_NOSIGNAL) ==
                                    static_cast<ssize_t>(piece.size());
        if (!sent)
            return AfterReply::cutWithoutCloseNotify;
    }
    // Both `cutMidBody` and `closeDelimited` close with close_notify, and
    // `closeWithoutCloseNotify` drops it.
    switch (reply.ending) {
    case Reply::Ending::cutMidBody:
    case Reply::Ending::closeDelimited:
        return AfterReply::close;
    case Reply::Ending::closeWithoutCloseNotify:
        return AfterReply::cutWithoutCloseNotify;
    case Reply::Ending::complete:
        break;
    }
    // Both the name and the value are compared case-insensitively but as whole strings, so
    // "keep-alive, close" does not end the connection.
    bool closing = std::any_of(reply.headers.begin(), reply.headers.end(), [](const auto& field) {
        return strcasecmp(field.first.c_str(), "Connection") == 0 &&
               strcasecmp(field.second.c_str(), "close") == 0;
    });
    return closing ? AfterReply::close : AfterReply::keepOpen;
}

// Asks for a new handshake and runs it, if the client goes along. A client
// that refuses ends the connection (OpenSSL treats the refusal as fatal).
bool HttpsServer::renegotiate(SSL* ssl, int socket) {
    // Sends the hello request (after which OpenSSL reports a handshake done).
    if (SSL_renegotiate(ssl) != 1 || SSL_do_handshake(ssl) != 1)
        return false;
    // The callback is a lambda without captures, so it reaches the counter through the app data.
    // It is removed before this function returns, so it never touches the local after it is gone.
    int handshakes = 0;
    SSL_set_app_data(ssl, &handshakes);
    SSL_set_info_callback(ssl, [](const SSL* connection, int where, int) {
        if (where & SSL_CB_HANDSHAKE_DONE)
            ++*static_cast<int*>(SSL_get_app_data(connection));
    });
    // The client answers the request for a handshake while it waits for the
    // reply; reading from the connection runs the server's side of it.
    const int flags = fcntl(socket, F_GETFL);
    // Non-blocking mode makes SSL_peek return WANT_READ instead of blocking while the client has
    // not yet answered. Each wait is a 50 ms poll, for at most 5 seconds.
    fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool failed = false;
    while (handshakes == 0 && !failed && std::chrono::steady_clock::now() < deadline) {
        char byte;
        // Peeking runs the handshake while leaving any request data in place for `serve`'s later
        // reads. Arriving data ends the wait, but it counts as success only if the handshake-done
        // callback has already fired.
        const int peeked = SSL_peek(ssl, &byte, 1);
        const int error = SSL_get_error(ssl, peeked);
        if (peeked > 0 || (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)) {
            failed = peeked <= 0;
            break;
        }
        pollfd readable{socket, POLLIN, 0};
        poll(&readable, 1, 50);
    }
    // Restores blocking mode, which the reads in `serve` rely on.
    fcntl(socket, F_SETFL, flags);
    SSL_set_info_callback(ssl, nullptr);
    if (failed || handshakes == 0)
        return false;
    ++m_renegotiations;
    return true;
}

// The kernel picks a free port, and the socket is closed right away, so nothing listens on that
// port.
int unusedLoopbackPort() {
    int socket = bindLoopback(0);
    int port = boundPort(socket);
    close(socket);
    return port;
}

} // namespace loopback
