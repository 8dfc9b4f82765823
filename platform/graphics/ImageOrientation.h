#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/Size.h"

namespace graphics {

// How a stored bitmap is turned to be seen upright (the camera's orientation
// tags): `right` is shown turned a quarter clockwise, `left` a quarter
// anticlockwise, `down` a half turn; the mirrored ones are also flipped.
enum class ImageOrientation { up, down, left, right, upMirrored, downMirrored, leftMirrored, rightMirrored };

// True for the four orientations that swap width and height.
PLATFORM_API bool swapsAxes(ImageOrientation orientation);

// Maps a point of the stored bitmap (of the given size) to where it is seen upright.
PLATFORM_API AffineTransform uprightTransform(ImageOrientation orientation, Size storedSize);

} // namespace graphics
