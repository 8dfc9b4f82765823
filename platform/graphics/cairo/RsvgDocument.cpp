/*
 * Wraps librsvg handles as the backend's vector documents. parse and read each make a handle from
 * bytes or a file, and adopt turns a null handle into an error message and a live one into a
 * shared RsvgDocument that holds it. intrinsicSize and render then query and draw through that
 * handle. render static-casts the canvas to CairoCanvas to reach its cairo context, so it must be
 * given a canvas of this backend.
 */
#include "platform/graphics/cairo/RsvgDocument.h"

#include "platform/graphics/cairo/CairoCanvas.h"

namespace graphics::cairo {

namespace {

// Prefers the GError's own text and falls back when there is no error or it has no message, then
// clears the error so the caller's pointer ends up null.
std::string takeMessage(GError*& error, std::string_view fallback) {
    std::string message = error && error->message ? error->message : std::string(fallback);
    g_clear_error(&error);
    return message;
}

// error is taken by reference so that takeMessage and g_clear_error can free the caller's GError
// and reset it.
std::expected<std::shared_ptr<backend::VectorDocument>, std::string> adopt(RsvgHandle* handle, GError*& error) {
    if (!handle)
        return std::unexpected("cannot read SVG: " + takeMessage(error, "not an SVG document"));
    // Frees any error left beside a non-null handle, so success leaks no GError.
    g_clear_error(&error);
    return std::make_shared<RsvgDocument>(RsvgHandleHolder{handle});
}

} // namespace

std::expected<std::shared_ptr<backend::VectorDocument>, std::string>
RsvgDocument::parse(std::string_view document) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    return adopt(handle, error);
}

std::expected<std::shared_ptr<backend::VectorDocument>, std::string>
RsvgDocument::read(const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    return adopt(handle, error);
}

std::optional<Size> RsvgDocument::intrinsicSize() const {
    double width = 0, height = 0;
    // When librsvg cannot resolve the document's size to pixels, the result is no size rather than
    // 0 by 0.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(m_handle.get(), &width, &height))
        return std::nullopt;
    return Size{width, height};
}

std::expected<void, std::string> RsvgDocument::render(backend::Canvas& canvas, const Rect& viewport) const {
    // The viewport maps field by field onto librsvg's rectangle, origin then extent: a Rect at
    // (10, 20) of 100 by 50 becomes {10, 20, 100, 50}.
    RsvgRectangle rect{viewport.minX(), viewport.minY(), viewport.width(), viewport.height()};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(m_handle.get(), static_cast<CairoCanvas&>(canvas).context(), &rect, &error))
        return std::unexpected("cannot draw SVG: " + takeMessage(error, "rendering failed"));
    return {};
}

} // namespace graphics::cairo
