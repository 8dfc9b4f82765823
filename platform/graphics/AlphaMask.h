#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace graphics {

// Coverage only: one byte per pixel, 0 transparent to 255 opaque, each row
// `stride` bytes long (at least the width, as the backend aligns it).
struct AlphaMask {
    // Pixels across.
    int width = 0;
    // Pixels down.
    int height = 0;
    // Bytes from one row to the next.
    std::size_t stride = 0;
    // The rows, top first.
    std::vector<std::uint8_t> data;

    // The first byte of row `y`.
    std::uint8_t* row(int y) { return data.data() + static_cast<std::size_t>(y) * stride; }
};

} // namespace graphics
