/*
 * Translates the front's enums, transforms, colours and paths into Cairo values and calls; each
 * enum switch ends in a default return that only a value outside the enumerators reaches.
 */
#include "platform/graphics/cairo/CairoConversions.h"

namespace graphics::cairo {

cairo_line_cap_t toCairo(LineCap cap) {
    switch (cap) {
    case LineCap::butt:
        return CAIRO_LINE_CAP_BUTT;
    case LineCap::round:
        return CAIRO_LINE_CAP_ROUND;
    case LineCap::square:
        return CAIRO_LINE_CAP_SQUARE;
    }
    // Reached only for a value outside LineCap's enumerators; joins fall back to miter and blend
    // modes to OVER the same way.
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
    // Any rule other than evenOdd, including an out-of-range value, becomes winding.
    return rule == FillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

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
    // Cairo maps x' = a·x + c·y + tx and y' = b·x + d·y + ty; e.g. (1, 0, 0, 1, 5, 7) moves (0, 0)
    // to (5, 7).
    cairo_matrix_init(&matrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return matrix;
}

AffineTransform fromCairo(const cairo_matrix_t& m) {
    // The inverse of toCairo field for field, so a round trip gives back the same numbers.
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void setSource(cairo_t* context, const Color& color) {
    auto c = color.components();
    cairo_set_source_rgba(context, c.red, c.green, c.blue, c.alpha);
}

void setPath(cairo_t* context, const Path& path) {
    // Cairo turns each point into device space with the transform in force as it is added, so a
    // later transform change does not move this path.
    cairo_new_path(context);
    for (const Path::Element& element : path.elements()) {
        // moveTo and lineTo read one point, curveTo three (two control points, then the end),
        // closeSubpath none.
        const auto& p = element.points;
        switch (element.type) {
        case Path::ElementType::moveTo:
            cairo_move_to(context, p[0].x, p[0].y);
            break;
        case Path::ElementType::lineTo:
            cairo_line_to(context, p[0].x, p[0].y);
            break;
        case Path::ElementType::curveTo:
            cairo_curve_to(context, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case Path::ElementType::closeSubpath:
            cairo_close_path(context);
            break;
        }
    }
}

} // namespace graphics::cairo
