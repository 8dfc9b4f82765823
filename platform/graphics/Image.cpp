/*
 * Image is an immutable picture: a shared, read-only PixelBuffer plus a scale, an orientation and
 * a rendering mode. Decoded PNGs come from the drawing backend and pass through imageFromDecoded,
 * which checks the scale before wrapping the pixels. The with… methods that change only settings
 * reuse the same bitmap pointer. Tinting and upright() draw into new canvases instead. draw() maps
 * the stored bitmap through the orientation transform into a rectangle in points. pngData() and
 * writePNG() encode the upright pixels, and writePNG() then hands them to an atomic file write.
 */
#include "platform/graphics/Image.h"

#include "platform/foundation/files/FileSystem.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/ImageContext.h"
#include "platform/graphics/SymbolCatalog.h"
#include "platform/graphics/backend/BackendLoader.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace graphics {

namespace {

// Positive and finite; the negative test is written so that NaN fails too.
bool isValidScale(double scale) {
    return scale > 0 && std::isfinite(scale);
}

std::expected<Image, std::string> imageFromDecoded(std::expected<PixelBuffer, std::string> decoded,
                                                   double scale) {
    if (!decoded)
        return std::unexpected(decoded.error());
    if (!isValidScale(scale))
        return std::unexpected(std::string("invalid image scale"));
    // The scale was checked just above and make_shared never yields null, so this fromPixels call
    // cannot return none.
    return *Image::fromPixels(std::move(*decoded), scale);
}

} // namespace

Image::Image(std::shared_ptr<const PixelBuffer> bitmap, double scale, ImageOrientation orientation,
             RenderingMode mode)
    : m_bitmap(std::move(bitmap))
    , m_scale(scale)
    , m_orientation(orientation)
    , m_renderingMode(mode) {}

std::optional<Image> Image::fromPixels(std::shared_ptr<const PixelBuffer> pixels, double scale,
                                       ImageOrientation orientation) {
    if (!pixels || !isValidScale(scale))
        return std::nullopt;
    return Image(std::move(pixels), scale, orientation, RenderingMode::automatic);
}

std::optional<Image> Image::fromPixels(PixelBuffer pixels, double scale, ImageOrientation orientation) {
    return fromPixels(std::make_shared<const PixelBuffer>(std::move(pixels)), scale, orientation);
}

std::expected<Image, std::string> Image::readPNG(const std::filesystem::path& file, double scale) {
    auto* backend = backend::drawingBackend();
    if (!backend)
        return std::unexpected("cannot read PNG: " + backend::unavailableReason());
    return imageFromDecoded(backend->readPNG(file), scale);
}

std::expected<Image, std::string> Image::fromPNGData(std::span<const std::uint8_t> data, double scale) {
    auto* backend = backend::drawingBackend();
    if (!backend)
        return std::unexpected("cannot read PNG: " + backend::unavailableReason());
    return imageFromDecoded(backend->decodePNG(data), scale);
}

std::optional<Image> Image::systemNamed(std::string_view name, const SymbolConfiguration& configuration) {
    return SymbolCatalog::render(name, configuration);
}

Size Image::size() const {
    // Divides the stored pixel size by the scale, then swaps the axes for quarter turns. Example:
    // 90x60 pixels at scale 3 give 30x20 points, or 20x30 for `left`.
    Size stored{pixelWidth() / m_scale, pixelHeight() / m_scale};
    return swapsAxes(m_orientation) ? Size{stored.height, stored.width} : stored;
}

std::optional<Color> Image::pixelColor(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight())
        return std::nullopt;
    std::uint32_t pixel = m_bitmap->pixel(x, y);
    // Pixels are premultiplied ARGB32, so each colour byte is divided by alpha. Example: alpha 128
    // (≈0.502) and red byte 64 (≈0.251) give red ≈0.5.
    double alpha = (pixel >> 24) / 255.0;
    // A fully transparent pixel has no recoverable colour, and dividing by zero alpha would give
    // infinities.
    if (alpha == 0)
        return Color::clear();
    auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) / 255.0 / alpha; };
    return Color{channel(16), channel(8), channel(0), alpha};
}

Image Image::withRenderingMode(RenderingMode mode) const {
    return Image(m_bitmap, m_scale, m_orientation, mode);
}

Image Image::withOrientation(ImageOrientation orientation) const {
    return Image(m_bitmap, m_scale, orientation, m_renderingMode);
}

// The canvas has the stored pixel size, so the new bitmap keeps the same scale and orientation.
// Without a backend or canvas, only the rendering mode changes.
Image Image::withTintColor(const Color& color, RenderingMode mode) const {
    auto* backend = backend::drawingBackend();
    auto canvas = backend ? backend->createImageCanvas(pixelWidth(), pixelHeight()) : nullptr;
    if (!canvas)
        return withRenderingMode(mode);
    canvas->maskColor(color, m_bitmap, {0, 0});
    return Image(std::make_shared<const PixelBuffer>(canvas->takePixels()), m_scale, m_orientation, mode);
}

Image Image::upright() const {
    if (m_orientation == ImageOrientation::up)
        return *this;
    Size points = size();
    // The canvas has the upright point size at the same scale, so its pixel size is the stored one
    // with the axes swapped for quarter turns.
    auto canvas = ImageContext::create(points, m_scale);
    // If no canvas can be made, the image is returned still turned.
    if (!canvas)
        return *this;
    // Copy makes each pixel take the drawn value as is instead of compositing it over the canvas.
    canvas->context().setBlendMode(BlendMode::copy);
    draw(canvas->context(), Rect{{0, 0}, points});
    // makeImage gives orientation `up` and mode `automatic`, so the mode is carried over.
    return std::move(*canvas).makeImage().withRenderingMode(m_renderingMode);
}

void Image::draw(GraphicsContext& context, const Rect& rect) const {
    Size points = size();
    // A zero size would divide by zero in the scale below, so such an image draws nothing.
    if (points.width <= 0 || points.height <= 0)
        return;
    GraphicsContext::StateSaver saved(context);
    // Order matters: move to the rect, stretch upright points to the rect, turn stored points into
    // upright ones, then shrink pixels to points. Example: 60x30 pixels at scale 2 (30x15 points)
    // drawn into a 60x30 rect scale by 2.
    context.translateBy(rect.origin.x, rect.origin.y);
    context.scaleBy(rect.size.width / points.width, rect.size.height / points.height);
    context.concatenate(uprightTransform(m_orientation, {pixelWidth() / m_scale, pixelHeight() / m_scale}));
    context.scaleBy(1 / m_scale, 1 / m_scale);
    // Padding keeps the edge pixels from fading into transparency when scaled.
    context.canvas().drawPixels(m_bitmap, backend::Filter::good);
}

void Image::draw(GraphicsContext& context, Point origin) const {
    draw(context, Rect{origin, size()});
}

std::expected<std::vector<std::uint8_t>, std::string> Image::pngData() const {
    auto* backend = backend::drawingBackend();
    if (!backend)
        return std::unexpected("cannot encode PNG: " + backend::unavailableReason());
    // Encodes the upright pixels so the file looks the way draw() shows the image.
    return backend->encodePNG(*upright().bitmap());
}

std::expected<void, std::string> Image::writePNG(const std::filesystem::path& file,
                                                 std::filesystem::perms mode) const {
    auto bytes = pngData();
    if (!bytes)
        return std::unexpected("cannot write " + file.string() + ": " + bytes.error());
    if (!foundation::writeFileAtomically(file, *bytes, mode))
        return std::unexpected("cannot write " + file.string() + ": " + std::strerror(errno));
    return {};
}

} // namespace graphics
