#pragma once

#include "platform/foundation/Export.h"

namespace graphics {

// An sRGB colour with straight (not premultiplied) alpha, each component 0...1.
// The system colours are those of the light appearance.
//
//   Color badge = Color::white().withAlphaComponent(0.2);
//   auto [red, green, blue, alpha] = Color::systemBlue().components();
class PLATFORM_API Color {
public:
    // The four components, each 0...1.
    struct Components {
        // Red.
        double red = 0;
        // Green.
        double green = 0;
        // Blue.
        double blue = 0;
        // Opacity: 0 transparent, 1 opaque.
        double alpha = 0;

        // Every component equal.
        friend constexpr bool operator==(const Components&, const Components&) = default;
    };

    // Transparent black.
    constexpr Color() = default;
    // A colour of these components, taken as they are.
    constexpr Color(double red, double green, double blue, double alpha = 1)
        : m_components{red, green, blue, alpha} {}
    // A grey: every colour component equals `white`.
    static constexpr Color fromWhite(double white, double alpha = 1) { return {white, white, white, alpha}; }

    // The components, straight alpha.
    constexpr Components components() const { return m_components; }
    // The opacity.
    constexpr double alpha() const { return m_components.alpha; }
    // The same colour at another opacity.
    constexpr Color withAlphaComponent(double alpha) const {
        return {m_components.red, m_components.green, m_components.blue, alpha};
    }

    // Fixed colours.

    // Fully transparent.
    static Color clear();
    // Black, opaque.
    static Color black();
    // White, opaque.
    static Color white();
    // Grey 1/3.
    static Color darkGray();
    // Grey 0.5.
    static Color gray();
    // Grey 2/3.
    static Color lightGray();
    // Components 1, 0, 0.
    static Color red();
    // Components 0, 1, 0.
    static Color green();
    // Components 0, 0, 1.
    static Color blue();
    // Components 0, 1, 1.
    static Color cyan();
    // Components 1, 1, 0.
    static Color yellow();
    // Components 1, 0, 1.
    static Color magenta();
    // Components 1, 0.5, 0.
    static Color orange();
    // Components 0.5, 0, 0.5.
    static Color purple();
    // Components 0.6, 0.4, 0.2.
    static Color brown();

    // System colours.

    // sRGB 255, 59, 48 (of 255).
    static Color systemRed();
    // sRGB 255, 149, 0 (of 255).
    static Color systemOrange();
    // sRGB 255, 204, 0 (of 255).
    static Color systemYellow();
    // sRGB 52, 199, 89 (of 255).
    static Color systemGreen();
    // sRGB 0, 199, 190 (of 255).
    static Color systemMint();
    // sRGB 48, 176, 199 (of 255).
    static Color systemTeal();
    // sRGB 50, 173, 230 (of 255).
    static Color systemCyan();
    // sRGB 0, 122, 255 (of 255).
    static Color systemBlue();
    // sRGB 88, 86, 214 (of 255).
    static Color systemIndigo();
    // sRGB 175, 82, 222 (of 255).
    static Color systemPurple();
    // sRGB 255, 45, 85 (of 255).
    static Color systemPink();
    // sRGB 162, 132, 94 (of 255).
    static Color systemBrown();
    // sRGB 142, 142, 147 (of 255).
    static Color systemGray();
    // sRGB 174, 174, 178 (of 255).
    static Color systemGray2();
    // sRGB 199, 199, 204 (of 255).
    static Color systemGray3();
    // sRGB 209, 209, 214 (of 255).
    static Color systemGray4();
    // sRGB 229, 229, 234 (of 255).
    static Color systemGray5();
    // sRGB 242, 242, 247 (of 255).
    static Color systemGray6();

    // Semantic colours.

    // The same as black().
    static Color label();
    // sRGB 60, 60, 67 (of 255) at 60 % opacity.
    static Color secondaryLabel();
    // sRGB 60, 60, 67 (of 255) at 30 % opacity.
    static Color tertiaryLabel();
    // sRGB 60, 60, 67 (of 255) at 18 % opacity.
    static Color quaternaryLabel();
    // sRGB 60, 60, 67 (of 255) at 30 % opacity.
    static Color placeholderText();
    // The same as systemBlue().
    static Color link();
    // sRGB 60, 60, 67 (of 255) at 29 % opacity.
    static Color separator();
    // sRGB 198, 198, 200 (of 255).
    static Color opaqueSeparator();
    // The same as white().
    static Color systemBackground();
    // The same as systemGray6().
    static Color secondarySystemBackground();
    // The same as white().
    static Color tertiarySystemBackground();
    // The same as systemGray6().
    static Color systemGroupedBackground();
    // The same as white().
    static Color secondarySystemGroupedBackground();
    // sRGB 120, 120, 128 (of 255) at 20 % opacity.
    static Color systemFill();
    // sRGB 120, 120, 128 (of 255) at 16 % opacity.
    static Color secondarySystemFill();
    // sRGB 118, 118, 128 (of 255) at 12 % opacity.
    static Color tertiarySystemFill();
    // sRGB 116, 116, 128 (of 255) at 8 % opacity.
    static Color quaternarySystemFill();
    // Grey 1 at alpha 0.6.
    static Color lightText();
    // The same as black().
    static Color darkText();

    // Every component equal.
    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    Components m_components;
};

} // namespace graphics
