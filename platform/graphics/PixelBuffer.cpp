/*
 * Builds and exposes pixel buffers: create checks the side limits before the private constructor
 * allocates width × height zeroed words, fromBytes goes through create and then copies bytes whose
 * count must match exactly, and the two bytes() views reinterpret that word storage as bytes.
 */
#include "platform/graphics/PixelBuffer.h"

#include <cstring>

namespace graphics {

PixelBuffer::PixelBuffer(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_words(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

std::optional<PixelBuffer> PixelBuffer::create(int width, int height) {
    if (width < 0 || height < 0 || width > maximumSide || height > maximumSide)
        return std::nullopt;
    return PixelBuffer(width, height);
}

std::optional<PixelBuffer> PixelBuffer::fromBytes(int width, int height,
                                                  std::span<const std::uint8_t> bytes) {
    auto buffer = create(width, height);
    if (!buffer || bytes.size() != buffer->bytes().size())
        return std::nullopt;
    // Empty input skips memcpy, so a possibly null data pointer is never passed to it.
    if (!bytes.empty())
        std::memcpy(buffer->m_words.data(), bytes.data(), bytes.size());
    return buffer;
}

std::span<const std::uint8_t> PixelBuffer::bytes() const {
    // Four bytes per word.
    return {reinterpret_cast<const std::uint8_t*>(m_words.data()), m_words.size() * sizeof(std::uint32_t)};
}

std::span<std::uint8_t> PixelBuffer::bytes() {
    return {reinterpret_cast<std::uint8_t*>(m_words.data()), m_words.size() * sizeof(std::uint32_t)};
}

} // namespace graphics
