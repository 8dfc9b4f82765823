#pragma once

#include "platform/graphics/cairo/CairoHandles.h"

namespace graphics {

// One set of text rendering settings for every Pango context of the library:
// no hinting of metrics or outlines and no rounding of glyph positions, so a
// text measures the same at every scale and in every context.
namespace TextSettings {

// A context for measuring, on this thread's Cairo font map.
PangoContextHandle makeMeasuringContext();

// Applies the settings to a context (one made for a Cairo context included).
void apply(PangoContext* context);

} // namespace TextSettings

} // namespace graphics
