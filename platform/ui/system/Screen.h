#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Rect.h"

namespace ui {

// The display: its bounds in points and its pixels per point. A phone-sized
// screen unless a host or test says otherwise.
class PLATFORM_API Screen {
public:
    // The device's screen; it lives as long as the process.
    static Screen& main();

    // The screen's size in points, origin at zero.
    graphics::Rect bounds() const { return m_bounds; }
    // Set by the host (or a test) to match the device.
    void setBounds(const graphics::Rect& bounds) { m_bounds = bounds; }
    // Pixels per point.
    double scale() const { return m_scale; }
    // Set by the host (or a test) to match the device.
    void setScale(double scale) { m_scale = scale; }

private:
    Screen() = default;
    graphics::Rect m_bounds{0, 0, 390, 844};
    double m_scale = 3;
};

} // namespace ui
