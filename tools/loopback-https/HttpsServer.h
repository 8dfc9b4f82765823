#pragma once

#include "tools/loopback-https/OpenSslHandles.h"
#include "tools/loopback-https/RecordedRequest.h"
#include "tools/loopback-https/Reply.h"
#include "tools/loopback-https/TlsIdentity.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

// An HTTPS/1.1 server on 127.0.0.1 at a free port, with a thread per
// connection. It records every connection and every request it receives, so
// a test can prove what reached it (and that a refused client sent nothing).
//
//     auto server = HttpsServer::start(authority.issueServerCertificate({"127.0.0.1"}));
//     server->route("/plant/user/widget", [](const RecordedRequest&) {
//         return Reply::json(200, R"({"watering":{}})");
//     });
//     fetch(server->baseUrl() + "plant/user/widget");
//     server->requests();   // what arrived
//
// Paths without a route are answered with 404. A reply with the field
// "Connection: close" ends its connection. Handlers run on connection threads.
class HttpsServer {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;

    // A listening server, or null when no socket could be bound.
    static std::unique_ptr<HttpsServer> start(const TlsIdentity& identity);
    ~HttpsServer();

    void route(const std::string& path, Handler handler);

    int port() const { return m_port; }
    // "https://<host>:<port>/", by default with the address the server listens on.
    std::string baseUrl(const std::string& host = "127.0.0.1") const;

    std::vector<RecordedRequest> requests() const;
    // TCP connections accepted so far.
    std::size_t connectionCount() const { return m_connectionCount; }
    // Bytes of HTTP (after TLS decryption) received on all connections.
    std::size_t applicationBytesReceived() const { return m_applicationBytes; }
    // Handshakes that resumed an earlier TLS session instead of a full one.
    std::size_t resumedHandshakes() const { return m_resumedHandshakes; }

    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

private:
    HttpsServer(SslContextHandle context, int listener, int port);
    void acceptLoop();
    void serve(int socket);
    Handler handlerFor(const std::string& path) const;

    SslContextHandle m_context;
    int m_listener;
    int m_port;
    std::atomic<bool> m_stopping{false};
    std::atomic<std::size_t> m_connectionCount{0};
    std::atomic<std::size_t> m_applicationBytes{0};
    std::atomic<std::size_t> m_resumedHandshakes{0};

    mutable std::mutex m_mutex;
    std::map<std::string, Handler> m_routes;
    std::vector<RecordedRequest> m_requests;
    std::vector<int> m_openSockets;
    std::vector<std::thread> m_connectionThreads;
    std::thread m_acceptThread;
};

// A loopback port that nothing listens on (bound once, then released).
int unusedLoopbackPort();

} // namespace loopback
