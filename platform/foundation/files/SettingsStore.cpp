#include "platform/foundation/files/SettingsStore.h"

#include "platform/foundation/files/Bundle.h"
#include "platform/foundation/files/FileLock.h"
#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/formats/PropertyList.h"
#include "platform/foundation/process/Environment.h"

namespace foundation {

namespace fs = std::filesystem;

namespace {

constexpr auto directoryMode = fs::perms::owner_all;
constexpr auto fileMode = fs::perms::owner_read | fs::perms::owner_write;

fs::path dataHome() {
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
    auto executable = fs::read_symlink("/proc/self/exe", error).filename().string();
    return isSafeComponent(executable) ? executable : "unnamed";
}

// Every change is a read, a change and a rename of the whole file; the lock
// makes that one step for all writers, in this process (each takes the lock
// through its own descriptor) and in the other program alike. Readers need
// none: the rename shows them the old file or the new one.
std::optional<FileLock> lockForWriting(const fs::path& file) {
    if (!createDirectories(file.parent_path(), directoryMode))
        return std::nullopt;
    return FileLock::acquire(file.parent_path() / ("." + file.filename().string() + ".lock"), fileMode);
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
    static const std::shared_ptr<SettingsStore> store = named(ownIdentifier());
    return store;
}

void SettingsStore::removePersistentDomain(const std::string& name) {
    if (auto file = fileFor(name)) {
        auto lock = lockForWriting(*file);
        std::error_code error;
        fs::remove(*file, error);
    }
}

bool SettingsStore::store(const PropertyDictionary& values) const {
    return PropertyList::writeFileAtomically(m_file, PropertyValue(values), PropertyList::Format::binary,
                                             fileMode);
}

std::optional<PropertyValue> SettingsStore::value(const std::string& key) const {
    const auto values = m_reader.read();
    if (!values)
        return std::nullopt;
    auto found = values->find(key);
    if (found == values->end())
        return std::nullopt;
    return found->second;
}

bool SettingsStore::set(const std::string& key, PropertyValue value) {
    auto lock = lockForWriting(m_file);
    if (!lock)
        return false;
    auto values = PropertyList::loadDictionary(m_file);
    // Never replace a file we could not understand: it may hold another program's data.
    if (!values && values.error() != FileReadError::missing)
        return false;
    PropertyDictionary updated = values ? std::move(*values) : PropertyDictionary{};
    updated.insert_or_assign(key, std::move(value));
    return store(updated);
}

bool SettingsStore::remove(const std::string& key) {
    auto lock = lockForWriting(m_file);
    if (!lock)
        return false;
    auto values = PropertyList::loadDictionary(m_file);
    if (!values)
        return values.error() == FileReadError::missing;
    if (values->erase(key) == 0)
        return true;
    return store(*values);
}

} // namespace foundation
