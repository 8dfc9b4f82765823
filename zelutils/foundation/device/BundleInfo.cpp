/*
 * Reads text entries from a bundle's information dictionary. Every query goes through one helper,
 * which keeps a value only when it holds a string. The no-argument forms ask the same questions of
 * the main bundle.
 */
#include "zelutils/foundation/device/BundleInfo.h"

namespace zel::Bundle {
namespace {

// None both when the key is absent and when its value is not text, so a number stored under the
// key counts as missing.
std::optional<std::string> textValue(const foundation::Bundle& bundle, const std::string& key) {
    const auto value = bundle.infoValue(key);
    if (!value || !value->is<std::string>())
        return std::nullopt;
    return *value->as<std::string>();
}

} // namespace

std::optional<std::string> version(const foundation::Bundle& bundle) {
    return textValue(bundle, "CFBundleShortVersionString");
}

std::string bestMatchingAppName(const foundation::Bundle& bundle) {
    if (auto displayName = textValue(bundle, "CFBundleDisplayName"))
        return *displayName;
    return getBundleName(bundle);
}

std::string getBundleName(const foundation::Bundle& bundle) {
    return textValue(bundle, "CFBundleName").value_or("");
}

std::optional<std::string> version() {
    return version(*foundation::Bundle::main());
}
std::string bestMatchingAppName() {
    return bestMatchingAppName(*foundation::Bundle::main());
}
std::string getBundleName() {
    return getBundleName(*foundation::Bundle::main());
}

} // namespace zel::Bundle
