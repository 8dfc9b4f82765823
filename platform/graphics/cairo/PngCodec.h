#pragma once

#include "platform/graphics/PixelBuffer.h"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace graphics::cairo {

// PNG read through Cairo's reader; errors carry Cairo's wording. PNG files
// are written with PngEncoder's settings.
std::expected<PixelBuffer, std::string> decodePNG(std::span<const std::uint8_t> data);
std::expected<PixelBuffer, std::string> readPNG(const std::filesystem::path& file);

} // namespace graphics::cairo
