// The loopback server of the tests and the demo, against clients that do not
// behave: it must stay up, bounded in threads and memory, and keep no more of
// what it received than the tests read.
#include "tools/loopback-https/HttpsServer.h"
#include "tools/loopback-https/Pki.h"

#include <arpa/inet.h>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <netinet/in.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using loopback::HttpsServer;
using loopback::Reply;

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// A TLS client that trusts anything: what it sends is under test, not the
// server's certificate. Reads give up after a few seconds, so a server that
// never answers fails the test instead of hanging it.
class RawClient {
public:
    explicit RawClient(int port)
        : m_context(SSL_CTX_new(TLS_client_method()))
        , m_socket(connectTo(port)) {
        const timeval patience{5, 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        m_ssl.reset(SSL_new(m_context.get()));
        SSL_set_fd(m_ssl.get(), m_socket);
        m_connected = m_socket >= 0 && SSL_connect(m_ssl.get()) == 1;
    }
    ~RawClient() {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    bool connected() const { return m_connected; }

    bool send(const std::string& bytes) {
        return SSL_write(m_ssl.get(), bytes.data(), static_cast<int>(bytes.size())) ==
               static_cast<int>(bytes.size());
    }

    // Everything until the server ends the connection (or goes quiet).
    std::string receiveAll() {
        std::string text;
        char chunk[4096];
        int received;
        while ((received = SSL_read(m_ssl.get(), chunk, sizeof chunk)) > 0)
            text.append(chunk, static_cast<std::size_t>(received));
        m_endedWithCloseNotify = SSL_get_error(m_ssl.get(), received) == SSL_ERROR_ZERO_RETURN;
        return text;
    }

    // Whether the server's end of the connection was a TLS close_notify.
    bool endedWithCloseNotify() const { return m_endedWithCloseNotify; }

private:
    net::openssl::SslContextHandle m_context;
    int m_socket;
    net::openssl::SslHandle m_ssl;
    bool m_connected = false;
    bool m_endedWithCloseNotify = false;
};

class LoopbackServer : public testing::Test {
protected:
    void start(loopback::HttpsServerOptions options = {}) {
        m_server = HttpsServer::start(loopback::Pki::shared().issue(), options);
        ASSERT_TRUE(m_server);
        // Ends the connection when the client asks, so that the client can
        // read to its end.
        m_server->route("/echo", [](const loopback::RecordedRequest& request) {
            auto reply = Reply::withContentType(200, "text/plain", request.target);
            if (request.header("Connection") == "close")
                reply.headers.emplace_back("Connection", "close");
            return reply;
        });
    }

    std::string exchange(const std::string& requests) {
        RawClient client(m_server->port());
        EXPECT_TRUE(client.connected());
        EXPECT_TRUE(client.send(requests));
        return client.receiveAll();
    }

    std::unique_ptr<HttpsServer> m_server;
};

std::string get(const std::string& target, bool last = false) {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + (last ? "Connection: close\r\n" : "") +
           "\r\n";
}

TEST_F(LoopbackServer, AHeadBeyondTheBoundIsAnswered431) {
    start();
    const std::string endless = "GET /echo HTTP/1.1\r\nX-Endless: " + std::string(70'000, 'a');
    EXPECT_TRUE(exchange(endless).starts_with("HTTP/1.1 431 Request Header Fields Too Large\r\n"));
    // A head within the bound is served as before, on the next connection.
    const std::string large =
        "GET /echo HTTP/1.1\r\nX-Large: " + std::string(60'000, 'a') + "\r\nConnection: close\r\n\r\n";
    EXPECT_TRUE(exchange(large).starts_with("HTTP/1.1 200 OK\r\n"));
    ASSERT_EQ(m_server->requests().size(), 1u);
    EXPECT_EQ(m_server->requests()[0].header("X-Large")->size(), 60'000u);
}

Reply closing(Reply reply) {
    reply.headers.emplace_back("Connection", "close");
    return reply;
}

TEST_F(LoopbackServer, EndsAConnectionWithCloseNotifyUnlessTheReplyCutsIt) {
    struct Case {
        const char* path;
        Reply reply;
        bool closeNotify;
    };
    const Case cases[] = {
        {"/asked-to-close", closing(Reply::withContentType(200, "text/plain", "whole")), true},
        {"/close-delimited",
         Reply::withContentType(200, "text/plain", "whole").endingWith(Reply::Ending::closeDelimited), true},
        {"/cut-mid-body",
         Reply::withContentType(200, "text/plain", "whole").endingWith(Reply::Ending::cutMidBody), true},
        {"/cut-without-close-notify",
         Reply::withContentType(200, "text/plain", "whole")
             .endingWith(Reply::Ending::closeWithoutCloseNotify),
         false},
    };
    start();
    for (const auto& [path, reply, closeNotify] : cases) {
        SCOPED_TRACE(path);
        m_server->route(path, [reply](const loopback::RecordedRequest&) { return reply; });
        RawClient client(m_server->port());
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send(get(path, true)));
        EXPECT_TRUE(client.receiveAll().starts_with("HTTP/1.1 200 OK\r\n"));
        EXPECT_EQ(client.endedWithCloseNotify(), closeNotify);
    }
}

TEST_F(LoopbackServer, KeepsOnlyTheLatestRequests) {
    struct Case {
        std::size_t kept;
        std::vector<std::string> targets;
    };
    for (const auto& [kept, targets] : {Case{2, {"/echo?4", "/echo?5"}}, Case{0, {}}}) {
        SCOPED_TRACE(kept);
        start({.recordedRequests = kept});
        exchange(get("/echo?1") + get("/echo?2") + get("/echo?3") + get("/echo?4") + get("/echo?5", true));
        std::vector<std::string> recorded;
        for (const auto& request : m_server->requests())
            recorded.push_back(request.target);
        EXPECT_EQ(recorded, targets);
    }
}

// Process-wide virtual memory, which holds the stack of every thread that
// was never joined.
std::size_t virtualMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:"))
            return std::stoul(line.substr(7)) * 1024;
    }
    return 0;
}

TEST_F(LoopbackServer, ThreadsOfEndedConnectionsAreJoined) {
    // Threads that allocate get malloc arenas of their own, each reserving
    // tens of MB of address space: with one arena for all, what grows is the
    // threads' stacks alone.
    mallopt(M_ARENA_MAX, 1);
    start();
    pthread_attr_t attributes;
    std::size_t stackSize = 0;
    pthread_getattr_default_np(&attributes);
    pthread_attr_getstacksize(&attributes, &stackSize);
    pthread_attr_destroy(&attributes);

    // One connection after the other, each to its end: only the last few
    // threads can still be running, whatever the number of connections.
    const std::size_t before = virtualMemory();
    constexpr std::size_t connections = 100;
    for (std::size_t index = 0; index < connections; ++index)
        ASSERT_TRUE(exchange(get("/echo", true)).starts_with("HTTP/1.1 200 OK\r\n"));
    EXPECT_EQ(m_server->connectionCount(), connections);
    EXPECT_LT(virtualMemory(), before + 16 * stackSize);
}

} // namespace
