/*
 * Implements the drawing backend over Cairo. Canvases, recordings and groups are Cairo objects,
 * PNG and text calls forward to free functions of this namespace, and SVG goes through
 * svgDecoder() and is wrapped as a VectorDocument. Every canvas, group and recording passed in is
 * cast to its Cairo type, so each must come from this module. One CairoBackend is made on first
 * request and handed out through the constant table that graphics_engine_cairo() exports under C
 * linkage.
 */
#include "platform/graphics/cairo/CairoBackend.h"

#include "platform/graphics/cairo/CairoCanvas.h"
#include "platform/graphics/cairo/CairoConversions.h"
#include "platform/graphics/cairo/CairoGroup.h"
#include "platform/graphics/cairo/CairoRecording.h"
#include "platform/graphics/cairo/EngineInterface.h"
#include "platform/graphics/cairo/FontDescriptions.h"
#include "platform/graphics/cairo/PangoLaidOutText.h"
#include "platform/graphics/cairo/PlainTextMeasure.h"
#include "platform/graphics/cairo/PngCodec.h"
#include "platform/graphics/cairo/PngEncoder.h"
#include "platform/graphics/cairo/SvgDecoder.h"

#include <cstring>

namespace graphics::cairo {

namespace {

// The decoder's document as the front sees it. The canvas is taken for what it
// is here, in the backend's own module: every canvas comes from this backend.
class CairoVectorDocument final : public backend::VectorDocument {
public:
    explicit CairoVectorDocument(std::shared_ptr<SvgDocument> document)
        : m_document(std::move(document)) {}

    std::optional<Size> intrinsicSize() const override { return m_document->intrinsicSize(); }
    std::expected<void, std::string> render(backend::Canvas& canvas, const Rect& viewport) const override {
        return m_document->render(static_cast<CairoCanvas&>(canvas).context(), viewport);
    }

private:
    std::shared_ptr<SvgDocument> m_document;
};

// Passes a decoder error through unchanged; a parsed document is wrapped so the front sees only
// backend::VectorDocument.
std::expected<std::shared_ptr<backend::VectorDocument>, std::string>
wrapped(std::expected<std::shared_ptr<SvgDocument>, std::string> document) {
    if (!document)
        return std::unexpected(document.error());
    return std::make_shared<CairoVectorDocument>(std::move(*document));
}

} // namespace

std::shared_ptr<backend::ImageCanvas> CairoBackend::createImageCanvas(int width, int height) {
    // The canvas draws into a buffer of its own, so that an image made of it
    // when drawing ends can take the pixels instead of copying them.
    auto pixels = PixelBuffer::create(width, height);
    if (!pixels)
        return nullptr;
    auto canvas = std::make_shared<CairoCanvas>(std::move(*pixels));
    // cairo_create never returns null: a failure, such as a surface Cairo could not make over the
    // buffer, shows up as an error status on the context instead.
    if (cairo_status(canvas->context()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return canvas;
}

std::shared_ptr<backend::Recording> CairoBackend::createRecording() {
    return std::make_shared<CairoRecording>();
}

AlphaMask CairoBackend::renderAlpha(const backend::Group& group, const AffineTransform& transform, int width,
                                    int height) {
    // An A8 surface keeps one coverage byte per pixel; a size Cairo cannot make leaves it in an
    // error state, answered by an empty mask.
    CairoSurfaceHandle alpha{cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)};
    if (cairo_surface_status(alpha.get()) != CAIRO_STATUS_SUCCESS)
        return {};
    {
        CairoContextHandle painter{cairo_create(alpha.get())};
        cairo_matrix_t matrix = toCairo(transform);
        cairo_set_matrix(painter.get(), &matrix);
        cairo_set_source(painter.get(), static_cast<const CairoGroup&>(group).pattern());
        cairo_paint(painter.get());
    }
    cairo_surface_flush(alpha.get());
    // Cairo pads each row to its stride: for width 5 the stride is 8, so a 5×3 mask copies 24
    // bytes, padding included, before the surface goes away at return.
    AlphaMask mask{width, height, static_cast<std::size_t>(cairo_image_surface_get_stride(alpha.get())), {}};
    const unsigned char* data = cairo_image_surface_get_data(alpha.get());
    mask.data.assign(data, data + mask.stride * static_cast<std::size_t>(height));
    return mask;
}

std::expected<PixelBuffer, std::string> CairoBackend::decodePNG(std::span<const std::uint8_t> data) {
    // The qualified name calls the namespace's free function; unqualified, it would find this
    // member and call itself. The same holds for readPNG and encodePNG.
    return cairo::decodePNG(data);
}

std::expected<PixelBuffer, std::string> CairoBackend::readPNG(const std::filesystem::path& file) {
    return cairo::readPNG(file);
}

std::expected<std::vector<std::uint8_t>, std::string> CairoBackend::encodePNG(const PixelBuffer& pixels) {
    return cairo::encodePNG(pixels);
}

std::expected<std::shared_ptr<backend::VectorDocument>, std::string>
CairoBackend::parseSVG(std::string_view document) {
    // svgDecoder() is asked on every call; when it reports an error, that error comes back with a
    // prefix and nothing is parsed.
    auto decoder = svgDecoder();
    if (!decoder)
        return std::unexpected("cannot read SVG: " + decoder.error());
    return wrapped((*decoder)->parse(document));
}

std::expected<std::shared_ptr<backend::VectorDocument>, std::string>
CairoBackend::readSVG(const std::filesystem::path& file) {
    auto decoder = svgDecoder();
    if (!decoder)
        return std::unexpected("cannot read SVG: " + decoder.error());
    return wrapped((*decoder)->read(file));
}

bool CairoBackend::contains(const Path& path, Point point, FillRule rule) {
    // The 1×1 surface only provides a context; cairo_in_fill ignores surface size and clip, and
    // with the identity transform the point is tested in the path's own coordinates.
    CairoSurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)};
    CairoContextHandle context{cairo_create(surface.get())};
    setPath(context.get(), path);
    cairo_set_fill_rule(context.get(), toCairo(rule));
    return cairo_in_fill(context.get(), point.x, point.y);
}

std::set<std::string, std::less<>> CairoBackend::fontFamilies() {
    return installedFamilies();
}

backend::FontMetrics CairoBackend::metrics(const Font& font) {
    return metricsOf(font);
}

Size CairoBackend::plainTextSize(std::string_view utf8, const Font& font, double maxWidth, int numberOfLines,
                                 bool wrapByCharacter) {
    return cairo::plainTextSize(utf8, font, maxWidth, numberOfLines, wrapByCharacter);
}

std::unique_ptr<backend::LaidOutText> CairoBackend::layOut(const AttributedString& text,
                                                           const TextContainer& container) {
    return std::make_unique<PangoLaidOutText>(text, container);
}

} // namespace graphics::cairo

namespace {

graphics::backend::DrawingBackend* processBackend() {
    // Made on the first call and never destroyed, so the pointer stays valid until the process
    // exits.
    static auto* backend = new graphics::cairo::CairoBackend();
    return backend;
}

// The first member records the interface version and this table's size in bytes; the second hands
// out the backend.
const graphics::backend::DrawingEngineInterface table{
    {graphics::backend::drawingEngineVersion, sizeof(graphics::backend::DrawingEngineInterface)},
    processBackend};

} // namespace

// C linkage and default visibility export the symbol under this plain name; the table has static
// storage, so the pointer stays valid while the module is loaded.
extern "C" __attribute__((visibility("default"))) const graphics::backend::DrawingEngineInterface*
graphics_engine_cairo() {
    return &table;
}
