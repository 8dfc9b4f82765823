#pragma once

#include "platform/device/authorization/AuthorizationStatus.h"

#include <filesystem>
#include <optional>

namespace device {

// Decides the answer to every authorisation request of the process. Nobody
// sits in front of this machine to answer a prompt, so a host or test sets the
// answer per resource. Without one:
// - the camera is authorised when a video capture device (a `video<N>` entry
//   of the device directory, /dev by default) exists and opens, else denied;
// - tracking and contacts are denied.
//
//     device::AuthorizationPolicy::set(device::ProtectedResource::contacts,
//                                      device::AuthorizationStatus::authorized);
class PLATFORM_API AuthorizationPolicy {
public:
    // The answer every later request for `resource` gets.
    static void set(ProtectedResource resource, AuthorizationStatus answer);
    // Back to the machine's own answers for every resource and to /dev.
    static void reset();

    // Where capture devices are looked for; tests point it at a folder of their own.
    static void setDeviceDirectory(std::filesystem::path directory);

    // The answer a request for `resource` gets now.
    static AuthorizationStatus answerFor(ProtectedResource resource);
};

} // namespace device
