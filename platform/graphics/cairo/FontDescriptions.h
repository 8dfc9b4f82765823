#pragma once

#include "platform/graphics/Font.h"
#include "platform/graphics/backend/DrawingBackend.h"
#include "platform/graphics/cairo/CairoHandles.h"

#include <set>
#include <string>

namespace graphics::cairo {

// The Pango description of a font: its family, weight and absolute size.
PangoFontDescriptionHandle describe(const Font& font);

// The families of this thread's Cairo font map.
std::set<std::string, std::less<>> installedFamilies();

backend::FontMetrics metricsOf(const Font& font);

} // namespace graphics::cairo
