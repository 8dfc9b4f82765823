#include "platform/graphics/GraphicsContext.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

void setSource(cairo_t* context, const Color& color) {
    auto c = color.components();
    cairo_set_source_rgba(context, c.red, c.green, c.blue, c.alpha);
}

cairo_line_cap_t toCairo(LineCap cap) {
    switch (cap) {
    case LineCap::butt:
        return CAIRO_LINE_CAP_BUTT;
    case LineCap::round:
        return CAIRO_LINE_CAP_ROUND;
    case LineCap::square:
        return CAIRO_LINE_CAP_SQUARE;
    }
    return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t toCairo(LineJoin join) {
    switch (join) {
    case LineJoin::miter:
        return CAIRO_LINE_JOIN_MITER;
    case LineJoin::round:
        return CAIRO_LINE_JOIN_ROUND;
    case LineJoin::bevel:
        return CAIRO_LINE_JOIN_BEVEL;
    }
    return CAIRO_LINE_JOIN_MITER;
}

cairo_fill_rule_t toCairo(FillRule rule) {
    return rule == FillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

} // namespace

cairo_operator_t toCairo(BlendMode mode) {
    switch (mode) {
    case BlendMode::normal:
        return CAIRO_OPERATOR_OVER;
    case BlendMode::multiply:
        return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::screen:
        return CAIRO_OPERATOR_SCREEN;
    case BlendMode::overlay:
        return CAIRO_OPERATOR_OVERLAY;
    case BlendMode::darken:
        return CAIRO_OPERATOR_DARKEN;
    case BlendMode::lighten:
        return CAIRO_OPERATOR_LIGHTEN;
    case BlendMode::colorDodge:
        return CAIRO_OPERATOR_COLOR_DODGE;
    case BlendMode::colorBurn:
        return CAIRO_OPERATOR_COLOR_BURN;
    case BlendMode::softLight:
        return CAIRO_OPERATOR_SOFT_LIGHT;
    case BlendMode::hardLight:
        return CAIRO_OPERATOR_HARD_LIGHT;
    case BlendMode::difference:
        return CAIRO_OPERATOR_DIFFERENCE;
    case BlendMode::exclusion:
        return CAIRO_OPERATOR_EXCLUSION;
    case BlendMode::hue:
        return CAIRO_OPERATOR_HSL_HUE;
    case BlendMode::saturation:
        return CAIRO_OPERATOR_HSL_SATURATION;
    case BlendMode::color:
        return CAIRO_OPERATOR_HSL_COLOR;
    case BlendMode::luminosity:
        return CAIRO_OPERATOR_HSL_LUMINOSITY;
    case BlendMode::clear:
        return CAIRO_OPERATOR_CLEAR;
    case BlendMode::copy:
        return CAIRO_OPERATOR_SOURCE;
    case BlendMode::sourceIn:
        return CAIRO_OPERATOR_IN;
    case BlendMode::sourceOut:
        return CAIRO_OPERATOR_OUT;
    case BlendMode::sourceAtop:
        return CAIRO_OPERATOR_ATOP;
    case BlendMode::destinationOver:
        return CAIRO_OPERATOR_DEST_OVER;
    case BlendMode::destinationIn:
        return CAIRO_OPERATOR_DEST_IN;
    case BlendMode::destinationOut:
        return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::destinationAtop:
        return CAIRO_OPERATOR_DEST_ATOP;
    case BlendMode::xorMode:
        return CAIRO_OPERATOR_XOR;
    case BlendMode::plusLighter:
        return CAIRO_OPERATOR_ADD;
    }
    return CAIRO_OPERATOR_OVER;
}

cairo_matrix_t toCairo(const AffineTransform& t) {
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return matrix;
}

GraphicsContext::GraphicsContext(cairo_t* context)
    : m_context(cairo_reference(context)) {}

GraphicsContext::GraphicsContext(CairoContextHandle adopted)
    : m_context(std::move(adopted)) {}

void GraphicsContext::saveGState() {
    cairo_save(cairo());
}

void GraphicsContext::restoreGState() {
    cairo_restore(cairo());
}

void GraphicsContext::translateBy(double tx, double ty) {
    cairo_translate(cairo(), tx, ty);
}

void GraphicsContext::scaleBy(double sx, double sy) {
    cairo_scale(cairo(), sx, sy);
}

void GraphicsContext::rotateBy(double angle) {
    cairo_rotate(cairo(), angle);
}

void GraphicsContext::concatenate(const AffineTransform& transform) {
    cairo_matrix_t matrix = toCairo(transform);
    cairo_transform(cairo(), &matrix);
}

AffineTransform GraphicsContext::currentTransform() const {
    cairo_matrix_t m;
    cairo_get_matrix(cairo(), &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void GraphicsContext::setBlendMode(BlendMode mode) {
    cairo_set_operator(cairo(), toCairo(mode));
}

void GraphicsContext::clip(const Path& path, FillRule rule) {
    path.addTo(cairo());
    cairo_set_fill_rule(cairo(), toCairo(rule));
    cairo_clip(cairo());
}

void GraphicsContext::clip(const Rect& rect) {
    clip(Path::rect(rect));
}

void GraphicsContext::fill(const Rect& rect, const Color& color) {
    fill(Path::rect(rect), color);
}

void GraphicsContext::fill(const Path& path, const Color& color, FillRule rule) {
    path.addTo(cairo());
    setSource(cairo(), color);
    cairo_set_fill_rule(cairo(), toCairo(rule));
    cairo_fill(cairo());
}

void GraphicsContext::stroke(const Path& path, const Color& color, const StrokeStyle& style) {
    path.addTo(cairo());
    setSource(cairo(), color);
    cairo_set_line_width(cairo(), style.lineWidth);
    cairo_set_line_cap(cairo(), toCairo(style.lineCap));
    cairo_set_line_join(cairo(), toCairo(style.lineJoin));
    cairo_set_miter_limit(cairo(), style.miterLimit);
    cairo_set_dash(cairo(), style.dashPattern.data(), static_cast<int>(style.dashPattern.size()),
                   style.dashPhase);
    cairo_stroke(cairo());
}

void GraphicsContext::clear(const Rect& rect) {
    StateSaver saved(*this);
    cairo_set_operator(cairo(), CAIRO_OPERATOR_CLEAR);
    Path::rect(rect).addTo(cairo());
    cairo_fill(cairo());
}

void GraphicsContext::drawLinearGradient(const LinearGradient& gradient, Point start, Point end,
                                         bool extendBeforeStart, bool extendAfterEnd) {
    StateSaver saved(*this);
    if (extendBeforeStart == extendAfterEnd) {
        CairoPatternHandle pattern = gradient.makePattern(start, end, extendBeforeStart);
        cairo_set_source(cairo(), pattern.get());
        cairo_paint(cairo());
        return;
    }
    // Extend on one side only: pad the pattern, then clip off the other side with a
    // half-plane through the start or end point, perpendicular to the line.
    double length = std::hypot(end.x - start.x, end.y - start.y);
    if (length == 0)
        return;
    double sign = extendBeforeStart ? 1 : -1;
    Point along{(end.x - start.x) / length * sign, (end.y - start.y) / length * sign};
    Point across{-along.y, along.x};
    Point edge = extendBeforeStart ? end : start;
    // Far enough to cover the clip, small enough for Cairo's fixed-point coordinates.
    double x1, y1, x2, y2;
    cairo_clip_extents(cairo(), &x1, &y1, &x2, &y2);
    double reach = 1;
    for (Point corner : {Point{x1, y1}, Point{x2, y1}, Point{x1, y2}, Point{x2, y2}})
        reach = std::max(reach, 2 * std::hypot(corner.x - edge.x, corner.y - edge.y));
    Path halfPlane;
    halfPlane.move({edge.x + across.x * reach, edge.y + across.y * reach});
    halfPlane.addLine({edge.x - across.x * reach, edge.y - across.y * reach});
    halfPlane.addLine({edge.x - (across.x + along.x) * reach, edge.y - (across.y + along.y) * reach});
    halfPlane.addLine({edge.x + (across.x - along.x) * reach, edge.y + (across.y - along.y) * reach});
    halfPlane.close();
    clip(halfPlane);
    CairoPatternHandle pattern = gradient.makePattern(start, end, true);
    cairo_set_source(cairo(), pattern.get());
    cairo_paint(cairo());
}

void GraphicsContext::beginTransparencyLayer() {
    cairo_push_group(cairo());
}

void GraphicsContext::endTransparencyLayer(double alpha) {
    cairo_pop_group_to_source(cairo());
    cairo_paint_with_alpha(cairo(), alpha);
}

} // namespace graphics
