#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace demo {

// A bearer credential made fresh for one run of the demo, so none is built
// into the program or left valid after it.
std::string makeCredential();

// Stores the credential as the companion app does: a data value holding its
// JSON encoding, under "accessToken" in the settings store of the application
// group "group.<bundle identifier of the app>".
std::expected<void, std::string> storeCredential(const std::filesystem::path& companionApp,
                                                 const std::string& credential);

} // namespace demo
