/*
 * Runs an HTTP CONNECT proxy for tests on an ephemeral loopback port. An accept thread starts one
 * thread per client; each reads the request head, records it and every byte the client sends,
 * connects to a loopback port taken from the redirect setting or the request, answers 200 and
 * relays bytes both ways, or answers 502. The recorded requests, client bytes, open sockets and
 * threads are shared under m_mutex. The destructor stops accepting, shuts every open socket down
 * to wake blocked threads, then joins them all.
 */
#include "tools/loopback-https/ConnectProxy.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

namespace loopback {

namespace {

// A CONNECT request head may be this long at most.
constexpr std::size_t maximumHeadLength = 16 * 1024;

int connectLoopback(int port) {
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    int noDelay = 1;
    // Without Nagle's delay small tunnel writes go out at once.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    return socket;
}

// Loops over partial sends; MSG_NOSIGNAL makes a closed peer give an error rather than SIGPIPE.
bool sendAll(int socket, const char* data, std::size_t length) {
    while (length > 0) {
        ssize_t sent = send(socket, data, length, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        length -= static_cast<std::size_t>(sent);
    }
    return true;
}

// The port of "CONNECT host:port HTTP/1.1", or 0.
int targetPort(const std::string& head) {
    // For "CONNECT example.test:443 HTTP/1.1", end is the space after the target and the last
    // colon before it gives atoi("443") = 443. Searching back from the end lets "[::1]:8443" work;
    // a target without a port or with non-digits gives 0.
    if (!head.starts_with("CONNECT "))
        return 0;
    const auto end = head.find(' ', 8);
    const auto colon = head.rfind(':', end);
    if (end == std::string::npos || colon == std::string::npos || colon < 8)
        return 0;
    return std::atoi(head.substr(colon + 1, end - colon - 1).c_str());
}

} // namespace

std::unique_ptr<ConnectProxy> ConnectProxy::start() {
    // Ignored for the whole process, so writes to closed sockets return errors.
    signal(SIGPIPE, SIG_IGN);
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return nullptr;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0, so the kernel chooses one and getsockname reads it back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(listener);
        return nullptr;
    }
    std::unique_ptr<ConnectProxy> proxy(new ConnectProxy(listener, ntohs(address.sin_port)));
    // The thread holds a raw pointer; the destructor joins it before the object goes away.
    proxy->m_acceptThread = std::thread([raw = proxy.get()] { raw->acceptLoop(); });
    return proxy;
}

ConnectProxy::ConnectProxy(int listener, int port)
    : m_listener(listener)
    , m_port(port) {}

ConnectProxy::~ConnectProxy() {
    m_stopping = true;
    // Shutting the listener down wakes a blocked accept4, after which the loop sees m_stopping.
    shutdown(m_listener, SHUT_RDWR);
    m_acceptThread.join();
    close(m_listener);
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_mutex);
        // Shutting down every tracked socket makes blocked recv and poll calls return, so each
        // serve thread can finish.
        for (int socket : m_openSockets)
            shutdown(socket, SHUT_RDWR);
        // Threads are taken under the lock and joined outside it, because serve takes the same
        // mutex before it ends.
        threads.swap(m_threads);
    }
    for (auto& thread : threads)
        thread.join();
}

std::string ConnectProxy::url() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::vector<std::string> ConnectProxy::connectRequests() const {
    std::lock_guard lock(m_mutex);
    return m_connectRequests;
}

std::string ConnectProxy::clientBytes() const {
    std::lock_guard lock(m_mutex);
    return m_clientBytes;
}

void ConnectProxy::acceptLoop() {
    while (!m_stopping) {
        int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            // A failed accept while not stopping is just retried.
            if (m_stopping)
                return;
            continue;
        }
        // The socket is tracked before its thread starts, so a stop that follows can shut it down.
        std::lock_guard lock(m_mutex);
        m_openSockets.push_back(client);
        m_threads.emplace_back([this, client] { serve(client); });
    }
}

// Appends bytes the client sent, head and tunnel traffic alike, to the shared record.
void ConnectProxy::record(const char* data, std::size_t length) {
    std::lock_guard lock(m_mutex);
    m_clientBytes.append(data, length);
}

void ConnectProxy::serve(int client) {
    int noDelay = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    std::string head;
    char chunk[4096];
    // Reads until the blank line ends the head or 16 KiB have arrived; the last chunk may carry
    // bytes past the head.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < maximumHeadLength) {
        ssize_t received = recv(client, chunk, sizeof chunk, 0);
        if (received <= 0)
            break;
        record(chunk, static_cast<std::size_t>(received));
        head.append(chunk, static_cast<std::size_t>(received));
    }
    const auto headEnd = head.find("\r\n\r\n");
    int server = -1;
    if (headEnd != std::string::npos) {
        {
            std::lock_guard lock(m_mutex);
            // Stored with its closing blank line; a client that closes before a complete head
            // records no request.
            m_connectRequests.push_back(head.substr(0, headEnd + 4));
        }
        const int redirect = m_redirectPort;
        // A non-zero redirect port overrides whatever port the request names.
        const int port = redirect != 0 ? redirect : targetPort(head);
        server = port > 0 ? connectLoopback(port) : -1;
    }
    // 502 when the head never completed, no port was found or the loopback connection failed.
    if (server < 0) {
        constexpr std::string_view refusal = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";
        sendAll(client, refusal.data(), refusal.size());
    } else {
        {
            std::lock_guard lock(m_mutex);
            m_openSockets.push_back(server);
        }
        constexpr std::string_view established = "HTTP/1.1 200 Connection established\r\n\r\n";
        // Bytes the client sent right behind the head belong to the tunnel.
        const std::string early = head.substr(headEnd + 4);
        if (sendAll(client, established.data(), established.size()) &&
            sendAll(server, early.data(), early.size()))
            relay(client, server);
    }
    std::lock_guard lock(m_mutex);
    // Both sockets leave the tracked list under the lock before they are closed, so the destructor
    // never shuts down a closed descriptor.
    std::erase(m_openSockets, client);
    close(client);
    if (server >= 0) {
        std::erase(m_openSockets, server);
        close(server);
    }
}

void ConnectProxy::relay(int client, int server) {
    pollfd sockets[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    char chunk[16384];
    // Waits without a timeout; the loop ends when either side closes or fails, or once stopping is
    // seen after a wake-up.
    while (!m_stopping && poll(sockets, 2, -1) > 0) {
        for (int index = 0; index < 2; ++index) {
            if (!(sockets[index].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            ssize_t received = recv(sockets[index].fd, chunk, sizeof chunk, 0);
            if (received <= 0)
                return;
            // Only data coming from the client side (index 0) is recorded.
            if (index == 0)
                record(chunk, static_cast<std::size_t>(received));
            if (!sendAll(sockets[1 - index].fd, chunk, static_cast<std::size_t>(received)))
                return;
        }
    }
}

} // namespace loopback
