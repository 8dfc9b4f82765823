/*
 * Keeps settings as key-value dictionaries in binary property-list files under the user's data
 * directory, one file per domain name: names starting "group." go to a shared group container, all
 * others to the running program's own container. Every read parses the file anew through load().
 * set and remove hold one process-wide mutex, read the whole dictionary, change one key and write
 * all of it back through an atomic replace.
 */
#include "platform/foundation/SettingsStore.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Environment.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/PropertyList.h"

#include <mutex>

namespace foundation {

namespace fs = std::filesystem;

namespace {

constexpr auto directoryMode = fs::perms::owner_all;
constexpr auto fileMode = fs::perms::owner_read | fs::perms::owner_write;

fs::path dataHome() {
    // XDG_DATA_HOME counts only when set, non-empty and absolute; otherwise HOME=/home/u gives
    // /home/u/.local/share, and no HOME gives /.local/share.
    if (auto xdg = environmentValue("XDG_DATA_HOME"); xdg && !xdg->empty() && fs::path(*xdg).is_absolute())
        return *xdg;
    return fs::path(environmentValue("HOME").value_or("/")) / ".local" / "share";
}

// A name becomes one path component: nothing that could climb out of the
// containers directory or into a subdirectory.
bool isSafeComponent(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string ownIdentifier() {
    if (auto identifier = Bundle::main()->identifier(); identifier && isSafeComponent(*identifier))
        return *identifier;
    // A program without a bundle identifier still gets a container of its own.
    std::error_code error;
    // When the link cannot be read the path is empty, so its file name is empty and the check
    // below turns it into "unnamed".
    auto executable = fs::read_symlink("/proc/self/exe", error).filename().string();
    return isSafeComponent(executable) ? executable : "unnamed";
}

// Serialises writers of this process; the atomic rename keeps other processes safe.
std::mutex& writeMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

fs::path SettingsStore::groupContainer(const std::string& groupName) {
    return dataHome() / "containers" / "groups" / groupName;
}

fs::path SettingsStore::applicationContainer() {
    return dataHome() / "containers" / "apps" / ownIdentifier();
}

std::optional<fs::path> SettingsStore::fileFor(const std::string& name) {
    if (!isSafeComponent(name))
        return std::nullopt;
    // For example, "group.shared" maps to <data
    // home>/containers/groups/group.shared/Library/Preferences/group.shared.plist.
    const fs::path container = name.starts_with("group.")
                                   ? groupContainer(name)
                                   : dataHome() / "containers" / "apps" / ownIdentifier();
    return container / "Library" / "Preferences" / (name + ".plist");
}

std::shared_ptr<SettingsStore> SettingsStore::named(const std::string& name) {
    auto file = fileFor(name);
    if (!file)
        return nullptr;
    return std::shared_ptr<SettingsStore>(new SettingsStore(name, *file));
}

std::shared_ptr<SettingsStore> SettingsStore::standard() {
    // Built on the first call; every later caller gets this same store.
    static const std::shared_ptr<SettingsStore> store = named(ownIdentifier());
    return store;
}

void SettingsStore::removePersistentDomain(const std::string& name) {
    if (auto file = fileFor(name)) {
        std::lock_guard lock(writeMutex());
        std::error_code error;
        fs::remove(*file, error);
    }
}

PropertyDictionary SettingsStore::load() const {
    // A missing, unreadable or malformed file reads as an empty dictionary, so value() cannot tell
    // these cases apart.
    return PropertyList::readDictionary(m_file).value_or(PropertyDictionary{});
}

bool SettingsStore::store(const PropertyDictionary& values) const {
    // Missing directories on the path are created owner-only before writing; if that fails,
    // nothing is written.
    if (!createDirectories(m_file.parent_path(), directoryMode))
        return false;
    return PropertyList::writeFileAtomically(m_file, PropertyValue(values), PropertyList::Format::binary,
                                             fileMode);
}

std::optional<PropertyValue> SettingsStore::value(const std::string& key) const {
    const auto values = load();
    auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

bool SettingsStore::set(const std::string& key, PropertyValue value) {
    std::lock_guard lock(writeMutex());
    std::error_code error;
    // Never replace a file we could not understand: it may hold another program's data.
    if (fs::exists(m_file, error) && !PropertyList::readDictionary(m_file))
        return false;
    auto values = load();
    // Replaces any earlier value of the key, and the whole dictionary, not just this key, is
    // written back.
    values.insert_or_assign(key, std::move(value));
    return store(values);
}

bool SettingsStore::remove(const std::string& key) {
    std::lock_guard lock(writeMutex());
    std::error_code error;
    // No file means there is no key to remove, which counts as success; an unparsable file is left
    // alone and reported as failure.
    if (!fs::exists(m_file, error))
        return true;
    auto current = PropertyList::readDictionary(m_file);
    if (!current)
        return false;
    // An absent key needs no write, so the file stays untouched.
    if (current->erase(key) == 0)
        return true;
    return store(*current);
}

} // namespace foundation
