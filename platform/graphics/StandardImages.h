#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Image.h"

namespace graphics {

// The image class's standard images: a check mark and a remove sign (a minus),
// template symbols at the default symbol configuration.
//
//   Image done = checkmarkImage().withTintColor(Color::systemGreen());
PLATFORM_API Image checkmarkImage();
// The remove sign.
PLATFORM_API Image removeImage();

} // namespace graphics
