#include "platform/graphics/cairo/PngCodec.h"

#include "platform/graphics/cairo/Handle.h"
#include "platform/graphics/cairo/PixelSurface.h"

#include <cstring>

namespace graphics::cairo {

namespace {

struct ByteReader {
    std::span<const std::uint8_t> data;
    std::size_t offset = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* out, unsigned int length) {
    auto* reader = static_cast<ByteReader*>(closure);
    if (reader->data.size() - reader->offset < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data.data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::expected<PixelBuffer, std::string> pixelsOf(cairo_surface_t* loaded) {
    CairoSurfaceHandle surface{loaded};
    if (cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
        return std::unexpected(std::string("cannot read PNG: ") + cairo_status_to_string(status));
    auto pixels = copyPixels(surface.get());
    if (!pixels)
        return std::unexpected(std::string("unsupported PNG pixel format"));
    return std::move(*pixels);
}

// Cairo only reads the pixels it is given to write.
CairoSurfaceHandle readOnlySurface(const PixelBuffer& pixels) {
    return CairoSurfaceHandle{cairo_image_surface_create_for_data(
        const_cast<std::uint8_t*>(pixels.bytes().data()), CAIRO_FORMAT_ARGB32, pixels.width(),
        pixels.height(), static_cast<int>(pixels.stride()))};
}

} // namespace

std::expected<PixelBuffer, std::string> decodePNG(std::span<const std::uint8_t> data) {
    ByteReader reader{data};
    return pixelsOf(cairo_image_surface_create_from_png_stream(readBytes, &reader));
}

std::expected<PixelBuffer, std::string> readPNG(const std::filesystem::path& file) {
    return pixelsOf(cairo_image_surface_create_from_png(file.c_str()));
}

std::expected<std::vector<std::uint8_t>, std::string> encodePNG(const PixelBuffer& pixels) {
    CairoSurfaceHandle surface = readOnlySurface(pixels);
    std::vector<std::uint8_t> bytes;
    if (cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), appendBytes, &bytes);
        status != CAIRO_STATUS_SUCCESS)
        return std::unexpected(std::string("cannot encode PNG: ") + cairo_status_to_string(status));
    return bytes;
}

std::expected<void, std::string> writePNG(const PixelBuffer& pixels, const std::filesystem::path& file) {
    CairoSurfaceHandle surface = readOnlySurface(pixels);
    if (cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
        status != CAIRO_STATUS_SUCCESS)
        return std::unexpected("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    return {};
}

} // namespace graphics::cairo
