// Vector drawings made into images.
#include "platform/graphics/Image.h"
#include "platform/graphics/ImageContext.h"
#include "platform/graphics/VectorImage.h"

#include <fstream>

namespace graphics {

std::expected<Image, std::string> Image::fromSVGData(std::string_view document, std::optional<Size> size,
                                                     double scale) {
    auto vector = VectorImage::fromData(document);
    if (!vector)
        return std::unexpected(vector.error());
    // A size given by the caller wins. A document that states no width and height of its own can
    // be drawn only when the caller gives one.
    if (!size) {
        size = vector->intrinsicSize();
        if (!size)
            return std::unexpected(std::string("SVG document has no size of its own"));
    }
    // The canvas is exactly the chosen size, at the given scale.
    auto canvas = ImageContext::create(*size, scale);
    if (!canvas)
        return std::unexpected(std::string("invalid image size or scale"));
    // The document is fitted into a viewport covering the whole canvas, so a 16 x 16 document
    // asked for at 32 x 32 is drawn at twice its size.
    if (auto drawn = vector->render(canvas->context(), Rect{{0, 0}, *size}); !drawn)
        return std::unexpected(drawn.error());
    return std::move(*canvas).makeImage();
}

std::expected<Image, std::string> Image::readSVG(const std::filesystem::path& file, std::optional<Size> size,
                                                 double scale) {
    // Binary mode hands the parser the file's bytes unchanged.
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::unexpected("cannot open " + file.string());
    std::string document(std::istreambuf_iterator<char>(stream), {});
    return fromSVGData(document, size, scale);
}

} // namespace graphics
