#pragma once

#include "platform/device/authorization/AuthorizationStatus.h"

#include <filesystem>
#include <functional>

namespace device {

// What a capture device records; only video is stood in for.
enum class CaptureMediaType { video };

// Capture devices: cameras and microphones.
class PLATFORM_API CaptureDevice {
public:
    // Asks for permission to capture `type`; `completion` receives whether it
    // is granted on the authorisation queue.
    static void requestAccess(CaptureMediaType type, std::function<void(bool granted)> completion);

    // Whether `directory` holds a video capture device (`video<N>`) that opens
    // for reading and writing, as a capture program would open it.
    static bool hasUsableVideoDevice(const std::filesystem::path& directory);
};

} // namespace device
