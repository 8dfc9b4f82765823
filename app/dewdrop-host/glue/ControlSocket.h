#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace dewdrophost {

// The running host's door for `dewdrop-host reload` and `status`: a Unix
// socket in a folder only the user can enter, answering only peers of the
// user's own uid (checked on the connection, not trusted from the request).
// A client writes one command line ("reload" or "status") and reads the
// answer until the host closes the connection.
class ControlServer {
public:
    using Handler = std::function<std::string(const std::string& command)>;

    // Commands longer than this are refused; a client that sends nothing is
    // dropped after a few seconds, and at most a few are served at once.
    static constexpr std::size_t maximumCommandLength = 64;
    static constexpr unsigned maximumClients = 4;

    static std::expected<std::unique_ptr<ControlServer>, std::string>
    listen(const std::filesystem::path& socket, Handler handler);
    ~ControlServer();

    struct State;

private:
    explicit ControlServer(std::shared_ptr<State> state)
        : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

// Sends `command` to the host listening at `socket` and returns its answer.
std::expected<std::string, std::string> sendControlCommand(const std::filesystem::path& socket,
                                                           const std::string& command);

// $XDG_RUNTIME_DIR/dewdrop, where the socket and the PNG files live; none
// without a runtime folder.
std::expected<std::filesystem::path, std::string> runtimeFolder();

} // namespace dewdrophost
