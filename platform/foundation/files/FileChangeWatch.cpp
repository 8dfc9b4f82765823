#include "platform/foundation/files/FileChangeWatch.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace foundation {

struct FileChangeWatch::State {
    std::filesystem::path file;
    std::string name;
    int entryWatch = -1;
    int fileWatch = -1;
    bool armed = false;
    bool noticed = false;
};

namespace {

// What happens to names in the directory: one of them may be the file's.
// Masks add up, so a directory or file that several watches share keeps
// every event any of them asks for.
constexpr std::uint32_t entryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                      IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF |
                                      IN_ONLYDIR | IN_MASK_ADD;
// What happens to the file itself; a file replaced by rename loses a link,
// which is an attribute change of the old one.
constexpr std::uint32_t fileEvents =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_MASK_ADD;

// The process's one inotify instance and the watches that share it. The
// kernel numbers a watch per inode, so two watches of one directory share
// its number; a number is given back only when no watch uses it any more.
class Notices {
public:
    // Never destroyed: watches may outlive static objects.
    static Notices& shared() {
        static auto* notices = new Notices;
        return *notices;
    }

    std::mutex mutex;

    // Under `mutex`, as every member below.
    bool available() const { return m_descriptor >= 0; }

    void add(FileChangeWatch::State* state) { m_states.push_back(state); }

    void remove(FileChangeWatch::State* state) {
        std::erase(m_states, state);
        release(state->entryWatch);
        release(state->fileWatch);
    }

    // (Re)places the watches of `state`; false when its directory cannot be watched.
    bool arm(FileChangeWatch::State& state) {
        const auto directory =
            state.file.has_parent_path() ? state.file.parent_path() : std::filesystem::path(".");
        const int previousEntry = std::exchange(state.entryWatch, -1);
        const int previousFile = std::exchange(state.fileWatch, -1);
        state.entryWatch = inotify_add_watch(m_descriptor, directory.c_str(), entryEvents);
        state.fileWatch = inotify_add_watch(m_descriptor, state.file.c_str(), fileEvents);
        release(previousEntry);
        release(previousFile);
        return state.entryWatch >= 0;
    }

    // Reads every notice queued so far and marks the watches they concern.
    void drain() {
        alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
        while (true) {
            const ssize_t length = ::read(m_descriptor, buffer, sizeof buffer);
            if (length < 0 && errno == EINTR)
                continue;
            if (length <= 0)
                return;
            for (ssize_t offset = 0; offset < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                for (auto* state : m_states) {
                    if (concerns(*event, *state))
                        state->noticed = true;
                }
            }
        }
    }

private:
    Notices()
        : m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

    static bool concerns(const inotify_event& event, const FileChangeWatch::State& state) {
        // Notices were lost: anything may have changed.
        if (event.mask & IN_Q_OVERFLOW)
            return true;
        if (event.wd == state.fileWatch)
            return true;
        if (event.wd != state.entryWatch)
            return false;
        const bool directoryGone = event.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT);
        return directoryGone || (event.len > 0 && state.name == event.name);
    }

    // Stops the kernel's watch `number` unless a watch still uses it.
    void release(int number) {
        if (number < 0)
            return;
        const bool used = std::any_of(m_states.begin(), m_states.end(), [number](const auto* state) {
            return state->entryWatch == number || state->fileWatch == number;
        });
        if (!used)
            inotify_rm_watch(m_descriptor, number);
    }

    int m_descriptor;
    std::vector<FileChangeWatch::State*> m_states;
};

} // namespace

FileChangeWatch::FileChangeWatch(std::filesystem::path file)
    : m_state(std::make_unique<State>()) {
    m_state->name = file.filename().string();
    m_state->file = std::move(file);
    auto& notices = Notices::shared();
    std::lock_guard lock(notices.mutex);
    notices.add(m_state.get());
}

FileChangeWatch::~FileChangeWatch() {
    auto& notices = Notices::shared();
    std::lock_guard lock(notices.mutex);
    notices.remove(m_state.get());
}

bool FileChangeWatch::mayHaveChanged() {
    auto& notices = Notices::shared();
    std::lock_guard lock(notices.mutex);
    if (!notices.available())
        return true;
    auto& state = *m_state;
    if (!state.armed) {
        state.armed = notices.arm(state);
        return true;
    }
    notices.drain();
    if (!std::exchange(state.noticed, false))
        return false;
    // Watched anew before the caller reads, so that what changes after the
    // read is noticed by a later question.
    state.armed = notices.arm(state);
    return true;
}

} // namespace foundation
