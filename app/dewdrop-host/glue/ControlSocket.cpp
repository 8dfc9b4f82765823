/*
 * Serves one-line commands on a Unix socket through a GIO socket service, and also sends them as a
 * client. listen replaces a stale socket and binds under an owner-only umask. Each connection goes
 * to incoming, which checks the peer's uid and the client count, then drives a heap-allocated
 * Client through asynchronous reads up to a newline, one handler call, and an asynchronous write
 * of the answer. Every path of a Client ends in finish, whose destructor closes the connection and
 * lowers the shared count. The State is shared by the server object, the signal's closure data and
 * every Client, so it lives while any of them does.
 */
#include "app/dewdrop-host/glue/ControlSocket.h"

#include "app/dewdrop-host/core/HostLog.h"
#include "platform/foundation/GLibHandles.h"
#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/process/Environment.h"

#include <cstring>
#include <gio/gio.h>
#include <gio/gunixsocketaddress.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace dewdrophost {

namespace fs = std::filesystem;

namespace {

// The connection's peer, from the kernel (SO_PEERCRED), not from anything it sent.
bool peerIsThisUser(GSocketConnection* connection) {
    // Any failure to obtain the peer's credentials refuses the connection.
    GError* error = nullptr;
    GCredentials* credentials = g_socket_get_credentials(g_socket_connection_get_socket(connection), &error);
    if (!credentials) {
        g_clear_error(&error);
        return false;
    }
    const uid_t uid = g_credentials_get_unix_user(credentials, &error);
    g_clear_error(&error);
    g_object_unref(credentials);
    return uid == ::getuid();
}

// Whether a listener accepts connections at `path`: the kernel answers at
// once, whether or not the listener's loop is free to talk.
bool someoneListens(const fs::path& path) {
    sockaddr_un address{};
    // sun_path must also hold the terminating zero, so a path of exactly its size is refused. The
    // address is zero-initialised, so the copy needs no terminator of its own.
    if (path.native().size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.native().size());
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    // Only the connect result matters: nothing is sent, and the descriptor is closed either way.
    const bool connected = ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(descriptor);
    return connected;
}

} // namespace

struct ControlServer::State {
    GSocketService* service = nullptr;
    Handler handler;
    fs::path path;
    // clients counts the Clients alive: raised in incoming, lowered in ~Client.
    unsigned clients = 0;
};

namespace {

struct Client {
    std::shared_ptr<ControlServer::State> server;
    GSocketConnection* connection;
    // Each client has its own cancellable, which the timeout cancels to end that client's pending
    // read or write.
    GCancellable* cancellable = g_cancellable_new();
    guint timeout = 0;
    // One byte beyond the command limit, so a read can bring a full-length command together with
    // its newline.
    char buffer[ControlServer::maximumCommandLength + 1];
    std::size_t length = 0;
    // A nonzero value means the client is past the limit: its bytes are counted but not kept.
    std::size_t discarded = 0;
    // The answer is kept in the Client, because the asynchronous write reads from it until the
    // write completes.
    std::string answer;

    ~Client() {
        if (timeout)
            g_source_remove(timeout);
        g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
        g_object_unref(connection);
        g_object_unref(cancellable);
        --server->clients;
    }
};

void finish(Client* client) {
    delete client;
}

void answer(Client* client, std::string text) {
    client->answer = std::move(text);
    // A client that does not read has the rest of its time to do so.
    g_output_stream_write_all_async(
        g_io_stream_get_output_stream(G_IO_STREAM(client->connection)), client->answer.data(),
        client->answer.size(), G_PRIORITY_DEFAULT, client->cancellable,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            // Write errors are ignored; the client is finished either way.
            g_output_stream_write_all_finish(G_OUTPUT_STREAM(source), result, nullptr, nullptr);
            finish(static_cast<Client*>(data));
        },
        client);
}

// What a client may send past an overlong command before its newline; the
// rest is read and dropped, so the answer is not lost to a reset connection.
constexpr std::size_t maximumDiscarded = 4096;

void readCommand(Client* client) {
    g_input_stream_read_async(
        g_io_stream_get_input_stream(G_IO_STREAM(client->connection)), client->buffer + client->length,
        sizeof client->buffer - client->length, G_PRIORITY_DEFAULT, client->cancellable,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            auto* client = static_cast<Client*>(data);
            GError* error = nullptr;
            // A count of zero is end of stream, so a client that closes without a newline gets no
            // answer. Errors, including cancellation by the timeout, also finish the client.
            const gssize count = g_input_stream_read_finish(G_INPUT_STREAM(source), result, &error);
            if (count <= 0) {
                g_clear_error(&error);
                finish(client);
                return;
            }
            // chunk holds only the bytes this read added after the kept ones.
            const std::string_view chunk(client->buffer + client->length, static_cast<std::size_t>(count));
            // In dropping mode, length is 0, so each read overwrites the buffer from its start. A
            // newline ends the exchange with a refusal. Example: 64 bytes without a newline, then
            // 4096 more without one, gives discarded = 4160, which exceeds 4096, so the client is
            // dropped without an answer.
            if (client->discarded > 0) {
                client->discarded += chunk.size();
                if (chunk.find('\n') != std::string_view::npos)
                    answer(client, "error: the command is too long\n");
                else if (client->discarded > maximumDiscarded)
                    finish(client);
                else
                    readCommand(client);
                return;
            }
            client->length += chunk.size();
            const std::string_view received(client->buffer, client->length);
            // Only the first newline counts: the handler gets the line without it, and any bytes
            // after it are ignored.
            const auto end = received.find('\n');
            if (end != std::string_view::npos) {
                answer(client, client->server->handler(std::string(received.substr(0, end))));
                return;
            }
            // Example: a first read of 64 bytes with no newline sets discarded to 64 and length to
            // 0, switching the client to dropping mode.
            if (client->length >= ControlServer::maximumCommandLength) {
                client->discarded = client->length;
                client->length = 0;
            }
            readCommand(client);
        },
        client);
}

gboolean incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer data) {
    auto& server = *static_cast<std::shared_ptr<ControlServer::State>*>(data);
    // Both checks come before the count is raised, so a refused peer never takes a slot.
    if (!peerIsThisUser(connection) || server->clients >= ControlServer::maximumClients)
        return TRUE; // closed unanswered when GIO drops its reference
    ++server->clients;
    // The Client takes its own reference to the connection, since the connection must outlive this
    // signal handler.
    auto* client = new Client{server, G_SOCKET_CONNECTION(g_object_ref(connection))};
    // A client that sends nothing, or does not read its answer, is dropped.
    client->timeout = g_timeout_add_seconds(
        5,
        [](gpointer data) {
            auto* client = static_cast<Client*>(data);
            // The field is zeroed because returning G_SOURCE_REMOVE already removes the source;
            // ~Client must not remove it again.
            client->timeout = 0;
            // The timeout is set once per connection and never restarted, so its five seconds
            // cover both reading the command and writing the answer.
            g_cancellable_cancel(client->cancellable);
            return G_SOURCE_REMOVE;
        },
        client);
    readCommand(client);
    return TRUE;
}

} // namespace

std::expected<fs::path, std::string> runtimeFolder() {
    const auto runtime = foundation::environmentValue("XDG_RUNTIME_DIR");
    // A relative or empty runtime path is refused rather than resolved against the working
    // directory.
    if (!runtime || runtime->empty() || runtime->front() != '/')
        return std::unexpected(std::string("XDG_RUNTIME_DIR is not set to an absolute path"));
    const fs::path folder = fs::path(*runtime) / "dewdrop";
    if (!foundation::createDirectories(folder, fs::perms::owner_all))
        return std::unexpected("cannot make " + folder.string());
    // A folder left by someone else, or opened up, is not used.
    struct stat status {};
    // lstat is used, so a symlink in place of the folder fails the S_ISDIR test. The folder must
    // also belong to this uid and carry no group or other permission bits.
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
        (status.st_mode & 077) != 0)
        return std::unexpected(folder.string() +
                               " must be a folder of this user, closed to others (mode 0700)");
    return folder;
}

std::expected<std::unique_ptr<ControlServer>, std::string> ControlServer::listen(const fs::path& socket,
                                                                                 Handler handler) {
    // A socket left by a host that is gone is replaced; one that answers
    // belongs to a host still running.
    if (fs::exists(fs::symlink_status(socket))) {
        // A socket that accepts a connection belongs to a running host. One that does not is
        // removed so that the bind below can succeed.
        if (someoneListens(socket))
            return std::unexpected("another dewdrop-host is running (" + socket.string() + ")");
        ::unlink(socket.c_str());
    }
    auto state = std::make_shared<State>();
    state->handler = std::move(handler);
    state->path = socket;
    state->service = g_socket_service_new();
    GSocketAddress* address = g_unix_socket_address_new(socket.c_str());
    GError* error = nullptr;
    // With umask 0077, the socket file is created owner-only. The previous mask is restored right
    // after the bind.
    const mode_t previous = ::umask(0077);
    const bool added =
        g_socket_listener_add_address(G_SOCKET_LISTENER(state->service), address, G_SOCKET_TYPE_STREAM,
                                      G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, &error);
    ::umask(previous);
    g_object_unref(address);
    if (!added) {
        g_object_unref(state->service);
        state->service = nullptr;
        return std::unexpected("cannot listen on " + socket.string() + ": " + foundation::takeMessage(error));
    }
    // The closure gets its own heap copy of the shared_ptr, deleted by the destroy notifier once
    // the handler goes away. The State therefore lives as long as the signal can fire.
    g_signal_connect_data(
        state->service, "incoming", G_CALLBACK(incoming), new std::shared_ptr<State>(state),
        [](gpointer data, GClosure*) { delete static_cast<std::shared_ptr<State>*>(data); },
        GConnectFlags(0));
    g_socket_service_start(state->service);
    return std::unique_ptr<ControlServer>(new ControlServer(std::move(state)));
}

// The listener is stopped and closed, and the socket path is unlinked. Clients still open keep the
// State alive through their own shared_ptr.
ControlServer::~ControlServer() {
    if (m_state->service) {
        g_socket_service_stop(m_state->service);
        g_socket_listener_close(G_SOCKET_LISTENER(m_state->service));
        g_object_unref(m_state->service);
    }
    ::unlink(m_state->path.c_str());
}

std::expected<std::string, std::string> sendControlCommand(const fs::path& socket,
                                                           const std::string& command) {
    GSocketClient* client = g_socket_client_new();
    // The ten-second timeout covers the connect and the blocking writes and reads on the resulting
    // socket.
    g_socket_client_set_timeout(client, 10);
    GSocketAddress* address = g_unix_socket_address_new(socket.c_str());
    GError* error = nullptr;
    GSocketConnection* connection =
        g_socket_client_connect(client, G_SOCKET_CONNECTABLE(address), nullptr, &error);
    g_object_unref(address);
    g_object_unref(client);
    if (!connection)
        return std::unexpected("no dewdrop-host answers at " + socket.string() + ": " +
                               foundation::takeMessage(error));
    const std::string line = command + "\n";
    std::string answer;
    // The command goes out whole, with its newline; the server only answers once it sees that
    // newline.
    if (!g_output_stream_write_all(g_io_stream_get_output_stream(G_IO_STREAM(connection)), line.data(),
                                   line.size(), nullptr, nullptr, &error)) {
        g_object_unref(connection);
        return std::unexpected("cannot talk to dewdrop-host: " + foundation::takeMessage(error));
    }
    // A status is a few lines per kind; a longer answer is cut.
    char buffer[4096];
    // Reading stops once 1 MiB has been gathered. The last read can add up to one more buffer, so
    // the answer can run up to 4095 bytes past that mark.
    while (answer.size() < 1024 * 1024) {
        const gssize count = g_input_stream_read(g_io_stream_get_input_stream(G_IO_STREAM(connection)),
                                                 buffer, sizeof buffer, nullptr, &error);
        if (count < 0) {
            g_object_unref(connection);
            return std::unexpected("cannot read dewdrop-host's answer: " + foundation::takeMessage(error));
        }
        // The server closing the connection is the only sign that the answer is complete.
        if (count == 0)
            break;
        answer.append(buffer, static_cast<std::size_t>(count));
    }
    g_object_unref(connection);
    return answer;
}

} // namespace dewdrophost
