#pragma once

#include "platform/graphics/PixelBuffer.h"

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

namespace graphics::cairo {

// PNG bytes of the pixels on libpng, with its settings chosen for the picture:
// flat art (a widget, an interface: long runs of one colour) is written
// unfiltered, anything else (a photograph) with one predicting filter and
// run-length deflate. Opaque pictures are written as RGB, others as RGBA with the colours
// unpremultiplied, so that reading the file gives back the same pixels whichever
// settings wrote it.
std::expected<std::vector<std::uint8_t>, std::string> encodePNG(const PixelBuffer& pixels);

} // namespace graphics::cairo
