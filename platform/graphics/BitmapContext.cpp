#include "platform/graphics/BitmapContext.h"

#include <cmath>

namespace graphics {

namespace {

// Cairo's largest image side.
constexpr int maximumSide = 32767;

// True when the matrix moves whole pixels onto whole pixels (quarter turns,
// flips and whole-pixel shifts, give or take rounding); it is then made exact.
bool snapToPixels(cairo_matrix_t& matrix) {
    auto near = [](double value, double target) { return std::abs(value - target) < 1e-9; };
    for (double* entry : {&matrix.xx, &matrix.yx, &matrix.xy, &matrix.yy}) {
        if (!near(*entry, 0) && !near(std::abs(*entry), 1))
            return false;
    }
    if (!near(matrix.x0, std::round(matrix.x0)) || !near(matrix.y0, std::round(matrix.y0)))
        return false;
    for (double* entry : {&matrix.xx, &matrix.yx, &matrix.xy, &matrix.yy, &matrix.x0, &matrix.y0})
        *entry = std::round(*entry);
    return true;
}

} // namespace

BitmapContext::BitmapContext(CairoSurfaceHandle surface, int width, int height)
    : m_surface(std::move(surface))
    , m_context(CairoContextHandle{cairo_create(m_surface.get())})
    , m_width(width)
    , m_height(height) {
    // Cairo's device space is y-down; flipping it once gives the y-up user space.
    cairo_matrix_t flip;
    cairo_matrix_init(&flip, 1, 0, 0, -1, 0, height);
    cairo_set_matrix(m_context.cairo(), &flip);
}

std::optional<BitmapContext> BitmapContext::create(int width, int height, int bitsPerComponent) {
    if (width < 1 || height < 1 || width > maximumSide || height > maximumSide || bitsPerComponent != 8)
        return std::nullopt;
    CairoSurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return BitmapContext(std::move(surface), width, height);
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
    cairo_t* cr = m_context.cairo();
    // Row 0 of the bitmap goes to the top of the rectangle: y grows upwards here.
    cairo_translate(cr, rect.origin.x, rect.origin.y + rect.size.height);
    cairo_scale(cr, rect.size.width / pixelWidth, -rect.size.height / pixelHeight);
    // A quarter turn or flip of whole pixels copies pixels: no filtering is
    // needed, and pixman then takes its fast rotation paths.
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const bool exact = snapToPixels(matrix);
    if (exact)
        cairo_set_matrix(cr, &matrix);
    cairo_rectangle(cr, 0, 0, pixelWidth, pixelHeight);
    cairo_set_source_surface(cr, image.bitmap(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), exact ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_fill(cr);
}

std::optional<Image> BitmapContext::makeImage() const {
    cairo_surface_flush(m_surface.get());
    CairoSurfaceHandle copy{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height)};
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    CairoContextHandle context{cairo_create(copy.get())};
    cairo_set_source_surface(context.get(), m_surface.get(), 0, 0);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    return Image::fromSurface(copy.get(), 1);
}

} // namespace graphics
