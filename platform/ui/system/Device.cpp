/*
 * Keeps one process-wide device record. The version string is parsed again on each check, and
 * changes of orientation are announced through the default notification center.
 */
#include "platform/ui/system/Device.h"

#include "platform/ui/event/NotificationCenter.h"
#include "platform/ui/event/SystemNotifications.h"

#include <array>
#include <charconv>

namespace ui {

Device& Device::current() {
    static Device* device = new Device;
    return *device;
}

bool Device::isSystemVersionAtLeast(int major, int minor, int patch) const {
    std::array<int, 3> parts{0, 0, 0};
    const char* cursor = m_systemVersion.data();
    const char* end = cursor + m_systemVersion.size();
    // Reads up to three numbers separated by dots and stops at the first part that is not a
    // number. Parts that are not read stay 0, so "17.2" gives {17, 2, 0}.
    for (int& part : parts) {
        auto [next, error] = std::from_chars(cursor, end, part);
        if (error != std::errc{})
            break;
        cursor = next;
        if (cursor == end || *cursor != '.')
            break;
        ++cursor;
    }
    // std::array compares lexicographically. For example, "14.8.1" gives {14, 8, 1}, which is less
    // than {15, 0, 0}, so the check is false.
    return parts >= std::array<int, 3>{major, minor, patch};
}

void Device::setOrientation(DeviceOrientation orientation) {
    // Setting the same orientation again posts no notification.
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    NotificationCenter::defaultCenter().post(deviceOrientationDidChangeNotification);
}

} // namespace ui
