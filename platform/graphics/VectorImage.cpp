/*
 * Wraps an SVG document parsed by the drawing backend. The factories report either the backend's
 * absence or the parser's message as the error. render hands the document to the context's canvas.
 * draw maps the document's own size onto a target rectangle by translating and scaling the
 * context.
 */
#include "platform/graphics/VectorImage.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/backend/BackendLoader.h"

namespace graphics {

std::expected<VectorImage, std::string> VectorImage::fromData(std::string_view document) {
    auto* backend = backend::drawingBackend();
    // Without a backend nothing can be parsed, and the message carries the loader's reason.
    if (!backend)
        return std::unexpected("cannot read SVG: " + backend::unavailableReason());
    auto parsed = backend->parseSVG(document);
    if (!parsed)
        return std::unexpected(parsed.error());
    return VectorImage(std::move(*parsed));
}

std::expected<VectorImage, std::string> VectorImage::read(const std::filesystem::path& file) {
    auto* backend = backend::drawingBackend();
    if (!backend)
        return std::unexpected("cannot read SVG: " + backend::unavailableReason());
    auto parsed = backend->readSVG(file);
    if (!parsed)
        return std::unexpected(parsed.error());
    return VectorImage(std::move(*parsed));
}

std::optional<Size> VectorImage::intrinsicSize() const {
    return m_document->intrinsicSize();
}

std::expected<void, std::string> VectorImage::render(GraphicsContext& context, const Rect& viewport) const {
    return m_document->render(context.canvas(), viewport);
}

bool VectorImage::draw(GraphicsContext& context, const Rect& rect) const {
    std::optional<Size> own = intrinsicSize();
    // A document without a positive size of its own cannot be scaled, because the factors below
    // divide by that size.
    if (!own || own->width <= 0 || own->height <= 0)
        return false;
    GraphicsContext::StateSaver saved(context);
    context.translateBy(rect.minX(), rect.minY());
    // Each axis is stretched on its own: a 16 x 16 document drawn into a 12 x 16 rect is scaled by
    // 0.75 across and 1 down, so the document at its own size fills the rect.
    context.scaleBy(rect.width() / own->width, rect.height() / own->height);
    // A render error becomes false, and its message is dropped.
    return render(context, Rect{0, 0, own->width, own->height}).has_value();
}

} // namespace graphics
