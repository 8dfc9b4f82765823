/*
 * Turns a Font into a Pango font description, lists installed family names through Pango's default
 * Cairo font map, and loads a font to read its ascent and descent. metricsOf measures on a fresh
 * context from TextSettings::makeMeasuringContext, the same kind of context the text layouts use.
 */
#include "platform/graphics/cairo/FontDescriptions.h"

#include "platform/graphics/cairo/TextSettings.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace graphics::cairo {

namespace {

// Every FontWeight case returns; the final return covers values outside the enumeration.
PangoWeight pangoWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::ultraLight:
        return PANGO_WEIGHT_ULTRALIGHT;
    case FontWeight::thin:
        return PANGO_WEIGHT_THIN;
    case FontWeight::light:
        return PANGO_WEIGHT_LIGHT;
    case FontWeight::regular:
        return PANGO_WEIGHT_NORMAL;
    case FontWeight::medium:
        return PANGO_WEIGHT_MEDIUM;
    case FontWeight::semibold:
        return PANGO_WEIGHT_SEMIBOLD;
    case FontWeight::bold:
        return PANGO_WEIGHT_BOLD;
    case FontWeight::heavy:
        return PANGO_WEIGHT_ULTRABOLD;
    case FontWeight::black:
        return PANGO_WEIGHT_HEAVY;
    }
    return PANGO_WEIGHT_NORMAL;
}

} // namespace

PangoFontDescriptionHandle describe(const Font& font) {
    PangoFontDescriptionHandle description{pango_font_description_new()};
    pango_font_description_set_family(description.get(), font.familyName().c_str());
    pango_font_description_set_weight(description.get(), pangoWeight(font.weight()));
    // Pango refuses negative sizes; nonsense sizes become 0 rather than a failure.
    double size = std::isfinite(font.pointSize()) ? std::clamp(font.pointSize(), 0.0, 4096.0) : 0.0;
    // The size is absolute, in Pango units: a 12-point font gives 12 × 1024 = 12288.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    return description;
}

// The transparent comparator lets callers look names up by string_view without building a string.
std::set<std::string, std::less<>> installedFamilies() {
    std::set<std::string, std::less<>> names;
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
    // Frees only the array Pango returned; the families in it belong to the font map.
    const foundation::Handle<PangoFontFamily*, g_free> list{families};
    for (PangoFontFamily* family : std::span(list.get(), static_cast<std::size_t>(count)))
        names.emplace(pango_font_family_get_name(family));
    return names;
}

backend::FontMetrics metricsOf(const Font& font) {
    PangoContextHandle context = TextSettings::makeMeasuringContext();
    PangoFontDescriptionHandle description = describe(font);
    PangoFontHandle loaded{pango_context_load_font(context.get(), description.get())};
    // A font that cannot be loaded gives default-constructed metrics.
    if (!loaded)
        return {};
    // A null language asks for the metrics of Pango's default language; ascent and descent are
    // then converted from Pango units back to points.
    PangoFontMetricsHandle metrics{pango_font_get_metrics(loaded.get(), nullptr)};
    return {static_cast<double>(pango_font_metrics_get_ascent(metrics.get())) / PANGO_SCALE,
            static_cast<double>(pango_font_metrics_get_descent(metrics.get())) / PANGO_SCALE};
}

} // namespace graphics::cairo
