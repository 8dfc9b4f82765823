#pragma once

#include "platform/foundation/Export.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace graphics {

// The pixels of a bitmap: 32-bit words, one per pixel, alpha in the top byte
// and red, green, blue below it, premultiplied by alpha, rows packed (a row is
// 4 x width bytes). That is the layout the drawing backend reads and writes
// in place, so images move between the two without conversion.
//
//   auto pixels = PixelBuffer::create(2, 1);
//   pixels->setPixel(0, 0, 0xff0000ff); // opaque blue
class PLATFORM_API PixelBuffer {
public:
    // The largest side a buffer may have.
    static constexpr int maximumSide = 32767;

    // Fully transparent pixels; none for a side below 0 or above the maximum.
    static std::optional<PixelBuffer> create(int width, int height);
    // Pixels from `bytes` (4 x width x height of them, in the layout above);
    // none when the count or a side does not fit.
    static std::optional<PixelBuffer> fromBytes(int width, int height, std::span<const std::uint8_t> bytes);

    // Pixels across.
    int width() const { return m_width; }
    // Pixels down.
    int height() const { return m_height; }
    // Bytes from one row to the next.
    std::size_t stride() const { return 4 * static_cast<std::size_t>(m_width); }

    // The pixel at (x, y), in the layout above.
    std::uint32_t pixel(int x, int y) const { return m_words[index(x, y)]; }
    // Sets the pixel at (x, y), premultiplied.
    void setPixel(int x, int y, std::uint32_t argb) { m_words[index(x, y)] = argb; }

    // The pixels as bytes, rows packed.
    std::span<const std::uint8_t> bytes() const;
    // The pixels as bytes, to change in place.
    std::span<std::uint8_t> bytes();

private:
    PixelBuffer(int width, int height);
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    // Words keep every row aligned as the backend needs.
    std::vector<std::uint32_t> m_words;
};

} // namespace graphics
