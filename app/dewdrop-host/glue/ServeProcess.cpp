/*
 * Keeps one `serve` child of the extension running and pairs newline-delimited JSON requests with
 * their answers by a numeric id. send queues a numbered line in m_pending; writeNext writes one
 * line at a time in id order, and readSome, received and answerLine turn the output into replies.
 * failChild is the one failure path: it lets the child go, fails every pending request on a later
 * loop turn and schedules startChild after the backoff. armDeadline keeps a single wake at the
 * earliest deadline, and deadlineReached kills a child that let one pass.
 */
#include "app/dewdrop-host/glue/ServeProcess.h"

#include "app/dewdrop-host/core/HostLog.h"
#include "platform/foundation/GLibHandles.h"

#include <algorithm>
#include <fmt/format.h>
#include <gio/gio.h>

namespace dewdrophost {

// One started child and what its callbacks need. Callbacks hold it, not the
// ServeProcess: `owner` is cleared when the host lets the child go, so a
// callback that comes after (cancelled reads, the exit of a killed child)
// touches nothing that is gone.
struct ServeProcess::Child {
    // Null once the child is let go; every callback checks it before touching the ServeProcess.
    ServeProcess* owner = nullptr;
    GSubprocess* process = nullptr;
    GCancellable* cancellable = g_cancellable_new();
    std::string received;
    std::string writing;
    // Held here, not in ServeProcess, so a read still in flight writes into memory that its
    // callback keeps alive.
    char readBuffer[64 * 1024];

    ~Child() {
        g_object_unref(cancellable);
        if (process)
            g_object_unref(process);
    }
};

namespace {

using Child = ServeProcess::Child;

// Each async call gets a heap copy of the shared_ptr as its data, and its callback takes it back
// once with release; GIO calls each callback once, even when cancelled.
gpointer hold(const std::shared_ptr<Child>& child) {
    return new std::shared_ptr<Child>(child);
}

std::shared_ptr<Child> release(gpointer data) {
    std::unique_ptr<std::shared_ptr<Child>> held(static_cast<std::shared_ptr<Child>*>(data));
    return std::move(*held);
}

} // namespace

ServeProcess::ServeProcess(HostClock& clock, Options options)
    : m_clock(clock)
    , m_options(std::move(options)) {
    startChild();
}

ServeProcess::~ServeProcess() {
    *m_alive = false;
    if (m_child) {
        m_child->owner = nullptr;
        g_cancellable_cancel(m_child->cancellable);
        // Its input closes with the host's end of the pipe, which ends
        // `serve`; a child stuck in a request is not waited for.
        g_subprocess_force_exit(m_child->process);
    }
}

std::optional<pid_t> ServeProcess::pid() const {
    if (!m_child)
        return std::nullopt;
    // GLib gives no identifier once the child has exited and been reaped, so no pid is reported
    // then.
    const char* identifier = g_subprocess_get_identifier(m_child->process);
    if (!identifier)
        return std::nullopt;
    return static_cast<pid_t>(std::stol(identifier));
}

void ServeProcess::startChild() {
    // Dropping the restart wake leaves no second start pending; the wake's callback copies its
    // function first, so the wake may be destroyed from inside it.
    m_restartWake.reset();
    GSubprocessLauncher* launcher = g_subprocess_launcher_new(
        GSubprocessFlags(G_SUBPROCESS_FLAGS_STDIN_PIPE | G_SUBPROCESS_FLAGS_STDOUT_PIPE));
    for (const auto& [name, value] : m_options.environment)
        g_subprocess_launcher_setenv(launcher, name.c_str(), value.c_str(), TRUE);
    const std::string executable = m_options.executable.string();
    const gchar* argv[] = {executable.c_str(), "serve", nullptr};
    GError* error = nullptr;
    GSubprocess* process = g_subprocess_launcher_spawnv(launcher, argv, &error);
    g_object_unref(launcher);
    ++m_startCount;
    if (!process) {
        // A spawn failure takes the dead-child path: queued requests fail and a restart is
        // scheduled.
        failChild("cannot start the extension: " + foundation::takeMessage(error), false);
        return;
    }
    m_child = std::make_shared<Child>();
    m_child->owner = this;
    m_child->process = process;
    g_subprocess_wait_async(
        process, m_child->cancellable,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            auto child = release(data);
            GError* error = nullptr;
            // A wait cancelled by failChild or the destructor ends here without a report.
            if (!g_subprocess_wait_finish(G_SUBPROCESS(source), result, &error)) {
                g_clear_error(&error);
                return;
            }
            if (!child->owner)
                return;
            const std::string how =
                g_subprocess_get_if_signaled(G_SUBPROCESS(source))
                    ? fmt::format("killed by signal {}", g_subprocess_get_term_sig(G_SUBPROCESS(source)))
                    : fmt::format("exit code {}", g_subprocess_get_exit_status(G_SUBPROCESS(source)));
            child->owner->failChild("the extension stopped (" + how + ")", false);
        },
        hold(m_child));
    readSome();
    writeNext();
}

void ServeProcess::send(foundation::JsonValue request, Reply reply) {
    // Ids only grow, so m_pending, which is ordered by id, also holds the requests in the order
    // they were sent.
    const long long id = m_nextId++;
    request["id"] = id;
    std::string line = request.dump(-1, ' ', false, foundation::JsonValue::error_handler_t::replace) + '\n';
    m_pending.emplace(id, Pending{std::move(reply), m_clock.now() + m_options.answerLimit, std::move(line)});
    // While a restart wake is pending, the request waits for it, and the deadline set above keeps
    // running meanwhile.
    if (!m_child && !m_restartWake)
        startChild();
    else
        writeNext();
    armDeadline();
}

void ServeProcess::writeNext() {
    if (!m_child || m_writing)
        return;
    // The first unwritten entry is the oldest request not yet sent.
    const auto next = std::find_if(m_pending.begin(), m_pending.end(),
                                   [](const auto& item) { return !item.second.written; });
    if (next == m_pending.end())
        return;
    next->second.written = true;
    m_writing = true;
    m_child->writing = next->second.line;
    g_output_stream_write_all_async(
        g_subprocess_get_stdin_pipe(m_child->process), m_child->writing.data(), m_child->writing.size(),
        G_PRIORITY_DEFAULT, m_child->cancellable,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            auto child = release(data);
            GError* error = nullptr;
            const bool written =
                g_output_stream_write_all_finish(G_OUTPUT_STREAM(source), result, nullptr, &error);
            if (!child->owner) {
                g_clear_error(&error);
                return;
            }
            auto* owner = child->owner;
            // A closed input is the extension ending, or having ended: its
            // exit, which the wait reports with its status, says more than
            // the broken pipe. Nothing more is written to it; one that lives
            // on with its input closed runs into the answer limit.
            if (!written && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_BROKEN_PIPE)) {
                g_clear_error(&error);
                return;
            }
            if (!written) {
                owner->failChild("cannot write to the extension: " + foundation::takeMessage(error), true);
                return;
            }
            // Cleared only on success: after a broken pipe it stays set, so nothing more goes to
            // that child until failChild resets it.
            owner->m_writing = false;
            owner->writeNext();
        },
        hold(m_child));
}

void ServeProcess::readSome() {
    g_input_stream_read_async(
        g_subprocess_get_stdout_pipe(m_child->process), m_child->readBuffer, sizeof m_child->readBuffer,
        G_PRIORITY_DEFAULT, m_child->cancellable,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            auto child = release(data);
            GError* error = nullptr;
            const gssize count = g_input_stream_read_finish(G_INPUT_STREAM(source), result, &error);
            if (!child->owner) {
                g_clear_error(&error);
                return;
            }
            auto* owner = child->owner;
            if (count < 0) {
                owner->failChild("cannot read from the extension: " + foundation::takeMessage(error), true);
                return;
            }
            // The end of its output comes with its exit, which the wait
            // reports with the reason; one that lives on without output
            // runs into the answer limit.
            if (count == 0)
                return;
            owner->received(std::string_view(child->readBuffer, static_cast<std::size_t>(count)));
            // `received` may have failed the child; in that case no further read is queued.
            if (child->owner)
                owner->readSome();
        },
        hold(m_child));
}

void ServeProcess::received(std::string_view bytes) {
    // The copy keeps the Child alive, since answerLine may call failChild, which resets m_child.
    const auto child = m_child;
    child->received.append(bytes);
    std::size_t start = 0;
    for (auto end = child->received.find('\n'); end != std::string::npos;
         end = child->received.find('\n', start)) {
        // Each complete line is answered in turn: "A\nB" answers A and keeps B until its newline
        // arrives.
        answerLine(std::string_view(child->received).substr(start, end - start));
        if (!child->owner)
            return;
        start = end + 1;
    }
    child->received.erase(0, start);
    // Only the unfinished tail is measured; with the default limit, more than 4 MiB without a
    // newline fails the child.
    if (child->received.size() > m_options.maximumLineLength)
        failChild("the extension wrote an answer longer than the host reads", true);
}

void ServeProcess::answerLine(std::string_view line) {
    const auto json = foundation::Json::parse(line);
    const auto id = json && json->is_object() ? json->find("id") : foundation::JsonValue::const_iterator{};
    if (!json || !json->is_object() || id == json->end() || !id->is_number_integer()) {
        failChild("the extension wrote something that is no answer", true);
        return;
    }
    const auto found = m_pending.find(id->get<long long>());
    // An unknown id is logged and dropped without failing the child.
    if (found == m_pending.end()) {
        hostLog().log(foundation::LogType::error, "an answer to no request (id %{public}@) was dropped",
                      {std::to_string(id->get<long long>())});
        return;
    }
    auto reply = std::move(found->second.reply);
    m_pending.erase(found);
    // A matched answer resets the count, so the next failure counts as the first in a row again.
    m_failuresInRow = 0;
    // The answered request may have held the earliest deadline, so the wake is set again from the
    // requests left.
    armDeadline();
    // The reply runs at once, with its entry already erased; `result` wins over `error` when both
    // are present.
    if (const auto result = json->find("result"); result != json->end())
        reply(*result);
    else if (const auto error = json->find("error"); error != json->end() && error->is_string())
        reply(std::unexpected("the extension answered an error: " + error->get<std::string>()));
    else
        reply(std::unexpected(std::string("the extension's answer has neither result nor error")));
}

void ServeProcess::failChild(const std::string& why, bool kill) {
    if (m_child) {
        m_child->owner = nullptr;
        g_cancellable_cancel(m_child->cancellable);
        // kill is true when the child may still be running but can no longer be used; after an
        // exit or a failed spawn there is nothing to kill.
        if (kill)
            g_subprocess_force_exit(m_child->process);
        m_child.reset();
    }
    m_writing = false;
    ++m_failuresInRow;
    hostLog().log(foundation::LogType::error, "%{public}@", {why});
    // Moved out before any reply is queued, so the next child starts with no requests.
    auto pending = std::move(m_pending);
    m_pending.clear();
    m_deadlineWake.reset();
    // Replies run on a later loop turn, after m_restartWake is set below; a reply that sends again
    // then waits for the restart instead of starting a child at once and skipping the backoff.
    for (auto& [id, request] : pending)
        replyLater(std::move(request.reply), std::unexpected(why));
    const auto delay = m_options.restart.delay(m_failuresInRow);
    m_restartWake = m_clock.wakeAt(m_clock.now() + delay, [this, alive = m_alive] {
        if (*alive)
            startChild();
    });
}

void ServeProcess::armDeadline() {
    m_deadlineWake.reset();
    if (m_pending.empty())
        return;
    // One wake covers every pending request, written or not, at the earliest deadline among them.
    auto earliest = m_pending.begin()->second.deadline;
    for (const auto& [id, request] : m_pending)
        earliest = std::min(earliest, request.deadline);
    m_deadlineWake = m_clock.wakeAt(earliest, [this, alive = m_alive] {
        if (*alive)
            deadlineReached();
    });
}

void ServeProcess::deadlineReached() {
    const auto now = m_clock.now();
    // The wake can fire before any deadline, as when the wall clock is set, so expiry is checked
    // against now.
    const bool expired = std::any_of(m_pending.begin(), m_pending.end(),
                                     [&](const auto& item) { return item.second.deadline <= now; });
    const std::string why =
        fmt::format("the extension did not answer within {} s",
                    std::chrono::duration_cast<std::chrono::seconds>(m_options.answerLimit).count());
    // With a child running, one expired request fails the child and every pending request with it.
    if (expired && m_child) {
        failChild(why, true);
        return;
    }
    // Requests waiting for a restart: only those whose time ran out fail.
    for (auto item = m_pending.begin(); item != m_pending.end();) {
        if (item->second.deadline <= now) {
            replyLater(std::move(item->second.reply), std::unexpected(why));
            item = m_pending.erase(item);
        } else {
            ++item;
        }
    }
    armDeadline();
}

void ServeProcess::replyLater(Reply reply, std::expected<foundation::JsonValue, std::string> result) {
    struct Call {
        Reply reply;
        std::expected<foundation::JsonValue, std::string> result;
    };
    // The destroy function frees the Call whether or not the idle callback ever runs.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) {
            auto* call = static_cast<Call*>(data);
            call->reply(std::move(call->result));
            return G_SOURCE_REMOVE;
        },
        new Call{std::move(reply), std::move(result)},
        [](gpointer data) { delete static_cast<Call*>(data); });
}

} // namespace dewdrophost
