/*
 * Makes a random bearer credential and hands it to the companion app through its application
 * group's settings store. The caller makes the credential first and then stores it. An empty
 * credential means no random bytes could be had.
 */
#include "app/demo-backend/DemoCredential.h"

#include "platform/foundation/files/Bundle.h"
#include "platform/foundation/files/SettingsStore.h"
#include "platform/foundation/formats/Json.h"

#include <array>
#include <fmt/format.h>
#include <openssl/rand.h>

namespace demo {

std::string makeCredential() {
    // The 24 random bytes become 48 lowercase hex digits after the five-character prefix, 53
    // characters in all.
    std::array<unsigned char, 24> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        return {};
    std::string credential = "demo-";
    for (unsigned char byte : bytes)
        credential += fmt::format("{:02x}", byte);
    return credential;
}

std::expected<void, std::string> storeCredential(const std::filesystem::path& companionApp,
                                                 const std::string& credential) {
    auto app = foundation::Bundle::open(companionApp);
    // A bundle that cannot be opened and one without an identifier give the same error.
    if (!app || !app->identifier())
        return std::unexpected("no bundle identifier in " + (companionApp / "Info.plist").string());
    const std::string storeName = "group." + *app->identifier();
    auto store = foundation::SettingsStore::named(storeName);
    auto json = foundation::Json::encode(credential);
    if (!store || !json)
        return std::unexpected("cannot open the settings store " + storeName);
    if (!store->set("accessToken", foundation::Data(json->begin(), json->end())))
        return std::unexpected("cannot write " + store->filePath().string());
    return {};
}

} // namespace demo
