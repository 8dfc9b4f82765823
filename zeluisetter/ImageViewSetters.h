#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"

#include <optional>

namespace zelui {

namespace setter {

struct ZELUI_API Image {
    std::optional<graphics::Image> value;
    void apply(ui::ImageView& view) const;
};
// The tint of buttons and image views.
struct ZELUI_API TintColor {
    graphics::Color value;
    void apply(ui::Button& button) const;
    void apply(ui::ImageView& view) const;
};

} // namespace setter

inline setter::Image image(std::optional<graphics::Image> image) {
    return {std::move(image)};
}
inline setter::TintColor tintColor(graphics::Color color) {
    return {color};
}

} // namespace zelui
