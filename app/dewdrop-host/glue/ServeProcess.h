#pragma once

#include "app/dewdrop-host/core/Backoff.h"
#include "app/dewdrop-host/core/ExtensionChannel.h"
#include "app/dewdrop-host/core/HostClock.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace dewdrophost {

// One `Dewdrop serve` kept running as a child of the host (a GSubprocess on
// the main loop). Requests are numbered and written as lines; each answer
// line is matched to its request by id. The extension has failed, and every
// request still out gets an error, when it dies, leaves a request unanswered
// past the limit (it is then killed), or writes a line that is no answer
// (it is then killed too: the stream can no longer be trusted). It is
// started again after a backoff that grows while it keeps failing; requests
// sent meanwhile wait for it, their limit running.
class ServeProcess final : public ExtensionChannel {
public:
    struct Options {
        std::filesystem::path executable;
        std::chrono::milliseconds answerLimit{std::chrono::seconds(90)};
        Backoff restart{std::chrono::seconds(1), std::chrono::minutes(5)};
        // Longer answer lines are malformed: a timeline of the most entries
        // the host takes fits many times over.
        std::size_t maximumLineLength = 4 * 1024 * 1024;
        // Set for the extension on top of the host's own environment.
        std::vector<std::pair<std::string, std::string>> environment;
    };

    ServeProcess(HostClock& clock, Options options);
    ~ServeProcess() override;

    void send(foundation::JsonValue request, Reply reply) override;

    // The running child's process id, none while it is down.
    std::optional<pid_t> pid() const;
    // How many times a child was started.
    unsigned startCount() const { return m_startCount; }

    ServeProcess(const ServeProcess&) = delete;
    ServeProcess& operator=(const ServeProcess&) = delete;

    struct Child;

private:
    struct Pending {
        Reply reply;
        foundation::Date deadline;
        std::string line;
        bool written = false;
    };

    void startChild();
    void writeNext();
    void readSome();
    void received(std::string_view bytes);
    void answerLine(std::string_view line);
    void failChild(const std::string& why, bool kill);
    void armDeadline();
    void deadlineReached();
    void replyLater(Reply reply, std::expected<foundation::JsonValue, std::string> result);

    HostClock& m_clock;
    Options m_options;
    std::shared_ptr<Child> m_child;
    std::unique_ptr<HostClock::Wake> m_restartWake;
    std::unique_ptr<HostClock::Wake> m_deadlineWake;
    std::map<long long, Pending> m_pending;
    long long m_nextId = 1;
    bool m_writing = false;
    unsigned m_failuresInRow = 0;
    unsigned m_startCount = 0;
    // Lets callbacks queued on the loop tell that this object is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace dewdrophost
