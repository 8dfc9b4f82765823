// PNG images as a bundle's assets or a caller's data bring them.
#include "platform/graphics/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    graphics::Image::fromPNGData({data, size});
    return 0;
}
