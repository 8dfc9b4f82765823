#include "platform/foundation/files/DictionaryFileCache.h"

#include "platform/foundation/formats/PropertyList.h"

#include <ctime>
#include <sys/stat.h>

namespace foundation {

namespace {

// File times tick with the kernel's coarse clock, so a write in the same tick
// as the one before keeps the file's times (and, in place, its inode and
// size). Only a file that has not changed for a while can be trusted to show
// its next change in its times; a fresher one is parsed at every read.
bool settled(const timespec& changed) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now.tv_sec - changed.tv_sec >= 2;
}

} // namespace

bool DictionaryFileCache::Identity::operator==(const Identity& other) const {
    auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return device == other.device && inode == other.inode && size == other.size &&
           same(modified, other.modified) && same(changed, other.changed);
}

DictionaryFileCache::DictionaryFileCache(std::filesystem::path file)
    : m_file(std::move(file))
    , m_watch(m_file) {}

std::shared_ptr<const PropertyDictionary> DictionaryFileCache::read() const {
    std::lock_guard lock(m_mutex);
    // Asked first, so that the watch is armed before the file is looked at.
    if (!m_watch.mayHaveChanged() && m_valuesAreCurrent)
        return m_values;
    m_valuesAreCurrent = true;
    // A symbolic link is not followed here, as the read itself refuses one.
    struct stat info {};
    if (::lstat(m_file.c_str(), &info) != 0) {
        m_identity.reset();
        m_values.reset();
        return nullptr;
    }
    const Identity identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    if (m_identity == identity)
        return m_values;
    auto values = PropertyList::readDictionary(m_file);
    m_values = values ? std::make_shared<const PropertyDictionary>(std::move(*values)) : nullptr;
    // The identity was taken before reading: a file replaced meanwhile has
    // another one, so the next read parses it again rather than keeping these.
    if (settled(identity.changed))
        m_identity = identity;
    else
        m_identity.reset();
    return m_values;
}

} // namespace foundation
