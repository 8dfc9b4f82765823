#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Rect.h"
#include "zelutils/Export.h"
#include "zelutils/uikit/view/GradientDirection.h"

#include <optional>
#include <vector>

namespace zel {

// An image of the receiver's size (scale 1) in which the receiver is shrunk
// into the rectangle left by the insets and clipped to a rounded rectangle
// of the radius there; the margins stay transparent. Insets that leave no
// room give a fully transparent image. None when no image context can be
// made (an empty receiver).
ZEL_API std::optional<graphics::Image> roundImage(const graphics::Image& image,
                                                  const graphics::EdgeInsets& with, double radius);

// The picture redrawn so that its pixels are upright (orientation up, scale
// 1, sized by the receiver's point size, truncated to whole points). An
// upright receiver comes back as it is. None when no bitmap can be made (a
// side below one point) or for an orientation value outside the eight known.
ZEL_API std::optional<graphics::Image> fixedOrientation(const graphics::Image& image);

// The receiver stretched to the size (scale 1, aspect ratio not kept), or the
// receiver itself when the size is larger in both width and height. None for
// a size that gives no image context (empty, negative or too large).
ZEL_API std::optional<graphics::Image> imageResized(const graphics::Image& image, graphics::Size to);

// A 1 × 1 image of the colour (scale 1); none when no image context can be made.
ZEL_API std::optional<graphics::Image> image(const graphics::Color& color);
// The same as a plain image; an image without pixels when no context can be made.
ZEL_API graphics::Image as1ptImage(const graphics::Color& color);

namespace Image {

// The image "DefaultAvatar" of the main bundle; none when the application has none.
ZEL_API std::optional<graphics::Image> avatarImage();

// A 1 × 1 image of the colour, for bar backgrounds.
ZEL_API std::optional<graphics::Image> colorForNavBar(const graphics::Color& color);

// A linear gradient of the colours along the direction, rendered at the
// bounds' size and the main screen's scale. An empty bounds gives an image
// without pixels.
ZEL_API graphics::Image gradientImage(const graphics::Rect& bounds,
                                      const std::vector<graphics::Color>& colors,
                                      GradientDirection gradientDirection);

} // namespace Image

} // namespace zel
