#pragma once

#include "platform/foundation/files/Bundle.h"
#include "zelutils/Export.h"

#include <optional>
#include <string>

namespace zel::Bundle {

// Room for constants that belong to bundles; it has none of its own.
struct Constants {};

// The main bundle's "CFBundleShortVersionString", when it is text.
ZEL_API std::optional<std::string> version();
// The display name ("CFBundleDisplayName"), else the bundle name
// ("CFBundleName"), else the empty text; only text values count.
ZEL_API std::string bestMatchingAppName();
// The bundle name, or the empty text.
ZEL_API std::string getBundleName();

// The same questions asked of any bundle.
ZEL_API std::optional<std::string> version(const foundation::Bundle& bundle);
ZEL_API std::string bestMatchingAppName(const foundation::Bundle& bundle);
ZEL_API std::string getBundleName(const foundation::Bundle& bundle);

} // namespace zel::Bundle
