#include "platform/foundation/files/FileChangeWatch.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace foundation {

namespace {

// What happens to names in the directory: one of them may be the file's.
constexpr std::uint32_t entryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                      IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// What happens to the file itself; a file replaced by rename loses a link,
// which is an attribute change of the old one.
constexpr std::uint32_t fileEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

FileChangeWatch::FileChangeWatch(std::filesystem::path file)
    : m_file(std::move(file))
    , m_name(m_file.filename().string()) {}

FileChangeWatch::~FileChangeWatch() {
    if (m_notices >= 0)
        ::close(m_notices);
}

bool FileChangeWatch::arm() {
    if (m_notices < 0)
        m_notices = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_notices < 0)
        return false;
    const auto directory = m_file.has_parent_path() ? m_file.parent_path() : std::filesystem::path(".");
    // Watched again, the same directory or file keeps its watch number; a new
    // one gets another, and the old one's watch is dropped.
    const int entryWatch = inotify_add_watch(m_notices, directory.c_str(), entryEvents);
    const int fileWatch = inotify_add_watch(m_notices, m_file.c_str(), fileEvents);
    for (const int old : {m_entryWatch, m_fileWatch}) {
        if (old >= 0 && old != entryWatch && old != fileWatch)
            inotify_rm_watch(m_notices, old);
    }
    m_entryWatch = entryWatch;
    m_fileWatch = fileWatch;
    return m_entryWatch >= 0;
}

bool FileChangeWatch::drainNotices() {
    bool changed = false;
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    while (true) {
        const ssize_t length = ::read(m_notices, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            return changed;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                changed = true;
            } else if (event->wd == m_fileWatch && m_fileWatch >= 0) {
                changed = true;
            } else if (event->wd == m_entryWatch) {
                const bool directoryGone =
                    event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT);
                if (directoryGone || (event->len > 0 && m_name == event->name))
                    changed = true;
            }
        }
    }
}

bool FileChangeWatch::mayHaveChanged() {
    if (!m_armed) {
        m_armed = arm();
        return true;
    }
    if (!drainNotices())
        return false;
    // Watched anew before the caller reads, so that what changes after the
    // read is noticed by the next question.
    m_armed = arm();
    return true;
}

} // namespace foundation
