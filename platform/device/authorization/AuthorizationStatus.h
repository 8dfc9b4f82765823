#pragma once

#include "platform/foundation/Export.h"

#include <string_view>

namespace device {

// Where the user stands on a protected resource: not asked yet, kept from it by
// a profile or parental control, refused, or granted.
enum class AuthorizationStatus { notDetermined, restricted, denied, authorized };

// The protected resources a program may ask for.
enum class ProtectedResource { tracking, contacts, camera };

// The case's name, as written in the code ("notDetermined").
PLATFORM_API std::string_view toString(AuthorizationStatus status);

} // namespace device
