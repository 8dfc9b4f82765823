/*
 * Loads the selected environment's settings. It opens the extension bundle, finds the companion
 * app bundle that holds it, reads the environment name from that bundle's "Config" entry, and
 * picks that dictionary out of the extension's "Config.plist". Every failing step still yields a
 * Config, with no dictionary and a reason that fault() reports.
 */
#include "backend/Config.h"

#include "backend/ExtensionContext.h"
#include "platform/foundation/formats/PropertyList.h"

namespace dewdrop {

using foundation::Bundle;
using foundation::PropertyDictionary;

std::shared_ptr<Bundle> containingApplicationBundle(const std::shared_ptr<Bundle>& extension) {
    std::vector<std::string> components;
    // The root "/" and empty names are skipped so that rebuilding from "/" below does not repeat
    // the root.
    for (const auto& part : extension->path())
        if (const auto name = part.string(); !name.empty() && name != "/")
            components.push_back(name);
    // Walks from the last component backward, so the innermost ".app" is tried first. For example,
    // "/A.app/PlugIns/W.appex" gives A.app, PlugIns and W.appex, and tries "/A.app". If that
    // nearest one cannot be opened, the loop stops rather than trying an outer one, and the
    // extension itself is returned.
    for (auto index = components.size(); index-- > 0;) {
        if (!components[index].ends_with(".app"))
            continue;
        std::filesystem::path directory = "/";
        for (std::size_t i = 0; i <= index; ++i)
            directory /= components[i];
        if (auto application = Bundle::open(directory))
            return application;
        break;
    }
    return extension;
}

Config& Config::shared() {
    return *ExtensionContext::current()->config;
}

std::shared_ptr<Config> Config::load(const Bundle& extensionBundle) {
    // The bundle is reopened from its path to get the shared handle that
    // containingApplicationBundle takes.
    auto extension = Bundle::open(extensionBundle.path());
    if (!extension)
        return std::shared_ptr<Config>(new Config(std::nullopt, "the extension bundle cannot be opened"));
    const auto application = containingApplicationBundle(extension);
    const auto environment = application->infoValue("Config");
    if (!environment || !environment->is<std::string>())
        return std::shared_ptr<Config>(
            new Config(std::nullopt, "the application bundle has no text entry \"Config\""));
    const auto file = extension->pathForResource("Config", "plist");
    const auto environments = file ? foundation::PropertyList::readDictionary(*file) : std::nullopt;
    if (!environments)
        return std::shared_ptr<Config>(
            new Config(std::nullopt, "\"Config.plist\" is missing or not a dictionary"));
    const auto selected = environments->find(*environment->as<std::string>());
    if (selected == environments->end() || !selected->second.is<PropertyDictionary>())
        return std::shared_ptr<Config>(new Config(std::nullopt, "\"Config.plist\" has no environment \"" +
                                                                    *environment->as<std::string>() + "\""));
    return std::shared_ptr<Config>(new Config(*selected->second.as<PropertyDictionary>(), std::nullopt));
}

std::optional<std::string> Config::text(const std::string& key) const {
    if (!m_configs)
        return std::nullopt;
    const auto found = m_configs->find(key);
    if (found == m_configs->end() || !found->second.is<std::string>())
        return std::nullopt;
    return *found->second.as<std::string>();
}

std::optional<std::string> Config::fault() const {
    if (m_loadFault)
        return m_loadFault;
    // Reaching this point means a dictionary was loaded. The keys are checked in this order, and
    // only the first missing or non-text one is reported.
    for (const char* key : {"awsBaseUrl", "sslCertName"})
        if (!text(key))
            return std::string("the configuration has no text value \"") + key + "\"";
    return std::nullopt;
}

} // namespace dewdrop
