/*
 * Builds Font values and resolves each design to an installed family. Family names are checked
 * against the set of families the drawing backend reports, which is fetched once on first use and
 * kept for the program's life. withDesign walks a preference list for each design and takes the
 * first installed entry. Metrics are asked of the backend on every call. Fonts are plain values,
 * and the with… methods copy the fields they do not change.
 */
#include "platform/graphics/Font.h"

#include "platform/graphics/backend/BackendLoader.h"

#include <algorithm>
#include <array>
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
// Searched front to back, so the order of each list sets the preference.
constexpr std::array<std::string_view, 3> serifFamilies = {"New York", "DejaVu Serif", "Noto Serif"};
constexpr std::array<std::string_view, 3> monospacedFamilies = {"SF Mono", "Inter Mono", "DejaVu Sans Mono"};

// A function-local static, built once on first call. If there is no backend at that moment, the
// set stays empty for the rest of the run, so named() and the non-standard designs then fail.
// std::less<> lets string_view names be looked up without building a std::string.
const std::set<std::string, std::less<>>& installedFamilies() {
    static const std::set<std::string, std::less<>> families = [] {
        auto* backend = backend::drawingBackend();
        return backend ? backend->fontFamilies() : std::set<std::string, std::less<>>{};
    }();
    return families;
}

// Returns a copy of the first candidate in the installed set, or none when no candidate is
// installed or the list is empty.
std::optional<std::string> firstInstalled(std::span<const std::string_view> candidates) {
    const auto& installed = installedFamilies();
    auto found =
        std::ranges::find_if(candidates, [&](std::string_view name) { return installed.contains(name); });
    if (found == candidates.end())
        return std::nullopt;
    return std::string(*found);
}

// Falls back to a value-initialized FontMetrics when there is no backend.
backend::FontMetrics metricsOf(const Font& font) {
    auto* backend = backend::drawingBackend();
    return backend ? backend->metrics(font) : backend::FontMetrics{};
}

} // namespace

Font::Font(std::string family, double size, FontWeight weight, FontDesign design)
    : m_family(std::move(family))
    , m_size(size)
    , m_weight(weight)
    , m_design(design) {}

// The family is the comma-separated list held in systemFamily, passed on whole, so familyName()
// returns that list.
Font Font::systemFont(double size, FontWeight weight) {
    return Font(std::string(systemFamily), size, weight, FontDesign::standard);
}

Font Font::boldSystemFont(double size) {
    return systemFont(size, FontWeight::bold);
}

// Exact, case-sensitive lookup. Any installed family gets regular weight and the standard design.
std::optional<Font> Font::named(const std::string& family, double size) {
    if (!installedFamilies().contains(family))
        return std::nullopt;
    return Font(family, size, FontWeight::regular, FontDesign::standard);
}

// The standard design always succeeds; the other designs depend on the installed set. Size and
// weight carry over.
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

// The backend's descent is counted positive downwards, so it is negated: a descent of 3.5 gives
// -3.5.
double Font::descender() const {
    return -metricsOf(*this).descent;
}

// One backend call for both values: an ascent of 11 and a descent of 3 give 14.
double Font::lineHeight() const {
    backend::FontMetrics metrics = metricsOf(*this);
    return metrics.ascent + metrics.descent;
}

} // namespace graphics
