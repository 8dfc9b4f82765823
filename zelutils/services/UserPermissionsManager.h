#pragma once

#include "zelutils/Export.h"
#include "zelutils/services/PermissionRequestType.h"

#include <functional>

namespace zel {

// The device's permission prompts behind three calls. Keeps nothing: every
// call asks the platform afresh. Answers arrive on the platform's answering
// queue, not the main one; move to the main queue before touching the interface.
//
//     zel::UserPermissionsManager().requestAccessFor(zel::PermissionRequestType::camera, [](bool granted) {
//         foundation::DispatchQueue::main().async([granted] { /* update the screen */ });
//     });
class ZEL_API UserPermissionsManager {
public:
    UserPermissionsManager() = default;

    // Hands the tracking request to the platform and returns true on a system
    // of version 14.0 or later; the answer only shows as a log line. False,
    // doing nothing, on older systems.
    bool requestATTAuthorizationIfNeded();

    // Contacts and camera: `completion` is called once with whether access is
    // granted. Notification is not supported: logged, completion never called.
    void requestAccessFor(PermissionRequestType type, std::function<void(bool granted)> completion);

    // Opens this application's page in the system settings, when it can be opened.
    // On the main thread.
    void openAppSettings();
};

} // namespace zel
