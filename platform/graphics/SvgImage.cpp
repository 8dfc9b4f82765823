// Vector drawings made into images with librsvg.
#include "platform/graphics/Image.h"
#include "platform/graphics/ImageContext.h"

#include <fstream>

namespace graphics {

namespace {

std::string takeMessage(GError*& error, std::string_view fallback) {
    std::string message = error && error->message ? error->message : std::string(fallback);
    g_clear_error(&error);
    return message;
}

} // namespace

std::expected<Image, std::string> Image::fromSVGData(std::string_view document, std::optional<Size> size,
                                                     double scale) {
    GError* error = nullptr;
    RsvgHandleHolder handle{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error)};
    if (!handle)
        return std::unexpected("cannot read SVG: " + takeMessage(error, "not an SVG document"));
    if (!size) {
        double width = 0, height = 0;
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
            return std::unexpected(std::string("SVG document has no size of its own"));
        size = Size{width, height};
    }
    auto canvas = ImageContext::create(*size, scale);
    if (!canvas)
        return std::unexpected(std::string("invalid image size or scale"));
    RsvgRectangle viewport{0, 0, size->width, size->height};
    if (!rsvg_handle_render_document(handle.get(), canvas->context().cairo(), &viewport, &error))
        return std::unexpected("cannot draw SVG: " + takeMessage(error, "rendering failed"));
    return canvas->makeImage();
}

std::expected<Image, std::string> Image::readSVG(const std::filesystem::path& file, std::optional<Size> size,
                                                 double scale) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::unexpected("cannot open " + file.string());
    std::string document(std::istreambuf_iterator<char>(stream), {});
    return fromSVGData(document, size, scale);
}

} // namespace graphics
