/*
 * Setters that only a text view accepts, each passing its stored value straight to the matching
 * text view property.
 */
#include "zeluisetter/TextViewSetters.h"

namespace zelui::setter {

void IsEditable::apply(ui::TextView& view) const {
    view.setEditable(value);
}

void IsSelectable::apply(ui::TextView& view) const {
    view.setSelectable(value);
}

void TextContainerInset::apply(ui::TextView& view) const {
    view.setTextContainerInset(value);
}

} // namespace zelui::setter
