#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/formats/PropertyValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation {

// A bundle is a directory: `Info.plist` at its root, resources beside it,
// localised resources in `<language>.lproj/`.
//
//     auto bundle = Bundle::main();
//     auto config = bundle->pathForResource("Config", "plist");
//     auto title = bundle->localizedString("greeting", "Hello", "Localizable");
class PLATFORM_API Bundle {
public:
    // The bundle of the running program: the directory that holds its executable.
    static std::shared_ptr<Bundle> main();
    // The bundle at a directory, or none when there is no such directory.
    static std::shared_ptr<Bundle> open(const std::filesystem::path& directory);

    // The bundle's directory.
    const std::filesystem::path& path() const { return m_path; }
    // "CFBundleIdentifier", when it is text.
    std::optional<std::string> identifier() const;
    // The `Info.plist` value of `key`, if any.
    std::optional<PropertyValue> infoValue(const std::string& key) const;
    // The whole `Info.plist`, read when the bundle was opened (empty without one).
    const PropertyDictionary& infoDictionary() const { return m_info; }

    // The file "<name>.<type>" at the root or in the preferred localisation;
    // with an empty type, `name` is the whole file name.
    std::optional<std::filesystem::path> pathForResource(const std::string& name,
                                                         const std::string& type) const;
    // Every file of the root whose extension is `type`, sorted by name.
    std::vector<std::filesystem::path> pathsForResources(const std::string& type) const;

    // The localisations the bundle has ("en", "de", "Base"), sorted.
    std::vector<std::string> localizations() const;
    // The localisation to use: the first of the user's languages that the
    // bundle has, else its development region, else "en".
    std::string preferredLocalization() const;

    // The text for `key` in table `table` (".strings" file) of the preferred
    // localisation. A missing key gives `defaultValue`, or the key itself when
    // the default is empty. Tables are read once and kept.
    std::string localizedString(const std::string& key, const std::string& defaultValue,
                                const std::string& table = "Localizable") const;

protected:
    // For subclasses; callers use main() or open().
    Bundle(std::filesystem::path path, PropertyDictionary info);

private:
    struct TableCache;

    std::filesystem::path m_path;
    PropertyDictionary m_info;
    std::shared_ptr<TableCache> m_tables;
};

} // namespace foundation
