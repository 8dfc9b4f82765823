#pragma once

#include "platform/ui/window/Application.h"
#include "zelutils/Export.h"

#include <optional>
#include <string>

namespace zel {

// The running application's version: the main bundle's
// "CFBundleShortVersionString", when it is text.
ZEL_API std::optional<std::string> appVersion(const ui::Application& application);

} // namespace zel
