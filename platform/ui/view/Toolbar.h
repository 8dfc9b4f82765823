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
    static std::shared_ptr<Toolbar> create(const graphics::Rect& frame = {});

    const std::vector<std::shared_ptr<BarButtonItem>>& items() const { return m_items; }
    void setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent);
    const std::optional<graphics::Color>& barTintColor() const { return m_barTintColor; }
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
