/*
 * Returns the running application's version, read from the main bundle through Bundle::version.
 */
#include "zelutils/foundation/device/ApplicationVersion.h"

#include "zelutils/foundation/device/BundleInfo.h"

namespace zel {

std::optional<std::string> appVersion(const ui::Application&) {
    return Bundle::version();
}

} // namespace zel
