#pragma once

#include "platform/device/authorization/AuthorizationStatus.h"

#include <functional>

namespace device {

// Permission to track the user across other companies' applications.
class PLATFORM_API TrackingAuthorization {
public:
    // Asks for permission; `completion` receives the status on the
    // authorisation queue (not the main one).
    static void request(std::function<void(AuthorizationStatus)> completion);
};

} // namespace device
