#include "platform/graphics/cairo/PngCodec.h"

#include "platform/graphics/cairo/Handle.h"
#include "platform/graphics/cairo/PixelSurface.h"

#include <cstring>
#include <fstream>
#include <iterator>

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

// Whether every chunk fits in the bytes there are. libpng allocates a chunk's
// declared length before it reads it, so a few hundred bytes declaring a 2 GB
// text chunk cost 2 GB and seconds before the read fails; a file cut short
// like that cannot be a picture anyway.
bool chunksFitTheData(std::span<const std::uint8_t> data) {
    constexpr std::size_t signatureSize = 8;
    constexpr std::size_t chunkOverhead = 12; // length, type, CRC
    std::size_t offset = signatureSize;
    while (offset < data.size()) {
        if (data.size() - offset < chunkOverhead)
            return false;
        const std::uint32_t length = std::uint32_t(data[offset]) << 24 |
                                     std::uint32_t(data[offset + 1]) << 16 |
                                     std::uint32_t(data[offset + 2]) << 8 | data[offset + 3];
        if (length > data.size() - offset - chunkOverhead)
            return false;
        if (std::memcmp(data.data() + offset + 4, "IEND", 4) == 0)
            return true;
        offset += chunkOverhead + length;
    }
    return false;
}

// Cairo only reads the pixels it is given to write.
CairoSurfaceHandle readOnlySurface(const PixelBuffer& pixels) {
    return CairoSurfaceHandle{cairo_image_surface_create_for_data(
        const_cast<std::uint8_t*>(pixels.bytes().data()), CAIRO_FORMAT_ARGB32, pixels.width(),
        pixels.height(), static_cast<int>(pixels.stride()))};
}

} // namespace

std::expected<PixelBuffer, std::string> decodePNG(std::span<const std::uint8_t> data) {
    if (!chunksFitTheData(data))
        return std::unexpected(std::string("cannot read PNG: the data ends inside a chunk"));
    ByteReader reader{data};
    return pixelsOf(cairo_image_surface_create_from_png_stream(readBytes, &reader));
}

std::expected<PixelBuffer, std::string> readPNG(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::unexpected("cannot read PNG: cannot open " + file.string());
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return decodePNG(bytes);
}

std::expected<std::vector<std::uint8_t>, std::string> encodePNG(const PixelBuffer& pixels) {
    CairoSurfaceHandle surface = readOnlySurface(pixels);
    std::vector<std::uint8_t> bytes;
    if (cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), appendBytes, &bytes);
        status != CAIRO_STATUS_SUCCESS)
        return std::unexpected(std::string("cannot encode PNG: ") + cairo_status_to_string(status));
    return bytes;
}

} // namespace graphics::cairo
