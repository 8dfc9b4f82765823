/*
 * Applies each common view setter's value to a view, some through view properties and the rest
 * (corner radius, masking, border, shadow) on the view's layer. Most are a single call.
 * CornerRadius also switches masking, and SketchShadow turns design-tool shadow numbers into the
 * layer's colour, opacity, offset, radius and path.
 */
#include "zeluisetter/ViewSetters.h"

#include "platform/graphics/Path.h"
#include "platform/ui/system/Screen.h"

namespace zelui::setter {

void ContentMode::apply(ui::View& view) const {
    view.setContentMode(value);
}

void CornerRadius::apply(ui::View& view) const {
    view.layer()->setCornerRadius(value);
    // This writes the same layer property as MasksToBounds, so in a chain whichever of the two
    // runs last wins. A radius of 0 or below turns masking off.
    view.layer()->setMasksToBounds(value > 0);
}

void CornerRadius::apply(ui::TextView& view) const {
    // Called with a text view, only the radius changes, so a masksToBounds set earlier on that
    // view stays as it was.
    view.layer()->setCornerRadius(value);
}

void BackgroundColor::apply(ui::View& view) const {
    view.setBackgroundColor(value);
}

void Alpha::apply(ui::View& view) const {
    view.setAlpha(value);
}

void IsHidden::apply(ui::View& view) const {
    view.setHidden(value);
}

void IsAccessibilityElement::apply(ui::View& view) const {
    view.setAccessibilityElement(value);
}

void AccessibilityIdentifier::apply(ui::View& view) const {
    view.setAccessibilityIdentifier(value);
}

void IsUserInteractionEnabled::apply(ui::View& view) const {
    view.setUserInteractionEnabled(value);
}

void ClipsToBounds::apply(ui::View& view) const {
    view.setClipsToBounds(value);
}

void MasksToBounds::apply(ui::View& view) const {
    // Works on the layer, while ClipsToBounds above goes through the view's own property.
    view.layer()->setMasksToBounds(value);
}

void BorderColor::apply(ui::View& view) const {
    view.layer()->setBorderColor(value);
}

void BorderWidth::apply(ui::View& view) const {
    view.layer()->setBorderWidth(value);
}

void IsOpaque::apply(ui::View& view) const {
    view.setOpaque(value);
}

void SketchShadow::apply(ui::View& view) const {
    auto& layer = *view.layer();
    layer.setShadowColor(color);
    layer.setShadowOpacity(alpha);
    layer.setShadowOffset({x, y});
    // The blur is divided by the main screen's scale. Example: blur 6 on a 3× screen gives a
    // shadow radius of 2.
    layer.setShadowRadius(blur / ui::Screen::main().scale());
    // A spread of 0 clears any earlier path, so the layer falls back to its own shape. Otherwise
    // the bounds grow on every side: 100×40 with spread 4 becomes 108×48.
    if (spread == 0) {
        layer.setShadowPath(std::nullopt);
        return;
    }
    // Taken from the bounds now: the path does not follow later size changes.
    layer.setShadowPath(graphics::Path::rect(layer.bounds().insetBy(-spread, -spread)));
}

} // namespace zelui::setter
