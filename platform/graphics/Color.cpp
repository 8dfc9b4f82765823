/*
 * Each named colour is built as a fresh constant value; nothing is shared or cached. Fixed colours
 * come from grey levels or unit components. System and semantic colours come from 0–255 sRGB
 * values through a local helper. Several semantic colours return another named colour, so they
 * compare equal to it.
 */
#include "platform/graphics/Color.h"

namespace graphics {

namespace {

// Divides each channel by 255 so callers can write byte values: 122 becomes about 0.478. Alpha is
// passed through already on the 0...1 scale. Nothing is clamped, so 300 would give about 1.18.
constexpr Color rgb(int red, int green, int blue, double alpha = 1) {
    return {red / 255.0, green / 255.0, blue / 255.0, alpha};
}

} // namespace

// Alpha 0 with black components, equal to a default-constructed Color.
Color Color::clear() {
    return fromWhite(0, 0);
}
Color Color::black() {
    return fromWhite(0);
}
Color Color::white() {
    return fromWhite(1);
}
// Thirds keep the three greys evenly spaced: 1/3, 0.5 and 2/3.
Color Color::darkGray() {
    return fromWhite(1.0 / 3);
}
Color Color::gray() {
    return fromWhite(0.5);
}
Color Color::lightGray() {
    return fromWhite(2.0 / 3);
}
// The braces call the four-argument constructor, so alpha takes its default of 1 and the colour is
// opaque.
Color Color::red() {
    return {1, 0, 0};
}
Color Color::green() {
    return {0, 1, 0};
}
Color Color::blue() {
    return {0, 0, 1};
}
Color Color::cyan() {
    return {0, 1, 1};
}
Color Color::yellow() {
    return {1, 1, 0};
}
Color Color::magenta() {
    return {1, 0, 1};
}
Color Color::orange() {
    return {1, 0.5, 0};
}
Color Color::purple() {
    return {0.5, 0, 0.5};
}
Color Color::brown() {
    return {0.6, 0.4, 0.2};
}

Color Color::systemRed() {
    return rgb(255, 59, 48);
}
Color Color::systemOrange() {
    return rgb(255, 149, 0);
}
Color Color::systemYellow() {
    return rgb(255, 204, 0);
}
Color Color::systemGreen() {
    return rgb(52, 199, 89);
}
Color Color::systemMint() {
    return rgb(0, 199, 190);
}
Color Color::systemTeal() {
    return rgb(48, 176, 199);
}
Color Color::systemCyan() {
    return rgb(50, 173, 230);
}
Color Color::systemBlue() {
    return rgb(0, 122, 255);
}
Color Color::systemIndigo() {
    return rgb(88, 86, 214);
}
Color Color::systemPurple() {
    return rgb(175, 82, 222);
}
Color Color::systemPink() {
    return rgb(255, 45, 85);
}
Color Color::systemBrown() {
    return rgb(162, 132, 94);
}
Color Color::systemGray() {
    return rgb(142, 142, 147);
}
Color Color::systemGray2() {
    return rgb(174, 174, 178);
}
Color Color::systemGray3() {
    return rgb(199, 199, 204);
}
Color Color::systemGray4() {
    return rgb(209, 209, 214);
}
Color Color::systemGray5() {
    return rgb(229, 229, 234);
}
Color Color::systemGray6() {
    return rgb(242, 242, 247);
}

// Returns black() itself, so label() == black() holds.
Color Color::label() {
    return black();
}
Color Color::secondaryLabel() {
    return rgb(60, 60, 67, 0.6);
}
Color Color::tertiaryLabel() {
    return rgb(60, 60, 67, 0.3);
}
Color Color::quaternaryLabel() {
    return rgb(60, 60, 67, 0.18);
}
// Same components as tertiaryLabel(), so the two compare equal.
Color Color::placeholderText() {
    return rgb(60, 60, 67, 0.3);
}
Color Color::link() {
    return systemBlue();
}
Color Color::separator() {
    return rgb(60, 60, 67, 0.29);
}
Color Color::opaqueSeparator() {
    return rgb(198, 198, 200);
}
Color Color::systemBackground() {
    return white();
}
Color Color::secondarySystemBackground() {
    return systemGray6();
}
Color Color::tertiarySystemBackground() {
    return white();
}
Color Color::systemGroupedBackground() {
    return systemGray6();
}
Color Color::secondarySystemGroupedBackground() {
    return white();
}
// The four fills share nearly one grey-blue, with alpha falling 0.2, 0.16, 0.12, 0.08.
Color Color::systemFill() {
    return rgb(120, 120, 128, 0.2);
}
Color Color::secondarySystemFill() {
    return rgb(120, 120, 128, 0.16);
}
Color Color::tertiarySystemFill() {
    return rgb(118, 118, 128, 0.12);
}
Color Color::quaternarySystemFill() {
    return rgb(116, 116, 128, 0.08);
}
// White at 0.6 opacity.
Color Color::lightText() {
    return fromWhite(1, 0.6);
}
Color Color::darkText() {
    return black();
}

} // namespace graphics
