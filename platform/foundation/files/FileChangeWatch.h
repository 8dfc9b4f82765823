#pragma once

#include "platform/foundation/Export.h"

#include <filesystem>
#include <memory>

namespace foundation {

// Tells whether a file may have changed, from the kernel's notices (inotify)
// rather than a stat of its path at each question. It watches the directory
// entry that names the file (created, removed, renamed over) and, following
// symbolic links, the file that entry leads to (written, truncated, its
// attributes or links changed); after every change it watches again, so a
// link pointed elsewhere is followed to its new file. A link in the middle of
// a chain of links and the directories above the file's own are not watched.
//
//     FileChangeWatch watch("/etc/localtime");
//     if (watch.mayHaveChanged()) reread();
//
// Every watch of the process shares one inotify instance (a user has few).
// Where the kernel cannot watch (no directory, no instance or watch left),
// every question is answered yes, so callers read as if nothing were watched.
class PLATFORM_API FileChangeWatch {
public:
    // Watches `file`; nothing is asked of the kernel until the first question.
    explicit FileChangeWatch(std::filesystem::path file);
    ~FileChangeWatch();

    // Yes at the first call, whenever a change was noticed since the call
    // before, and always where nothing can be watched. A change made after a
    // call returns is noticed by a later one. Safe from any thread.
    bool mayHaveChanged();

    FileChangeWatch(const FileChangeWatch&) = delete;
    FileChangeWatch& operator=(const FileChangeWatch&) = delete;

    // What one watch keeps; the shared instance reads and writes it.
    struct State;

private:
    std::unique_ptr<State> m_state;
};

} // namespace foundation
