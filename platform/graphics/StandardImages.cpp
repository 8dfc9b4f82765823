#include "platform/graphics/StandardImages.h"

#include "platform/graphics/SymbolCatalog.h"

namespace graphics {

namespace {

// The catalogue always holds these drawings; only a process without its
// drawing backend cannot draw them, and gets an image without pixels.
Image standardSymbol(std::string_view name) {
    if (auto drawn = SymbolCatalog::render(name, {}))
        return *drawn;
    return Image::fromPixels(*PixelBuffer::create(0, 0))->withRenderingMode(RenderingMode::alwaysTemplate);
}

} // namespace

Image checkmarkImage() {
    return standardSymbol("checkmark");
}

Image removeImage() {
    return standardSymbol("minus");
}

} // namespace graphics
