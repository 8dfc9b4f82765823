#pragma once

#include "platform/graphics/Color.h"
#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"

#include <optional>
#include <string>

namespace zelui {

namespace setter {

// Common setters (every view).
struct ZELUI_API ContentMode {
    ui::ContentMode value;
    void apply(ui::View& view) const;
};
// Radius, then masking on exactly when the radius is positive.
struct ZELUI_API CornerRadius {
    double value;
    void apply(ui::View& view) const;
    // A text view's own: the radius only, masking untouched.
    void apply(ui::TextView& view) const;
};
struct ZELUI_API BackgroundColor {
    std::optional<graphics::Color> value;
    void apply(ui::View& view) const;
};
struct ZELUI_API Alpha {
    double value;
    void apply(ui::View& view) const;
};
struct ZELUI_API IsHidden {
    bool value;
    void apply(ui::View& view) const;
};
struct ZELUI_API IsAccessibilityElement {
    bool value;
    void apply(ui::View& view) const;
};
struct ZELUI_API AccessibilityIdentifier {
    std::optional<std::string> value;
    void apply(ui::View& view) const;
};
struct ZELUI_API IsUserInteractionEnabled {
    bool value;
    void apply(ui::View& view) const;
};

// Setters of the view base class.
struct ZELUI_API ClipsToBounds {
    bool value;
    void apply(ui::View& view) const;
};
struct ZELUI_API MasksToBounds {
    bool value;
    void apply(ui::View& view) const;
};
// A layer-level colour: none leaves the layer without a border colour.
struct ZELUI_API BorderColor {
    std::optional<graphics::Color> value;
    void apply(ui::View& view) const;
};
struct ZELUI_API BorderWidth {
    double value;
    void apply(ui::View& view) const;
};
struct ZELUI_API IsOpaque {
    bool value;
    void apply(ui::View& view) const;
};

// A shadow in a design tool's terms, applied to the view's layer.
struct ZELUI_API SketchShadow {
    graphics::Color color;
    float alpha;
    double x;
    double y;
    double blur;
    double spread;
    void apply(ui::View& view) const;
};

} // namespace setter

inline setter::ContentMode contentMode(ui::ContentMode mode) {
    return {mode};
}
inline setter::CornerRadius cornerRadius(double radius) {
    return {radius};
}
inline setter::BackgroundColor backgroundColor(std::optional<graphics::Color> color) {
    return {color};
}
inline setter::Alpha alpha(double alpha) {
    return {alpha};
}
inline setter::IsHidden isHidden(bool hidden) {
    return {hidden};
}
inline setter::IsAccessibilityElement isAccessibilityElement(bool element) {
    return {element};
}
inline setter::AccessibilityIdentifier accessibilityIdentifier(std::optional<std::string> identifier) {
    return {std::move(identifier)};
}
inline setter::IsUserInteractionEnabled isUserInteractionEnabled(bool enabled) {
    return {enabled};
}
inline setter::ClipsToBounds clipsToBounds(bool clips) {
    return {clips};
}
inline setter::MasksToBounds masksToBounds(bool masks) {
    return {masks};
}
inline setter::BorderColor borderColor(std::optional<graphics::Color> color) {
    return {color};
}
inline setter::BorderWidth borderWidth(double width) {
    return {width};
}
inline setter::IsOpaque isOpaque(bool opaque) {
    return {opaque};
}
// Shadow colour and opacity, offset (x, y), radius blur ÷ the main screen's
// scale, and a path of the bounds grown by spread (none when spread is 0).
inline setter::SketchShadow applySketchShadow(graphics::Color color, float alpha, double x, double y,
                                              double blur, double spread) {
    return {color, alpha, x, y, blur, spread};
}

} // namespace zelui
