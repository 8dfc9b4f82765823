/*
 * Lets Cairo draw from pixel buffers and alpha masks in place, and copies Cairo image surfaces
 * back out into pixel buffers. A buffer's surface holds a heap-allocated shared reference to the
 * buffer as Cairo user data, which releaseOwner drops when Cairo destroys the surface.
 */
#include "platform/graphics/cairo/PixelSurface.h"

#include <cstring>

namespace graphics::cairo {

namespace {

// Only its address matters: Cairo tells user data apart by the key's address.
const cairo_user_data_key_t ownerKey{};

void releaseOwner(void* owner) {
    delete static_cast<std::shared_ptr<const PixelBuffer>*>(owner);
}

// A new ARGB32 surface with the same pixels (RGB24 becomes opaque ARGB32).
CairoSurfaceHandle copyToArgb(cairo_surface_t* source) {
    int width = cairo_image_surface_get_width(source);
    int height = cairo_image_surface_get_height(source);
    CairoSurfaceHandle copy{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    CairoContextHandle context{cairo_create(copy.get())};
    cairo_set_source_surface(context.get(), source, 0, 0);
    // The SOURCE operator replaces the destination instead of blending, so painting RGB24 onto
    // ARGB32 gives every pixel full alpha; the flush makes the result readable through the data
    // pointer.
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    cairo_surface_flush(copy.get());
    return copy;
}

} // namespace

CairoSurfaceHandle surfaceOver(std::shared_ptr<const PixelBuffer> pixels) {
    // Cairo only reads a source surface; the buffer itself stays immutable.
    auto* data = const_cast<std::uint8_t*>(pixels->bytes().data());
    CairoSurfaceHandle surface{cairo_image_surface_create_for_data(
        data, CAIRO_FORMAT_ARGB32, pixels->width(), pixels->height(), static_cast<int>(pixels->stride()))};
    auto* owner = new std::shared_ptr<const PixelBuffer>(std::move(pixels));
    // When Cairo cannot attach the owner, it is deleted here so it does not leak.
    if (cairo_surface_set_user_data(surface.get(), &ownerKey, owner, releaseOwner) != CAIRO_STATUS_SUCCESS)
        delete owner;
    return surface;
}

CairoSurfaceHandle surfaceOver(const AlphaMask& mask) {
    // No owner is attached, so the mask's bytes must outlive every use of the surface.
    return CairoSurfaceHandle{cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(mask.data.data()),
                                                                  CAIRO_FORMAT_A8, mask.width, mask.height,
                                                                  static_cast<int>(mask.stride))};
}

std::optional<PixelBuffer> copyPixels(cairo_surface_t* surface) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return std::nullopt;
    cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        return std::nullopt;
    // Holds the opaque copy of an RGB24 surface until the function returns, since surface then
    // points into it.
    CairoSurfaceHandle converted;
    if (format == CAIRO_FORMAT_RGB24) {
        converted = copyToArgb(surface);
        surface = converted.get();
    }
    // Pending drawing must reach memory before the bytes are read.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    auto pixels = PixelBuffer::create(width, height);
    if (!pixels)
        return std::nullopt;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto out = pixels->bytes();
    // Rows are copied one by one because the surface's stride and the buffer's may differ.
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + y * pixels->stride(), data + static_cast<std::ptrdiff_t>(y) * stride,
                    pixels->stride());
    return pixels;
}

} // namespace graphics::cairo
