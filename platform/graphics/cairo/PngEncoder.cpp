#include "platform/graphics/cairo/PngEncoder.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <png.h>
#include <zlib.h>

namespace graphics::cairo {

namespace {

struct Settings {
    int filters;
    int level;
    int strategy;
};

// Interface art repeats the pixel to its left most of the time; a photograph
// almost never does. Measured against libpng's defaults (adaptive filters,
// level 6): a widget at scale 3 written unfiltered at level 3 takes a third of
// the time at the same size; photographs written with the Paeth filter and
// run-length deflate take a third to a ninth of the time at sizes within a few
// per cent either way (the adaptive filters' trials and the full match search
// cost most, and buy little on either kind of picture).
constexpr Settings flatArt{PNG_FILTER_NONE, 3, Z_DEFAULT_STRATEGY};
constexpr Settings photograph{PNG_FILTER_PAETH, Z_DEFAULT_COMPRESSION, Z_RLE};

struct Analysis {
    bool opaque = true;
    bool flat = false;
};

Analysis analyse(const PixelBuffer& pixels) {
    Analysis analysis;
    std::size_t repeats = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        std::uint32_t left = pixels.width() > 0 ? ~pixels.pixel(0, y) : 0;
        for (int x = 0; x < pixels.width(); ++x) {
            const std::uint32_t pixel = pixels.pixel(x, y);
            repeats += pixel == left;
            analysis.opaque &= (pixel >> 24) == 0xff;
            left = pixel;
        }
    }
    const std::size_t count = std::size_t(pixels.width()) * std::size_t(pixels.height());
    analysis.flat = repeats * 4 >= count * 3;
    return analysis;
}

std::uint8_t unpremultiplied(std::uint32_t component, std::uint32_t alpha) {
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (component * 255 + alpha / 2) / alpha));
}

// One row of the buffer as PNG samples: RGB, or RGBA with straight alpha.
void convertRow(const PixelBuffer& pixels, int y, bool opaque, std::uint8_t* out) {
    for (int x = 0; x < pixels.width(); ++x) {
        const std::uint32_t pixel = pixels.pixel(x, y);
        const std::uint32_t alpha = pixel >> 24;
        const std::uint32_t red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff, blue = pixel & 0xff;
        if (opaque) {
            *out++ = static_cast<std::uint8_t>(red);
            *out++ = static_cast<std::uint8_t>(green);
            *out++ = static_cast<std::uint8_t>(blue);
        } else if (alpha == 0) {
            std::memset(out, 0, 4);
            out += 4;
        } else {
            *out++ = unpremultiplied(red, alpha);
            *out++ = unpremultiplied(green, alpha);
            *out++ = unpremultiplied(blue, alpha);
            *out++ = static_cast<std::uint8_t>(alpha);
        }
    }
}

struct Failure {
    char message[128] = "";
};

[[noreturn]] void fail(png_structp png, png_const_charp message) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::strncpy(failure->message, message, sizeof failure->message - 1);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    try {
        bytes->insert(bytes->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp) {}

// libpng reports a failure by jumping back to the setjmp below, past this
// frame: nothing made in it may need a destructor.
bool writeRows(png_structp png, png_infop info, const PixelBuffer& pixels, const Analysis& analysis,
               std::uint8_t* row) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    const Settings& settings = analysis.flat ? flatArt : photograph;
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width()),
                 static_cast<png_uint_32>(pixels.height()), 8,
                 analysis.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.filters);
    png_set_compression_level(png, settings.level);
    png_set_compression_strategy(png, settings.strategy);
    png_write_info(png, info);
    for (int y = 0; y < pixels.height(); ++y) {
        convertRow(pixels, y, analysis.opaque, row);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

} // namespace

std::expected<std::vector<std::uint8_t>, std::string> encodePNG(const PixelBuffer& pixels) {
    if (pixels.width() < 1 || pixels.height() < 1)
        return std::unexpected(std::string("cannot encode PNG: the image has no pixels"));
    const Analysis analysis = analyse(pixels);
    std::vector<std::uint8_t> row(std::size_t(pixels.width()) * (analysis.opaque ? 3 : 4));
    std::vector<std::uint8_t> bytes;
    Failure failure;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, fail, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::unexpected(std::string("cannot encode PNG: out of memory"));
    }
    png_set_write_fn(png, &bytes, appendBytes, flushNothing);
    const bool written = writeRows(png, info, pixels, analysis, row.data());
    png_destroy_write_struct(&png, &info);
    if (!written)
        return std::unexpected(std::string("cannot encode PNG: ") + failure.message);
    return bytes;
}

} // namespace graphics::cairo
