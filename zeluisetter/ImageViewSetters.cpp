/*
 * Applies the image and tint setters; one TintColor value serves buttons and image views through
 * two overloads.
 */
#include "zeluisetter/ImageViewSetters.h"

namespace zelui::setter {

void Image::apply(ui::ImageView& view) const {
    view.setImage(value);
}

void TintColor::apply(ui::Button& button) const {
    button.setTintColor(value);
}
void TintColor::apply(ui::ImageView& view) const {
    view.setTintColor(value);
}

} // namespace zelui::setter
