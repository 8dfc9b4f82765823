// Vector drawings, rendered at their own size and at a fixed one.
#include "FuzzInput.h"
#include "platform/graphics/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = fuzzing::textOf(data, size);
    graphics::Image::fromSVGData(document);
    graphics::Image::fromSVGData(document, graphics::Size{24, 24}, 2);
    return 0;
}
