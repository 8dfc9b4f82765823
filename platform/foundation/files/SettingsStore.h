#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/files/DictionaryFileCache.h"
#include "platform/foundation/formats/PropertyValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace foundation {

// A key-value settings store kept as one property-list file, so that two
// programs (the companion app and its extension) can share it:
//
// - a store named "group.<...>" lives in the container of that application
//   group: $XDG_DATA_HOME/containers/groups/<name>/Library/Preferences/<name>.plist
// - any other named store, and the standard store (named after the program's
//   bundle identifier), live in the program's own container:
//   $XDG_DATA_HOME/containers/apps/<bundle identifier>/Library/Preferences/<name>.plist
//
// $XDG_DATA_HOME defaults to ~/.local/share. Directories are made 0700, files
// 0600. Every read checks the file, so a value written by the other program
// is seen at once (it is parsed again only when the file changed); every
// write replaces the file atomically, under a lock that writers of every
// process take, so concurrent writers lose no key. A file that is unreadable
// (not a regular file, a symbolic link, larger than a property list may be,
// nested too deep) or not a dictionary reads as empty and is never overwritten.
class PLATFORM_API SettingsStore {
public:
    // None for an empty name or one that cannot name a file.
    static std::shared_ptr<SettingsStore> named(const std::string& name);
    // The program's own store, named after its bundle identifier.
    static std::shared_ptr<SettingsStore> standard();

    // Removes the whole file of a named store.
    static void removePersistentDomain(const std::string& name);

    // The store's name.
    const std::string& name() const { return m_name; }
    // Where the store's file lives.
    const std::filesystem::path& filePath() const { return m_file; }

    // The value of `key` as the file holds it now; none without one.
    std::optional<PropertyValue> value(const std::string& key) const;
    // Writes `key`; false, and nothing written, when the file cannot be locked,
    // read back or replaced.
    bool set(const std::string& key, PropertyValue value);
    // Removes `key`; false, and nothing written, under the same conditions as set().
    bool remove(const std::string& key);

    // The directory of an application group's shared container.
    static std::filesystem::path groupContainer(const std::string& groupName);
    // The directory of this program's own container (its standard store, its documents).
    static std::filesystem::path applicationContainer();

private:
    SettingsStore(std::string name, std::filesystem::path file)
        : m_name(std::move(name))
        , m_file(std::move(file))
        , m_reader(m_file) {}
    static std::optional<std::filesystem::path> fileFor(const std::string& name);
    bool store(const PropertyDictionary& values) const;

    std::string m_name;
    std::filesystem::path m_file;
    DictionaryFileCache m_reader;
};

} // namespace foundation
