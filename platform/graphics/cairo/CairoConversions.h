/*
 * Declares the conversions that CairoConversions.cpp defines, used by both the canvas and the
 * backend.
 */
#pragma once

#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/BlendMode.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Path.h"
#include "platform/graphics/StrokeStyle.h"

#include <cairo.h>

namespace graphics::cairo {

cairo_operator_t toCairo(BlendMode mode);
cairo_matrix_t toCairo(const AffineTransform& transform);
AffineTransform fromCairo(const cairo_matrix_t& matrix);
cairo_fill_rule_t toCairo(FillRule rule);
cairo_line_cap_t toCairo(LineCap cap);
cairo_line_join_t toCairo(LineJoin join);

// Sets a solid colour as the source, which stays until another source replaces it or restore()
// does.
void setSource(cairo_t* context, const Color& color);
// Replaces the current path of the context with the path.
void setPath(cairo_t* context, const Path& path);

} // namespace graphics::cairo
