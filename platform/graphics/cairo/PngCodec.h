#pragma once

#include "platform/graphics/PixelBuffer.h"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace graphics::cairo {

// PNG through Cairo's reader and encoder. Errors carry Cairo's wording.
std::expected<PixelBuffer, std::string> decodePNG(std::span<const std::uint8_t> data);
std::expected<PixelBuffer, std::string> readPNG(const std::filesystem::path& file);
std::expected<std::vector<std::uint8_t>, std::string> encodePNG(const PixelBuffer& pixels);

} // namespace graphics::cairo
