#pragma once

#include "platform/net/openssl/OpenSslHandles.h"
#include "tools/loopback-https/RecordedRequest.h"
#include "tools/loopback-https/Reply.h"
#include "tools/loopback-https/TlsIdentity.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

struct HttpsServerOptions {
    // The newest TLS version the server speaks (TLS1_2_VERSION for a server
    // that renegotiates); 0 for OpenSSL's newest.
    int maximumTlsVersion = 0;
    // How many of the latest requests `requests()` keeps; a server that is
    // never asked (the demo's) keeps none, so no credential stays behind.
    std::size_t recordedRequests = 64;
};

// An HTTPS/1.1 server on 127.0.0.1 at a free port, with a thread per
// connection (at most `maximumConnections` at once; more wait to be
// accepted). It counts every connection and records the latest requests it
// receives, so a test can prove what reached it (and that a refused client
// sent nothing). A request head longer than `maximumHeadLength` is answered
// with 431 and ends its connection.
//
//     auto server = HttpsServer::start(Pki::shared().issue());
//     server->route("/plant/user/widget", [](const RecordedRequest&) {
//         return Reply::json(200, R"({"watering":{}})");
//     });
//     fetch(server->baseUrl() + "plant/user/widget");
//     server->requests();   // what arrived
//
// Paths without a route are answered with 404. A reply with the field
// "Connection: close" ends its connection. Handlers run on connection threads.
// A reply can also misbehave on purpose (see Reply): drip, cut the body, end
// without close_notify, renegotiate, send a flood of header fields.
class HttpsServer {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;

    static constexpr std::size_t maximumConnections = 128;
    static constexpr std::size_t maximumHeadLength = 64 * 1024;

    // A listening server, or null when no socket could be bound.
    static std::unique_ptr<HttpsServer> start(const TlsIdentity& identity, HttpsServerOptions options = {});
    // The same server speaking plain HTTP, for clients that cannot be told
    // to trust a test certificate authority (a browser engine).
    static std::unique_ptr<HttpsServer> startPlain(HttpsServerOptions options = {});
    ~HttpsServer();

    void route(const std::string& path, Handler handler);

    int port() const { return m_port; }
    // "https://<host>:<port>/" ("http://" for a plain server), by default
    // with the address the server listens on.
    std::string baseUrl(const std::string& host = "127.0.0.1") const;

    // The latest requests, oldest first, at most `recordedRequests` of them.
    std::vector<RecordedRequest> requests() const;
    // TCP connections accepted so far.
    std::size_t connectionCount() const { return m_connectionCount; }
    // Bytes of HTTP (after TLS decryption) received on all connections.
    std::size_t applicationBytesReceived() const { return m_applicationBytes; }
    // Handshakes that resumed an earlier TLS session instead of a full one.
    std::size_t resumedHandshakes() const { return m_resumedHandshakes; }
    // Renegotiations the server asked for and the client went through.
    std::size_t renegotiations() const { return m_renegotiations; }

    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

private:
    HttpsServer(net::openssl::SslContextHandle context, int listener, int port, std::size_t recordedRequests);
    static std::unique_ptr<HttpsServer> listen(net::openssl::SslContextHandle context,
                                               const HttpsServerOptions& options);
    void acceptLoop();
    void serve(std::uint64_t connection, int socket);
    void record(const RecordedRequest& request);
    // What becomes of a connection after a reply.
    enum class AfterReply { keepOpen, close, cutWithoutCloseNotify };
    // Sends `reply` (without TLS when `ssl` is null).
    AfterReply answer(SSL* ssl, int socket, const Reply& reply);
    // The one way a connection ends. Over a TLS session still in order, the
    // server sends its close_notify and waits up to `closeNotifyWait` for the
    // client's own or for its hang-up, so that the client reads everything
    // sent before it as a clean end and closing cannot reset the connection
    // under unread bytes; then the socket is closed. With `ssl` null (a plain
    // connection, a broken session, a test's cut without close_notify) the
    // socket is closed at once.
    void closeConnection(std::uint64_t connection, SSL* ssl, int socket);
    bool renegotiate(SSL* ssl, int socket);
    Handler handlerFor(const std::string& path) const;

    net::openssl::SslContextHandle m_context;
    int m_listener;
    int m_port;
    std::atomic<bool> m_stopping{false};
    std::atomic<std::size_t> m_connectionCount{0};
    std::atomic<std::size_t> m_applicationBytes{0};
    std::atomic<std::size_t> m_resumedHandshakes{0};
    std::atomic<std::size_t> m_renegotiations{0};

    const std::size_t m_recordedRequests;

    mutable std::mutex m_mutex;
    std::condition_variable m_connectionEnded;
    std::map<std::string, Handler> m_routes;
    std::deque<RecordedRequest> m_requests;
    std::vector<int> m_openSockets;
    std::map<std::uint64_t, std::thread> m_connectionThreads;
    std::vector<std::uint64_t> m_endedConnections;
    std::thread m_acceptThread;
};

// A loopback port that nothing listens on (bound once, then released).
int unusedLoopbackPort();

} // namespace loopback
