/*
 * Rewrites the width and height in a PNG's IHDR chunk and recomputes that chunk's CRC-32, so the
 * file still checks out.
 */
#include "testing/PngHeader.h"

#include <span>
#include <stdexcept>
#include <string_view>

namespace testing_support {
namespace {

// The CRC-32 of PNG chunks (the same as zlib's).
std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (int index = 0; index < 4; ++index)
        bytes[offset + index] = static_cast<std::uint8_t>(value >> (24 - 8 * index));
}

} // namespace

std::vector<std::uint8_t> withDeclaredSize(std::vector<std::uint8_t> png, std::uint32_t width,
                                           std::uint32_t height) {
    // Signature (8), then the header chunk: length (4), "IHDR" (4), 13 bytes of data, CRC (4).
    constexpr std::size_t type = 12, data = 16, crc = 29;
    if (png.size() < crc + 4 || std::string_view(reinterpret_cast<const char*>(&png[type]), 4) != "IHDR")
        throw std::invalid_argument("not a PNG with a header chunk first");
    putBigEndian(png, data, width);
    putBigEndian(png, data + 4, height);
    putBigEndian(png, crc, crc32(std::span(png).subspan(type, crc - type)));
    return png;
}

} // namespace testing_support
