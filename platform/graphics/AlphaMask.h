#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace graphics {

// Coverage only: one byte per pixel, 0 transparent to 255 opaque, each row
// `stride` bytes long (at least the width, as the backend aligns it).
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    std::vector<std::uint8_t> data;

    std::uint8_t* row(int y) { return data.data() + static_cast<std::size_t>(y) * stride; }
};

} // namespace graphics
