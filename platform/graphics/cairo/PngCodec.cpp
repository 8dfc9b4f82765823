#include "platform/graphics/cairo/PngCodec.h"

#include "platform/graphics/ImageDecodingLimits.h"
#include "platform/graphics/cairo/CairoHandles.h"
#include "platform/graphics/cairo/PixelSurface.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>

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

std::expected<PixelBuffer, std::string> pixelsOf(cairo_surface_t* loaded) {
    CairoSurfaceHandle surface{loaded};
    if (cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
        return std::unexpected(std::string("cannot read PNG: ") + cairo_status_to_string(status));
    auto pixels = copyPixels(surface.get());
    if (!pixels)
        return std::unexpected(std::string("unsupported PNG pixel format"));
    return std::move(*pixels);
}

std::uint32_t bigEndian32(std::span<const std::uint8_t> data, std::size_t offset) {
    return std::uint32_t(data[offset]) << 24 | std::uint32_t(data[offset + 1]) << 16 |
           std::uint32_t(data[offset + 2]) << 8 | data[offset + 3];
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
        const std::uint32_t length = bigEndian32(data, offset);
        if (length > data.size() - offset - chunkOverhead)
            return false;
        if (std::memcmp(data.data() + offset + 4, "IEND", 4) == 0)
            return true;
        offset += chunkOverhead + length;
    }
    return false;
}

struct DeclaredSize {
    std::uint32_t width;
    std::uint32_t height;
};

// The size the header chunk declares, which comes first after the signature;
// none without one (the decoder then refuses the data itself).
std::optional<DeclaredSize> declaredSize(std::span<const std::uint8_t> data) {
    constexpr std::size_t headerEnd = 24; // signature, length, "IHDR", width, height
    if (data.size() < headerEnd || std::memcmp(data.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return DeclaredSize{bigEndian32(data, 16), bigEndian32(data, 20)};
}

} // namespace

std::expected<PixelBuffer, std::string> decodePNG(std::span<const std::uint8_t> data) {
    const auto limits = imageDecodingLimits();
    if (data.size() > limits.maximumByteCount)
        return std::unexpected("cannot read PNG: more than the " + std::to_string(limits.maximumByteCount) +
                               " bytes allowed");
    if (!chunksFitTheData(data))
        return std::unexpected(std::string("cannot read PNG: the data ends inside a chunk"));
    // Cairo reserves the whole picture before it inflates a row of it.
    if (const auto size = declaredSize(data);
        size && std::uint64_t(size->width) * size->height > limits.maximumPixelCount)
        return std::unexpected("cannot read PNG: " + std::to_string(size->width) + " x " +
                               std::to_string(size->height) + " pixels, more than the " +
                               std::to_string(limits.maximumPixelCount) + " allowed");
    ByteReader reader{data};
    return pixelsOf(cairo_image_surface_create_from_png_stream(readBytes, &reader));
}

std::expected<PixelBuffer, std::string> readPNG(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::unexpected("cannot read PNG: cannot open " + file.string());
    // At most one byte past the cap is read: a file of gigabytes costs no more.
    const auto cap = imageDecodingLimits().maximumByteCount;
    std::vector<std::uint8_t> bytes;
    std::array<char, 64 * 1024> block;
    while (bytes.size() <= cap && (in.read(block.data(), block.size()) || in.gcount() > 0)) {
        const auto count =
            std::min<std::uint64_t>(static_cast<std::uint64_t>(in.gcount()), cap + 1 - bytes.size());
        bytes.insert(bytes.end(), block.data(), block.data() + count);
    }
    return decodePNG(bytes);
}

} // namespace graphics::cairo
