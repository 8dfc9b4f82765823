#include "platform/graphics/Font.h"

#include "platform/graphics/TextSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <span>
#include <string_view>

namespace graphics {

namespace {

// Pango falls back to DejaVu Sans silently; naming it keeps the fallback
// explicit when Inter is not installed.
constexpr std::string_view systemFamily = "Inter, DejaVu Sans";

// Families looked for, in order of preference, for each design.
constexpr std::array<std::string_view, 6> roundedFamilies = {"SF Pro Rounded",    "Nunito",    "Varela Round",
                                                             "M PLUS Rounded 1c", "Quicksand", "Comfortaa"};
constexpr std::array<std::string_view, 3> serifFamilies = {"New York", "DejaVu Serif", "Noto Serif"};
constexpr std::array<std::string_view, 3> monospacedFamilies = {"SF Mono", "Inter Mono", "DejaVu Sans Mono"};

const std::set<std::string, std::less<>>& installedFamilies() {
    static const std::set<std::string, std::less<>> families = [] {
        std::set<std::string, std::less<>> names;
        PangoFontFamily** list = nullptr;
        int count = 0;
        pango_font_map_list_families(pango_cairo_font_map_get_default(), &list, &count);
        for (PangoFontFamily* family : std::span(list, static_cast<std::size_t>(count)))
            names.emplace(pango_font_family_get_name(family));
        g_free(list);
        return names;
    }();
    return families;
}

std::optional<std::string> firstInstalled(std::span<const std::string_view> candidates) {
    const auto& installed = installedFamilies();
    auto found =
        std::ranges::find_if(candidates, [&](std::string_view name) { return installed.contains(name); });
    if (found == candidates.end())
        return std::nullopt;
    return std::string(*found);
}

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

struct Metrics {
    double ascent = 0;
    double descent = 0;
};

Metrics metricsOf(const Font& font) {
    PangoContextHandle context = TextSettings::makeMeasuringContext();
    PangoFontDescriptionHandle description = font.makeDescription();
    PangoFontHandle loaded{pango_context_load_font(context.get(), description.get())};
    if (!loaded)
        return {};
    PangoFontMetricsHandle metrics{pango_font_get_metrics(loaded.get(), nullptr)};
    return {static_cast<double>(pango_font_metrics_get_ascent(metrics.get())) / PANGO_SCALE,
            static_cast<double>(pango_font_metrics_get_descent(metrics.get())) / PANGO_SCALE};
}

} // namespace

Font::Font(std::string family, double size, FontWeight weight, FontDesign design)
    : m_family(std::move(family))
    , m_size(size)
    , m_weight(weight)
    , m_design(design) {}

Font Font::systemFont(double size, FontWeight weight) {
    return Font(std::string(systemFamily), size, weight, FontDesign::standard);
}

Font Font::boldSystemFont(double size) {
    return systemFont(size, FontWeight::bold);
}

std::optional<Font> Font::named(const std::string& family, double size) {
    if (!installedFamilies().contains(family))
        return std::nullopt;
    return Font(family, size, FontWeight::regular, FontDesign::standard);
}

std::optional<Font> Font::withDesign(FontDesign design) const {
    std::optional<std::string> family;
    switch (design) {
    case FontDesign::standard:
        family = std::string(systemFamily);
        break;
    case FontDesign::rounded:
        family = firstInstalled(roundedFamilies);
        break;
    case FontDesign::serif:
        family = firstInstalled(serifFamilies);
        break;
    case FontDesign::monospaced:
        family = firstInstalled(monospacedFamilies);
        break;
    }
    if (!family)
        return std::nullopt;
    return Font(std::move(*family), m_size, m_weight, design);
}

Font Font::withSize(double size) const {
    return Font(m_family, size, m_weight, m_design);
}

Font Font::withWeight(FontWeight weight) const {
    return Font(m_family, m_size, weight, m_design);
}

double Font::ascender() const {
    return metricsOf(*this).ascent;
}

double Font::descender() const {
    return -metricsOf(*this).descent;
}

double Font::lineHeight() const {
    Metrics metrics = metricsOf(*this);
    return metrics.ascent + metrics.descent;
}

PangoFontDescriptionHandle Font::makeDescription() const {
    PangoFontDescriptionHandle description{pango_font_description_new()};
    pango_font_description_set_family(description.get(), m_family.c_str());
    pango_font_description_set_weight(description.get(), pangoWeight(m_weight));
    // Pango refuses negative sizes; nonsense sizes become 0 rather than a failure.
    double size = std::isfinite(m_size) ? std::clamp(m_size, 0.0, 4096.0) : 0.0;
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    return description;
}

} // namespace graphics
