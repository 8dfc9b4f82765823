/*
 * Turns integer channels, or a packed hex value, into graphics colours; getHexColor extracts the
 * three bytes and passes them to color.
 */
#include "zelutils/uikit/image/ColorUtilities.h"

namespace zel::Color {

graphics::Color color(int red, int green, int blue, double alpha) {
    return {static_cast<double>(red) / 255, static_cast<double>(green) / 255, static_cast<double>(blue) / 255,
            alpha};
}

graphics::Color getHexColor(std::int64_t hex, double alpha) {
    // Example: 0x3366CC splits into 51, 102 and 204, which become 0.2, 0.4 and 0.8.
    return color(static_cast<int>((hex >> 16) & 0xff), static_cast<int>((hex >> 8) & 0xff),
                 static_cast<int>(hex & 0xff), alpha);
}

} // namespace zel::Color
