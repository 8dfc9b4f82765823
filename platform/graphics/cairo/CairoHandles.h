#pragma once

#include "platform/foundation/GLibHandles.h"
#include "platform/foundation/Handle.h"

#include <cairo.h>
#include <pango/pangocairo.h>

namespace graphics {

// Owners of Cairo's and Pango's C objects.
//
//   CairoSurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4)};
//   CairoContextHandle cr{cairo_create(surface.get())};
using CairoContextHandle = foundation::Handle<cairo_t, cairo_destroy, cairo_reference>;
using CairoSurfaceHandle =
    foundation::Handle<cairo_surface_t, cairo_surface_destroy, cairo_surface_reference>;
using CairoPatternHandle =
    foundation::Handle<cairo_pattern_t, cairo_pattern_destroy, cairo_pattern_reference>;
using CairoFontOptionsHandle = foundation::Handle<cairo_font_options_t, cairo_font_options_destroy>;
using PangoContextHandle = foundation::GObjectHandle<PangoContext>;
using PangoLayoutHandle = foundation::GObjectHandle<PangoLayout>;
using PangoLayoutIterHandle = foundation::Handle<PangoLayoutIter, pango_layout_iter_free>;
using PangoFontHandle = foundation::GObjectHandle<PangoFont>;
using PangoFontMetricsHandle =
    foundation::Handle<PangoFontMetrics, pango_font_metrics_unref, pango_font_metrics_ref>;
using PangoFontDescriptionHandle = foundation::Handle<PangoFontDescription, pango_font_description_free>;
using PangoAttrListHandle = foundation::Handle<PangoAttrList, pango_attr_list_unref, pango_attr_list_ref>;

} // namespace graphics
