/*
 * Queries and draws a librsvg handle for the SVG module: intrinsicSize asks librsvg for the size
 * in pixels, and render draws the whole document into the given Cairo context, fitted to the
 * viewport.
 */
#include "platform/graphics/rsvg/RsvgDocument.h"

namespace graphics::cairo {

std::optional<Size> RsvgDocument::intrinsicSize() const {
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(m_handle.get(), &width, &height))
        return std::nullopt;
    return Size{width, height};
}

std::expected<void, std::string> RsvgDocument::render(cairo_t* context, const Rect& viewport) const {
    RsvgRectangle rect{viewport.minX(), viewport.minY(), viewport.width(), viewport.height()};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(m_handle.get(), context, &rect, &error)) {
        // librsvg can report failure without a message, so a fixed fallback text is used.
        std::string message = error && error->message ? error->message : std::string("rendering failed");
        g_clear_error(&error);
        return std::unexpected("cannot draw SVG: " + message);
    }
    return {};
}

} // namespace graphics::cairo
