#pragma once

#include "platform/foundation/files/Bundle.h"
#include "platform/foundation/formats/PropertyValue.h"

#include <memory>
#include <optional>
#include <string>

namespace dewdrop {

// The settings of the environment selected for this build: the backend's base
// address ("awsBaseUrl") and the name of the pinned certificate
// ("sslCertName"). The file "Config.plist" of the extension's bundle holds one
// dictionary per environment; the companion app's bundle entry "Config" names
// the one to use.
class Config {
public:
    // The configuration of the running extension, read once.
    static Config& shared();
    // The configuration as seen from an extension bundle.
    static std::shared_ptr<Config> load(const foundation::Bundle& extensionBundle);

    const std::optional<foundation::PropertyDictionary>& configs() const { return m_configs; }

    // A text value of the selected environment, or none when it is missing or
    // not text.
    std::optional<std::string> text(const std::string& key) const;
    std::optional<std::string> awsBaseUrl() const { return text("awsBaseUrl"); }
    std::optional<std::string> sslCertName() const { return text("sslCertName"); }

    // Why the configuration cannot serve requests (no "Config" entry, no
    // file, no such environment, a key missing or not text), or none.
    std::optional<std::string> fault() const;

private:
    Config(std::optional<foundation::PropertyDictionary> configs, std::optional<std::string> loadFault)
        : m_configs(std::move(configs))
        , m_loadFault(std::move(loadFault)) {}

    std::optional<foundation::PropertyDictionary> m_configs;
    std::optional<std::string> m_loadFault;
};

// The companion app's bundle that holds the extension: the nearest enclosing
// directory whose name ends in ".app". The extension's own bundle when there
// is none or it cannot be opened.
std::shared_ptr<foundation::Bundle>
containingApplicationBundle(const std::shared_ptr<foundation::Bundle>& extension);

} // namespace dewdrop
