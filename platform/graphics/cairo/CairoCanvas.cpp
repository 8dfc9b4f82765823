/*
 * Puts the front's canvas calls onto one Cairo context: each drawing call loads a path and a
 * source into it and runs one Cairo operation. Source, path, fill rule, blend mode and line
 * settings stay on the context after a call, so later calls see them until they set their own or
 * restore() undoes them. The canvas either shares a context it is given or owns a PixelBuffer the
 * context draws into; only the latter can hand pixels out without copying.
 */
#include "platform/graphics/cairo/CairoCanvas.h"

#include "platform/graphics/cairo/CairoConversions.h"
#include "platform/graphics/cairo/CairoGroup.h"
#include "platform/graphics/cairo/CairoRecording.h"
#include "platform/graphics/cairo/PixelSurface.h"

#include <algorithm>

namespace graphics::cairo {

namespace {

cairo_pattern_t* patternOf(const backend::Group& group) {
    return static_cast<const CairoGroup&>(group).pattern();
}

} // namespace

CairoCanvas::CairoCanvas(CairoContextHandle context)
    : m_context(std::move(context)) {}

CairoCanvas::CairoCanvas(cairo_t* context)
    : m_context(CairoContextHandle::retain(context)) {}

CairoCanvas::CairoCanvas(PixelBuffer pixels)
    : m_pixels(std::move(pixels)) {
    // The context draws into the buffer in place: the two layouts are the same.
    CairoSurfaceHandle surface{
        cairo_image_surface_create_for_data(m_pixels->bytes().data(), CAIRO_FORMAT_ARGB32, m_pixels->width(),
                                            m_pixels->height(), static_cast<int>(m_pixels->stride()))};
    // cairo_create takes its own reference to the surface, so the local handle may drop it when
    // the constructor ends; a failed surface leaves the context with an error status.
    m_context.reset(cairo_create(surface.get()));
}

void CairoCanvas::save() {
    cairo_save(context());
}

void CairoCanvas::restore() {
    cairo_restore(context());
}

void CairoCanvas::translate(double tx, double ty) {
    cairo_translate(context(), tx, ty);
}

void CairoCanvas::scale(double sx, double sy) {
    cairo_scale(context(), sx, sy);
}

void CairoCanvas::rotate(double angle) {
    cairo_rotate(context(), angle);
}

void CairoCanvas::concatenate(const AffineTransform& transform) {
    cairo_matrix_t matrix = toCairo(transform);
    cairo_transform(context(), &matrix);
}

void CairoCanvas::setTransform(const AffineTransform& transform) {
    if (transform.isIdentity()) {
        cairo_identity_matrix(context());
        return;
    }
    cairo_matrix_t matrix = toCairo(transform);
    cairo_set_matrix(context(), &matrix);
}

AffineTransform CairoCanvas::transform() const {
    cairo_matrix_t matrix;
    cairo_get_matrix(context(), &matrix);
    return fromCairo(matrix);
}

// Cairo reports corners, e.g. (10, 20) and (110, 70) become {10, 20, 100, 50}.
Rect CairoCanvas::clipExtents() const {
    double x1, y1, x2, y2;
    cairo_clip_extents(context(), &x1, &y1, &x2, &y2);
    return {x1, y1, x2 - x1, y2 - y1};
}

// The operator stays on the context for every later fill, stroke and paint until restore();
// clear() sets its own.
void CairoCanvas::setBlendMode(BlendMode mode) {
    cairo_set_operator(context(), toCairo(mode));
}

void CairoCanvas::clip(const Path& path, FillRule rule) {
    setPath(context(), path);
    cairo_set_fill_rule(context(), toCairo(rule));
    cairo_clip(context());
}

void CairoCanvas::fill(const Path& path, const Color& color, FillRule rule) {
    setPath(context(), path);
    setSource(context(), color);
    cairo_set_fill_rule(context(), toCairo(rule));
    cairo_fill(context());
}

void CairoCanvas::stroke(const Path& path, const Color& color, const StrokeStyle& style) {
    cairo_t* cr = context();
    setPath(cr, path);
    setSource(cr, color);
    cairo_set_line_width(cr, style.lineWidth);
    cairo_set_line_cap(cr, toCairo(style.lineCap));
    cairo_set_line_join(cr, toCairo(style.lineJoin));
    cairo_set_miter_limit(cr, style.miterLimit);
    // Every style field is set on each call because the context keeps the last one; an empty dash
    // pattern turns dashing off.
    cairo_set_dash(cr, style.dashPattern.data(), static_cast<int>(style.dashPattern.size()), style.dashPhase);
    cairo_stroke(cr);
}

// save/restore keeps CLEAR from reaching later drawing; no fill rule is set, so the one last set
// on this context by fill, clip or fillWithGroup applies.
void CairoCanvas::clear(const Path& path) {
    cairo_save(context());
    cairo_set_operator(context(), CAIRO_OPERATOR_CLEAR);
    setPath(context(), path);
    cairo_fill(context());
    cairo_restore(context());
}

void CairoCanvas::paint(const Color& color) {
    setSource(context(), color);
    cairo_paint(context());
}

void CairoCanvas::paintLinearGradient(const LinearGradient& gradient, Point start, Point end, bool extend) {
    CairoPatternHandle pattern{cairo_pattern_create_linear(start.x, start.y, end.x, end.y)};
    for (const LinearGradient::Stop& stop : gradient.stops()) {
        auto c = stop.color.components();
        // Locations are clamped into [0, 1]: a stop at 1.3 is placed at 1.0.
        cairo_pattern_add_color_stop_rgba(pattern.get(), std::clamp(stop.location, 0.0, 1.0), c.red, c.green,
                                          c.blue, c.alpha);
    }
    // PAD continues the end colours past the line; NONE leaves it transparent there.
    cairo_pattern_set_extend(pattern.get(), extend ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_set_source(context(), pattern.get());
    cairo_paint(context());
}

void CairoCanvas::pushGroup() {
    cairo_push_group(context());
}

// A pop without a matching push puts the context in an error state rather than failing here.
std::shared_ptr<backend::Group> CairoCanvas::popGroup() {
    return std::make_shared<CairoGroup>(CairoPatternHandle{cairo_pop_group(context())});
}

void CairoCanvas::paintGroup(const backend::Group& group, double alpha) {
    cairo_set_source(context(), patternOf(group));
    cairo_paint_with_alpha(context(), alpha);
}

void CairoCanvas::maskGroup(const backend::Group& source, const backend::Group& mask) {
    cairo_set_source(context(), patternOf(source));
    cairo_mask(context(), patternOf(mask));
}

void CairoCanvas::fillWithGroup(const Path& path, const backend::Group& group, FillRule rule) {
    cairo_set_source(context(), patternOf(group));
    setPath(context(), path);
    cairo_set_fill_rule(context(), toCairo(rule));
    cairo_fill(context());
}

void CairoCanvas::drawPixels(std::shared_ptr<const PixelBuffer> pixels, backend::Filter filter) {
    if (pixels->width() == 0 || pixels->height() == 0)
        return;
    cairo_t* cr = context();
    // The size is read before the shared pointer is moved into surfaceOver, after which pixels is
    // null.
    const int width = pixels->width(), height = pixels->height();
    CairoSurfaceHandle surface = surfaceOver(std::move(pixels));
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    // PAD repeats the edge pixels outwards, so filtering at the rectangle's border blends with
    // them rather than with transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             filter == backend::Filter::nearest ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_fill(cr);
}

void CairoCanvas::maskColor(const Color& color, const AlphaMask& mask, Point origin) {
    // An empty mask draws nothing and returns before any surface is made.
    if (mask.width == 0 || mask.height == 0)
        return;
    CairoSurfaceHandle surface = surfaceOver(mask);
    setSource(context(), color);
    cairo_mask_surface(context(), surface.get(), origin.x, origin.y);
    // The mask's bytes belong to the caller: nothing may read them later.
    cairo_surface_finish(surface.get());
}

void CairoCanvas::maskColor(const Color& color, std::shared_ptr<const PixelBuffer> mask, Point origin) {
    if (mask->width() == 0 || mask->height() == 0)
        return;
    CairoSurfaceHandle surface = surfaceOver(std::move(mask));
    setSource(context(), color);
    // Unlike the AlphaMask overload, the surface is not finished: the mask is passed on in shared
    // ownership rather than borrowed.
    cairo_mask_surface(context(), surface.get(), origin.x, origin.y);
}

void CairoCanvas::paintRecording(const backend::Recording& recording) {
    cairo_t* cr = context();
    // save/restore keeps the recording's surface from remaining the source after the call; it is
    // painted with its origin at the user-space origin.
    cairo_save(cr);
    cairo_set_source_surface(cr, static_cast<const CairoRecording&>(recording).surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

PixelBuffer CairoCanvas::pixels() const {
    if (auto copied = copyPixels(cairo_get_target(context())))
        return std::move(*copied);
    return *PixelBuffer::create(0, 0);
}

const PixelBuffer* CairoCanvas::drawnPixels() {
    if (!m_pixels)
        return nullptr;
    // Flushing makes Cairo finish its writes into the bitmap before the caller reads it.
    cairo_surface_flush(cairo_get_target(context()));
    return &*m_pixels;
}

PixelBuffer CairoCanvas::takePixels() {
    cairo_surface_flush(cairo_get_target(context()));
    // Flushing first makes the moved bytes hold all drawing; a canvas over a borrowed target has
    // no buffer and gives a copy instead.
    PixelBuffer taken = m_pixels ? std::move(*m_pixels) : pixels();
    m_pixels.reset();
    // The old surface points into the buffer that leaves: drawing from now on
    // goes into an empty surface, never into the pixels of the image made of them.
    CairoSurfaceHandle empty{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0)};
    // The new context starts fresh, so transform, clip and every other state set so far are gone.
    m_context.reset(cairo_create(empty.get()));
    return taken;
}

} // namespace graphics::cairo
