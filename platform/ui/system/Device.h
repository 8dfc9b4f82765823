#pragma once

#include "platform/foundation/Export.h"

#include <string>

namespace ui {

// How the device is held; unknown until a host reports it.
enum class DeviceOrientation {
    unknown,
    portrait,
    portraitUpsideDown,
    landscapeLeft,
    landscapeRight,
    faceUp,
    faceDown
};

// The device the interface runs on. The reported system version decides
// version checks (isSystemVersionAtLeast); a host or test sets it, so both
// sides of a check can run on one machine.
//
//     if (Device::current().isSystemVersionAtLeast(15, 0)) { /* appearance objects */ }
class PLATFORM_API Device {
public:
    // The one device of the process; it lives as long as the process.
    static Device& current();

    // The operating system's name ("iOS").
    const std::string& systemName() const { return m_systemName; }
    // Dotted numbers, such as "17.2" or "14.8.1".
    const std::string& systemVersion() const { return m_systemVersion; }
    // Lets a host or test pretend to be another version.
    void setSystemVersion(std::string version) { m_systemVersion = std::move(version); }
    // Compares the version numerically, part by part (missing parts count as 0).
    bool isSystemVersionAtLeast(int major, int minor = 0, int patch = 0) const;

    // The kind of device ("iPhone").
    const std::string& model() const { return m_model; }

    // Unknown until set.
    DeviceOrientation orientation() const { return m_orientation; }
    // Posts deviceOrientationDidChangeNotification when the orientation changes.
    void setOrientation(DeviceOrientation orientation);

private:
    Device() = default;
    std::string m_systemName = "iOS";
    std::string m_systemVersion = "17.0";
    std::string m_model = "iPhone";
    DeviceOrientation m_orientation = DeviceOrientation::portrait;
};

} // namespace ui
