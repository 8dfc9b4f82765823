#pragma once

#include "platform/foundation/Export.h"

#include <optional>
#include <string>

namespace graphics {

// How heavy the strokes are.
enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

// The family style of the system font.
enum class FontDesign { standard, rounded, serif, monospaced };

// A font: a family, a size in points and a weight. Sizes are absolute (a 15
// point font is 15 user-space units tall whatever the drawing scale). The
// system font is Inter (DejaVu Sans when Inter is missing). Sizes outside 0...4096
// points (or not finite) are drawn and measured at the nearest of those bounds (0
// for NaN).
//
//   Font title = Font::systemFont(15, FontWeight::semibold);
//   Font status = Font::systemFont(14).withDesign(FontDesign::rounded).value_or(Font::systemFont(14));
//   double baselineOffset = (imageHeight - 14) * 0.5 - status.descender() * 0.5;
class PLATFORM_API Font {
public:
    // The system font at `size` points and `weight`.
    static Font systemFont(double size, FontWeight weight = FontWeight::regular);
    // The bold system font at `size` points.
    static Font boldSystemFont(double size);
    // A font of an installed family, or none when no family of that name is installed.
    static std::optional<Font> named(const std::string& family, double size);

    // The same size and weight in another design of the system font, or none when
    // no family of that design is installed.
    std::optional<Font> withDesign(FontDesign design) const;
    // The same font at another size.
    Font withSize(double size) const;
    // The same font at another weight.
    Font withWeight(FontWeight weight) const;

    // The family name.
    const std::string& familyName() const { return m_family; }
    // The size, in points.
    double pointSize() const { return m_size; }
    // The weight.
    FontWeight weight() const { return m_weight; }
    // The design.
    FontDesign design() const { return m_design; }

    // The metrics come from the drawing backend (0 without it).
    // Distance from the baseline to the top of the tallest glyphs (positive).
    double ascender() const;
    // Distance from the baseline to the bottom of the lowest glyphs (negative).
    double descender() const;
    // The height of one line of text in this font: ascender - descender.
    double lineHeight() const;

    // Same family, size, weight and design.
    friend bool operator==(const Font&, const Font&) = default;

private:
    Font(std::string family, double size, FontWeight weight, FontDesign design);

    std::string m_family;
    double m_size = 0;
    FontWeight m_weight = FontWeight::regular;
    FontDesign m_design = FontDesign::standard;
};

} // namespace graphics
