#pragma once

#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/view/View.h"

#include <vector>

namespace ui {

// A bar of button items. Translucent, it shows a blurred-looking light
// background unless a bar tint or background colour is set; a rounded,
// clipping toolbar doubles as a frosted box (as the HUD uses it).
class PLATFORM_API Toolbar : public View {
public:
    // An empty, translucent toolbar.
    static std::shared_ptr<Toolbar> create(const graphics::Rect& frame = {});

    // Left to right.
    const std::vector<std::shared_ptr<BarButtonItem>>& items() const { return m_items; }
    // Replaces the items at once; `animated` is accepted for callers but not shown.
    void setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    // On by default.
    bool isTranslucent() const { return m_translucent; }
    // Off, the bar is opaque.
    void setTranslucent(bool translucent);
    // Absent uses the default light background.
    const std::optional<graphics::Color>& barTintColor() const { return m_barTintColor; }
    // Absent restores the default background.
    void setBarTintColor(std::optional<graphics::Color> color);

    void setBackgroundColor(std::optional<graphics::Color> color) override;
    void draw(graphics::GraphicsContext& context, const graphics::Rect& rect) override;

protected:
    Toolbar() = default;

private:
    std::vector<std::shared_ptr<BarButtonItem>> m_items;
    bool m_translucent = true;
    std::optional<graphics::Color> m_barTintColor;
};

} // namespace ui
