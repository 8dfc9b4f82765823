/*
 * Stores a toolbar's items and bar colours, and fills the bar colour in draw() only while no view
 * background colour is set.
 */
#include "platform/ui/view/Toolbar.h"

namespace ui {

std::shared_ptr<Toolbar> Toolbar::create(const graphics::Rect& frame) {
    auto toolbar = adopt(new Toolbar);
    toolbar->setFrame(frame);
    return toolbar;
}

void Toolbar::setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
    m_items = std::move(items);
}

void Toolbar::setTranslucent(bool translucent) {
    m_translucent = translucent;
    setNeedsDisplay();
}

void Toolbar::setBarTintColor(std::optional<graphics::Color> color) {
    m_barTintColor = color;
    setNeedsDisplay();
}

void Toolbar::setBackgroundColor(std::optional<graphics::Color> color) {
    // Redraws so that draw() switches between skipping and filling the bar colour.
    View::setBackgroundColor(color);
    setNeedsDisplay();
}

void Toolbar::draw(graphics::GraphicsContext& context, const graphics::Rect& rect) {
    // A set background colour is the layer's; the bar's own fill goes under it only when none is.
    if (backgroundColor())
        return;
    graphics::Color fill = m_barTintColor.value_or(graphics::Color::systemGray6());
    // Translucency scales the fill's own alpha: a tint at alpha 1 is drawn at 0.85, one at 0.5 at
    // 0.425.
    if (m_translucent)
        fill = fill.withAlphaComponent(fill.alpha() * 0.85);
    context.fill(rect, fill);
}

} // namespace ui
