#include "platform/graphics/BitmapContext.h"

#include "platform/graphics/backend/BackendLoader.h"

#include <cmath>

namespace graphics {

namespace {

// True when the transform moves whole pixels onto whole pixels (quarter turns,
// flips and whole-pixel shifts, give or take rounding); it is then made exact.
bool snapToPixels(AffineTransform& transform) {
    auto near = [](double value, double target) { return std::abs(value - target) < 1e-9; };
    for (double* entry : {&transform.a, &transform.b, &transform.c, &transform.d}) {
        if (!near(*entry, 0) && !near(std::abs(*entry), 1))
            return false;
    }
    if (!near(transform.tx, std::round(transform.tx)) || !near(transform.ty, std::round(transform.ty)))
        return false;
    for (double* entry :
         {&transform.a, &transform.b, &transform.c, &transform.d, &transform.tx, &transform.ty})
        *entry = std::round(*entry);
    return true;
}

} // namespace

BitmapContext::BitmapContext(std::shared_ptr<backend::ImageCanvas> canvas, int width, int height)
    : m_canvas(canvas)
    , m_context(std::move(canvas))
    , m_width(width)
    , m_height(height) {
    // The device space is y-down; flipping it once gives the y-up user space.
    m_context.setTransform({1, 0, 0, -1, 0, static_cast<double>(height)});
}

std::optional<BitmapContext> BitmapContext::create(int width, int height, int bitsPerComponent) {
    if (width < 1 || height < 1 || width > PixelBuffer::maximumSide || height > PixelBuffer::maximumSide ||
        bitsPerComponent != 8)
        return std::nullopt;
    auto* backend = backend::drawingBackend();
    auto canvas = backend ? backend->createImageCanvas(width, height) : nullptr;
    if (!canvas)
        return std::nullopt;
    return BitmapContext(std::move(canvas), width, height);
}

void BitmapContext::concatenate(const AffineTransform& transform) {
    m_context.concatenate(transform);
}

void BitmapContext::drawImage(const Image& image, const Rect& rect) {
    const int pixelWidth = image.pixelWidth();
    const int pixelHeight = image.pixelHeight();
    if (pixelWidth < 1 || pixelHeight < 1 || rect.size.width == 0 || rect.size.height == 0)
        return;
    GraphicsContext::StateSaver saved(m_context);
    // Row 0 of the bitmap goes to the top of the rectangle: y grows upwards here.
    m_context.translateBy(rect.origin.x, rect.origin.y + rect.size.height);
    m_context.scaleBy(rect.size.width / pixelWidth, -rect.size.height / pixelHeight);
    // A quarter turn or flip of whole pixels copies pixels: no filtering is
    // needed, and the backend then takes its fast rotation paths.
    AffineTransform transform = m_context.currentTransform();
    const bool exact = snapToPixels(transform);
    if (exact)
        m_context.setTransform(transform);
    m_canvas->drawPixels(image.bitmap(), exact ? backend::Filter::nearest : backend::Filter::good);
}

std::optional<Image> BitmapContext::makeImage() const& {
    return Image::fromPixels(m_canvas->pixels(), 1);
}

std::optional<Image> BitmapContext::makeImage() && {
    return Image::fromPixels(m_canvas->takePixels(), 1);
}

} // namespace graphics
