#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

// A forward proxy on 127.0.0.1 that serves HTTP CONNECT tunnels and records
// everything its clients send, tunnelled bytes included, so that a test can
// prove what a client let a proxy see:
//
//     auto proxy = ConnectProxy::start();
//     ScopedEnvironmentVariable variable("https_proxy", proxy->url().c_str());
//     fetch(...);
//     proxy->connectRequests();   // ["CONNECT 127.0.0.1:4431 HTTP/1.1\r\n..."]
//     proxy->clientBytes();       // the CONNECT requests and the TLS records after them
//
// `redirectTunnelsTo` turns it into an intercepting proxy that connects every
// tunnel to another server than the one asked for.
class ConnectProxy {
public:
    // A listening proxy, or null when no socket could be bound.
    static std::unique_ptr<ConnectProxy> start();
    ~ConnectProxy();

    // "http://127.0.0.1:<port>".
    std::string url() const;
    void redirectTunnelsTo(int port) { m_redirectPort = port; }

    // The head of every CONNECT request received, in order.
    std::vector<std::string> connectRequests() const;
    // Every byte the clients sent, on all connections.
    std::string clientBytes() const;

    ConnectProxy(const ConnectProxy&) = delete;
    ConnectProxy& operator=(const ConnectProxy&) = delete;

private:
    ConnectProxy(int listener, int port);
    void acceptLoop();
    void serve(int client);
    void record(const char* data, std::size_t length);
    void relay(int client, int server);

    int m_listener;
    int m_port;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_redirectPort{0};

    mutable std::mutex m_mutex;
    std::vector<std::string> m_connectRequests;
    std::string m_clientBytes;
    std::vector<int> m_openSockets;
    std::vector<std::thread> m_threads;
    std::thread m_acceptThread;
};

} // namespace loopback
