#pragma once

#include "backend/Config.h"
#include "platform/foundation/files/Bundle.h"
#include "platform/foundation/files/SettingsStore.h"

#include <map>
#include <memory>
#include <string>

namespace dewdrop {

// What the backend client reads from the place it runs in: the extension's own
// bundle, the configuration it selects and the settings store shared with the
// companion app. The running extension builds it once, from the bundle that
// holds its executable; a host or a test may install another.
struct ExtensionContext {
    std::shared_ptr<foundation::Bundle> bundle;
    std::shared_ptr<Config> config;
    std::shared_ptr<foundation::SettingsStore> sharedStore;

    static std::shared_ptr<const ExtensionContext>
    make(std::shared_ptr<foundation::Bundle> extensionBundle,
         const std::map<std::string, std::string>& environment);

    static std::shared_ptr<const ExtensionContext> current();
    // Replaces the context of this process; contexts handed out before stay alive.
    static void install(std::shared_ptr<const ExtensionContext> context);
};

// The store shared with the companion app: "group." + the companion app's
// bundle identifier, or the emptied private store "unitTest" when the
// environment holds "is_Unit_Testing".
std::shared_ptr<foundation::SettingsStore>
makeSharedStore(const std::shared_ptr<foundation::Bundle>& extension,
                const std::map<std::string, std::string>& environment);

// The bearer credential stored under "accessToken": a data value holding the
// JSON encoding of a text of visible ASCII characters. Anything else reads as
// none.
std::optional<std::string> bearerCredential(const foundation::SettingsStore& store);

// The credential of the running extension, read anew at each call.
std::optional<std::string> currentBearerCredential();

} // namespace dewdrop
