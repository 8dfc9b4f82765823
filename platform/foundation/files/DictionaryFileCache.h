#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/files/FileChangeWatch.h"
#include "platform/foundation/formats/PropertyValue.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/types.h>

namespace foundation {

// The top-level dictionary of a property-list file, parsed again only when the
// file changed, so a value another program wrote is still seen at once. The
// kernel's notices (FileChangeWatch) say whether the file may have changed;
// only then is it looked at. A file replaced by rename is another inode; one
// written in place has another size or change time: either is seen at the
// next read, at the cost of one stat instead of an open, a read and a parse.
// Where nothing can be watched, a file changed in the last seconds is parsed at
// every read, as its times may not show a change yet.
class PLATFORM_API DictionaryFileCache {
public:
    // A cache of `file`; nothing is read yet.
    explicit DictionaryFileCache(std::filesystem::path file);

    // None when there is no file or it cannot be read as a dictionary (as
    // PropertyList::readDictionary). Safe from any thread.
    std::shared_ptr<const PropertyDictionary> read() const;

private:
    struct Identity {
        dev_t device;
        ino_t inode;
        off_t size;
        timespec modified;
        timespec changed;

        bool operator==(const Identity& other) const;
    };

    std::filesystem::path m_file;
    mutable FileChangeWatch m_watch;
    mutable std::mutex m_mutex;
    // Whether m_values are what the file held when the watch was last armed.
    mutable bool m_valuesAreCurrent = false;
    mutable std::optional<Identity> m_identity;
    mutable std::shared_ptr<const PropertyDictionary> m_values;
};

} // namespace foundation
