#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"

#include <optional>

namespace zelui {

namespace setter {

// What zelui::image() makes.
struct ZELUI_API Image {
    // As given to zelui::image().
    std::optional<graphics::Image> value;
    // Sets the value on `view`.
    void apply(ui::ImageView& view) const;
};
// The tint of buttons and image views.
struct ZELUI_API TintColor {
    // As given to zelui::tintColor().
    graphics::Color value;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
    // Sets the value on `view`.
    void apply(ui::ImageView& view) const;
};

} // namespace setter

// The image shown; none empties the view.
inline setter::Image image(std::optional<graphics::Image> image) {
    return {std::move(image)};
}
// The colour template images are drawn in.
inline setter::TintColor tintColor(graphics::Color color) {
    return {color};
}

} // namespace zelui
