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
    struct Components {
        double red = 0;
        double green = 0;
        double blue = 0;
        double alpha = 0;

        friend constexpr bool operator==(const Components&, const Components&) = default;
    };

    // Transparent black.
    constexpr Color() = default;
    constexpr Color(double red, double green, double blue, double alpha = 1)
        : m_components{red, green, blue, alpha} {}
    // A grey: every colour component equals `white`.
    static constexpr Color fromWhite(double white, double alpha = 1) { return {white, white, white, alpha}; }

    constexpr Components components() const { return m_components; }
    constexpr double alpha() const { return m_components.alpha; }
    constexpr Color withAlphaComponent(double alpha) const {
        return {m_components.red, m_components.green, m_components.blue, alpha};
    }

    // Fixed colours.
    static Color clear();
    static Color black();
    static Color white();
    static Color darkGray();
    static Color gray();
    static Color lightGray();
    static Color red();
    static Color green();
    static Color blue();
    static Color cyan();
    static Color yellow();
    static Color magenta();
    static Color orange();
    static Color purple();
    static Color brown();

    // System colours.
    static Color systemRed();
    static Color systemOrange();
    static Color systemYellow();
    static Color systemGreen();
    static Color systemMint();
    static Color systemTeal();
    static Color systemCyan();
    static Color systemBlue();
    static Color systemIndigo();
    static Color systemPurple();
    static Color systemPink();
    static Color systemBrown();
    static Color systemGray();
    static Color systemGray2();
    static Color systemGray3();
    static Color systemGray4();
    static Color systemGray5();
    static Color systemGray6();

    // Semantic colours.
    static Color label();
    static Color secondaryLabel();
    static Color tertiaryLabel();
    static Color quaternaryLabel();
    static Color placeholderText();
    static Color link();
    static Color separator();
    static Color opaqueSeparator();
    static Color systemBackground();
    static Color secondarySystemBackground();
    static Color tertiarySystemBackground();
    static Color systemGroupedBackground();
    static Color secondarySystemGroupedBackground();
    static Color systemFill();
    static Color secondarySystemFill();
    static Color tertiarySystemFill();
    static Color quaternarySystemFill();
    static Color lightText();
    static Color darkText();

    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    Components m_components;
};

} // namespace graphics
