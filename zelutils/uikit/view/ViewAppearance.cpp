/*
 * Reads and writes a view's layer appearance (corner radius, border, masked corners and shadow),
 * along with a few view queries and a rounded system font. The setters act directly on the view's
 * layer. Values set here are therefore the same state as those set on the layer itself.
 */
#include "zelutils/uikit/view/ViewAppearance.h"

#include "platform/ui/system/Screen.h"
#include "zelutils/hud/UtilsKeyWindow.h"

namespace zel {

double cornerRadius(const ui::View& view) {
    return view.layer()->cornerRadius();
}

void setCornerRadius(ui::View& view, double radius) {
    view.layer()->setCornerRadius(radius);
    // For example, setCornerRadius(8) turns masking on, and setCornerRadius(0) or any negative
    // radius turns it off again.
    view.layer()->setMasksToBounds(radius > 0);
}

std::optional<graphics::Color> borderColor(const ui::View& view) {
    return view.layer()->borderColor();
}

void setBorderColor(ui::View& view, const std::optional<graphics::Color>& color) {
    if (color)
        view.layer()->setBorderColor(color);
}

double borderWidth(const ui::View& view) {
    return view.layer()->borderWidth();
}

void setBorderWidth(ui::View& view, double width) {
    view.layer()->setBorderWidth(width);
}

void roundCorners(ui::View& view, View::CornerRadiusSide side, double radius) {
    view.layer()->setCornerRadius(radius);
    view.layer()->setMaskedCorners(View::cornerSide(side));
}

double safeAreaHeight(ui::View& view) {
    return view.safeAreaLayoutGuide()->layoutFrame().size.height;
}

void setAllViewsHidden(const std::vector<std::shared_ptr<ui::View>>& views, bool hidden) {
    for (const auto& view : views)
        view->setHidden(hidden);
}

void applySketchShadow(ui::Layer& layer, const graphics::Color& color, float alpha, double x, double y,
                       double blur, double spread) {
    layer.setShadowColor(color);
    layer.setShadowOpacity(alpha);
    layer.setShadowOffset({x, y});
    // For example, a blur of 6 on a 3× screen gives a shadow radius of 2.
    layer.setShadowRadius(blur / ui::Screen::main().scale());
    if (spread == 0) {
        layer.setShadowPath(std::nullopt);
        return;
    }
    // Negative inset amounts grow the rectangle: a 100 × 40 bounds with spread 4 gives a 108 × 48
    // shadow rectangle at (−4, −4). The path is taken from the current bounds, so it does not
    // follow later size changes.
    layer.setShadowPath(graphics::Path::rect(layer.bounds().insetBy(-spread, -spread)));
}

namespace View {

double safeAreaBottomHeight() {
    auto window = Utils::keyWindow();
    // With no key window the result reads as no inset, so callers cannot tell that case from a
    // window whose bottom inset is 0.
    return window ? window->safeAreaInsets().bottom : 0;
}

} // namespace View

namespace Font {

graphics::Font rounded(double size, graphics::FontWeight weight) {
    const auto system = graphics::Font::systemFont(size, weight);
    // withDesign gives none when the rounded design is unavailable. The designed font is set to
    // the size again before it is returned.
    if (auto design = system.withDesign(graphics::FontDesign::rounded))
        return design->withSize(size);
    return system;
}

} // namespace Font

} // namespace zel
