#pragma once

#include "platform/graphics/Color.h"
#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"

#include <optional>
#include <string>

namespace zelui {

namespace setter {

// Common setters (every view).

// What zelui::contentMode() makes.
struct ZELUI_API ContentMode {
    // As given to zelui::contentMode().
    ui::ContentMode value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};
// Radius, then masking on exactly when the radius is positive.
struct ZELUI_API CornerRadius {
    // As given to zelui::cornerRadius().
    double value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
    // A text view's own: the radius only, masking untouched.
    void apply(ui::TextView& view) const;
};
// What zelui::backgroundColor() makes.
struct ZELUI_API BackgroundColor {
    // As given to zelui::backgroundColor().
    std::optional<graphics::Color> value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};
// What zelui::alpha() makes.
struct ZELUI_API Alpha {
    // As given to zelui::alpha().
    double value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};
// What zelui::isHidden() makes.
struct ZELUI_API IsHidden {
    // As given to zelui::isHidden().
    bool value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};
// What zelui::isAccessibilityElement() makes.
struct ZELUI_API IsAccessibilityElement {
    // As given to zelui::isAccessibilityElement().
    bool value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};
// What zelui::accessibilityIdentifier() makes.
struct ZELUI_API AccessibilityIdentifier {
    // As given to zelui::accessibilityIdentifier().
    std::optional<std::string> value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};
// What zelui::isUserInteractionEnabled() makes.
struct ZELUI_API IsUserInteractionEnabled {
    // As given to zelui::isUserInteractionEnabled().
    bool value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};

// Setters of the view base class.

// What zelui::clipsToBounds() makes.
struct ZELUI_API ClipsToBounds {
    // As given to zelui::clipsToBounds().
    bool value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};
// What zelui::masksToBounds() makes.
struct ZELUI_API MasksToBounds {
    // As given to zelui::masksToBounds().
    bool value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};
// A layer-level colour: none leaves the layer without a border colour.
struct ZELUI_API BorderColor {
    // As given to zelui::borderColor().
    std::optional<graphics::Color> value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};
// What zelui::borderWidth() makes.
struct ZELUI_API BorderWidth {
    // As given to zelui::borderWidth().
    double value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};
// What zelui::isOpaque() makes.
struct ZELUI_API IsOpaque {
    // As given to zelui::isOpaque().
    bool value;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};

// A shadow in a design tool's terms, applied to the view's layer.
struct ZELUI_API SketchShadow {
    // As given to zelui::applySketchShadow().
    graphics::Color color;
    // As given to zelui::applySketchShadow().
    float alpha;
    // As given to zelui::applySketchShadow().
    double x;
    // As given to zelui::applySketchShadow().
    double y;
    // As given to zelui::applySketchShadow().
    double blur;
    // As given to zelui::applySketchShadow().
    double spread;
    // Sets the value on `view`.
    void apply(ui::View& view) const;
};

} // namespace setter

// How the view's content is placed when the bounds change.
inline setter::ContentMode contentMode(ui::ContentMode mode) {
    return {mode};
}
// Rounds the view's corners and clips to them while the radius is positive
// (a text view only rounds).
inline setter::CornerRadius cornerRadius(double radius) {
    return {radius};
}
// The view's background; none makes it clear.
inline setter::BackgroundColor backgroundColor(std::optional<graphics::Color> color) {
    return {color};
}
// The view's opacity, 0 to 1; its subviews fade with it.
inline setter::Alpha alpha(double alpha) {
    return {alpha};
}
// Hides the view without removing it; a hidden view gets no touches.
inline setter::IsHidden isHidden(bool hidden) {
    return {hidden};
}
// Whether assistive technologies see the view as one element.
inline setter::IsAccessibilityElement isAccessibilityElement(bool element) {
    return {element};
}
// A name tests and tools find the view by; users never see it.
inline setter::AccessibilityIdentifier accessibilityIdentifier(std::optional<std::string> identifier) {
    return {std::move(identifier)};
}
// Whether touches reach the view and its subviews.
inline setter::IsUserInteractionEnabled isUserInteractionEnabled(bool enabled) {
    return {enabled};
}
// Whether subviews are cut at the view's bounds.
inline setter::ClipsToBounds clipsToBounds(bool clips) {
    return {clips};
}
// Whether the layer cuts its sublayers (and contents) at its bounds.
inline setter::MasksToBounds masksToBounds(bool masks) {
    return {masks};
}
// The colour of the layer's border.
inline setter::BorderColor borderColor(std::optional<graphics::Color> color) {
    return {color};
}
// The width of the layer's border, in points.
inline setter::BorderWidth borderWidth(double width) {
    return {width};
}
// A promise that the view fills its bounds, so nothing behind it needs drawing.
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
