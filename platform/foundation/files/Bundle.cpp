/*
 * Models a bundle directory whose Info.plist is read once, when the bundle is opened. Resources
 * are looked up at the root and then in the .lproj directory of the preferred localisation. That
 * localisation is chosen again on each call, by matching the locale environment against the .lproj
 * directories present. Strings tables are parsed on first use and kept in a mutex-guarded cache
 * held by a shared pointer, so copies of a Bundle share it.
 */
#include "platform/foundation/files/Bundle.h"

#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/formats/PropertyList.h"
#include "platform/foundation/formats/StringsTable.h"
#include "platform/foundation/process/Environment.h"

#include <algorithm>
#include <mutex>

namespace foundation {

namespace fs = std::filesystem;

struct Bundle::TableCache {
    std::mutex mutex;
    std::map<std::string, std::map<std::string, std::string>> tables;
};

Bundle::Bundle(fs::path path, PropertyDictionary info)
    : m_path(std::move(path))
    , m_info(std::move(info))
    , m_tables(std::make_shared<TableCache>()) {}

std::shared_ptr<Bundle> Bundle::main() {
    static const std::shared_ptr<Bundle> bundle = [] {
        std::error_code error;
        const auto executable = fs::read_symlink("/proc/self/exe", error);
        // If /proc/self/exe cannot be read, the current directory is tried instead; if that open
        // fails as well, a bundle at the current directory with an empty Info.plist is used, so
        // main() never returns null.
        auto opened = open(error ? fs::current_path() : executable.parent_path());
        return opened ? opened : std::shared_ptr<Bundle>(new Bundle(fs::current_path(), {}));
    }();
    return bundle;
}

std::shared_ptr<Bundle> Bundle::open(const fs::path& directory) {
    std::error_code error;
    if (directory.empty() || !fs::is_directory(directory, error))
        return nullptr;
    // A missing or malformed Info.plist still opens the bundle, with an empty dictionary.
    auto info = PropertyList::readDictionary(directory / "Info.plist");
    return std::shared_ptr<Bundle>(
        new Bundle(fs::absolute(directory, error), info.value_or(PropertyDictionary{})));
}

std::optional<std::string> Bundle::identifier() const {
    auto value = infoValue("CFBundleIdentifier");
    if (!value || !value->is<std::string>())
        return std::nullopt;
    return *value->as<std::string>();
}

std::optional<PropertyValue> Bundle::infoValue(const std::string& key) const {
    auto found = m_info.find(key);
    if (found == m_info.end())
        return std::nullopt;
    return found->second;
}

std::optional<fs::path> Bundle::pathForResource(const std::string& name, const std::string& type) const {
    // Names with a slash are refused, so the lookup stays within the two directories below;
    // "Config" with "plist" looks for Config.plist.
    if (name.empty() || name.find('/') != std::string::npos || type.find('/') != std::string::npos)
        return std::nullopt;
    const std::string fileName = type.empty() ? name : name + "." + type;
    std::error_code error;
    // The root is searched first, so a root file shadows a localised file of the same name.
    for (const fs::path& directory : {m_path, m_path / (preferredLocalization() + ".lproj")}) {
        const fs::path candidate = directory / fileName;
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

std::vector<fs::path> Bundle::pathsForResources(const std::string& type) const {
    std::vector<fs::path> paths;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_path, error)) {
        const auto& path = entry.path();
        // extension() holds only the last suffix with its dot, so a.tar.gz matches "gz" but not
        // "tar.gz".
        if (entry.is_regular_file(error) && path.has_extension() &&
            path.extension().string().substr(1) == type)
            paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string> Bundle::localizations() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(m_path, error))
        if (entry.is_directory(error) && entry.path().extension() == ".lproj")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// The user's languages, most preferred first, from the POSIX locale variables.
std::vector<std::string> preferredLanguages() {
    std::vector<std::string> languages;
    auto add = [&](std::string value) {
        // Drops the encoding and modifier: "de_DE.UTF-8" becomes "de-DE", and "de" is then added
        // after it as a fallback.
        value = value.substr(0, value.find_first_of(".@"));
        if (value.empty() || value == "C" || value == "POSIX")
            return;
        std::replace(value.begin(), value.end(), '_', '-');
        languages.push_back(value);
        if (auto dash = value.find('-'); dash != std::string::npos)
            languages.push_back(value.substr(0, dash));
    };
    if (auto list = environmentValue("LANGUAGE")) {
        std::size_t start = 0;
        // Splits on ':'. At the last entry end equals the size, so start moves past it and the
        // loop ends; add() drops empty entries.
        while (start <= list->size()) {
            const auto end = std::min(list->find(':', start), list->size());
            add(list->substr(start, end - start));
            start = end + 1;
        }
    }
    // Only the first non-empty of these is used, so LANG counts only when the other two are unset
    // or empty.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto value = environmentValue(name); value && !value->empty()) {
            add(*value);
            break;
        }
    return languages;
}

} // namespace

std::string Bundle::preferredLocalization() const {
    const auto available = localizations();
    auto has = [&](const std::string& name) {
        return std::find(available.begin(), available.end(), name) != available.end();
    };
    for (const auto& language : preferredLanguages())
        if (has(language))
            return language;
    if (auto region = infoValue("CFBundleDevelopmentRegion");
        region && region->is<std::string>() && has(*region->as<std::string>()))
        return *region->as<std::string>();
    // For example, with only Base and fr present, a German locale and no development region,
    // neither "de" nor "en" matches, so "Base" is chosen; without Base, the alphabetically first
    // localisation is used.
    if (has("en") || available.empty())
        return "en";
    return has("Base") ? "Base" : available.front();
}

std::string Bundle::localizedString(const std::string& key, const std::string& defaultValue,
                                    const std::string& table) const {
    const std::string tableName = table.empty() ? "Localizable" : table;
    // The lock is held through the file read, so each table is parsed at most once per cache even
    // when threads race.
    std::lock_guard lock(m_tables->mutex);
    auto cached = m_tables->tables.find(tableName);
    if (cached == m_tables->tables.end()) {
        std::map<std::string, std::string> entries;
        if (auto path = pathForResource(tableName, "strings"))
            if (auto bytes = readFileBytes(*path))
                entries = parseStringsTable(*bytes).value_or(std::map<std::string, std::string>{});
        // A table that is missing or fails to parse is cached as empty, so it is never read again.
        cached = m_tables->tables.emplace(tableName, std::move(entries)).first;
    }
    if (auto found = cached->second.find(key); found != cached->second.end())
        return found->second;
    return defaultValue.empty() ? key : defaultValue;
}

} // namespace foundation
