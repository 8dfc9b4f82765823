#pragma once

#include "platform/graphics/rsvg/EngineInterface.h"

#include <expected>
#include <string>

namespace graphics::cairo {

// The SVG decoder, its engine opened beside the backend the first time a
// vector image is decoded (once per process, from any thread); the error
// names the engine and why it cannot be used.
std::expected<SvgDecoder*, std::string> svgDecoder();

} // namespace graphics::cairo
