#pragma once

#include "platform/graphics/Image.h"

#include <cmath>

namespace testing_support {

// One pixel of an image as 8-bit straight (not premultiplied) components.
struct Pixel {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

inline Pixel pixelAt(const graphics::Image& image, int x, int y) {
    const auto color = image.pixelColor(x, y).value_or(graphics::Color::clear());
    auto byte = [](double component) { return static_cast<int>(std::lround(component * 255)); };
    const auto [red, green, blue, alpha] = color.components();
    return {byte(red), byte(green), byte(blue), byte(alpha)};
}

// How many pixels of the image differ from its top-left pixel.
inline int pixelsUnlikeTheCorner(const graphics::Image& image) {
    const Pixel corner = pixelAt(image, 0, 0);
    int count = 0;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        for (int x = 0; x < image.pixelWidth(); ++x)
            count += pixelAt(image, x, y) == corner ? 0 : 1;
    }
    return count;
}

} // namespace testing_support
