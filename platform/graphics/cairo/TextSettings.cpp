#include "platform/graphics/cairo/TextSettings.h"

namespace graphics::TextSettings {

void apply(PangoContext* context) {
    CairoFontOptionsHandle options{cairo_font_options_create()};
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
}

PangoContextHandle makeMeasuringContext() {
    // The default Cairo font map is per thread, so contexts made here may be used
    // on the calling thread only.
    PangoContextHandle context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
    apply(context.get());
    return context;
}

} // namespace graphics::TextSettings
