/*
 * Applies the text field setters, each passing its stored values to the field unchanged.
 */
#include "zeluisetter/TextFieldSetters.h"

namespace zelui::setter {

void Placeholder::apply(ui::TextField& field) const {
    field.setPlaceholder(value);
}

void BorderStyle::apply(ui::TextField& field) const {
    field.setBorderStyle(value);
}

void MinimumFontSize::apply(ui::TextField& field) const {
    field.setMinimumFontSize(value);
}

// The view and its mode come from one setter, so applying it always sets both together, the view
// first; a null view is passed on as is.
void LeftView::apply(ui::TextField& field) const {
    field.setLeftView(value);
    field.setLeftViewMode(viewMode);
}

void RightView::apply(ui::TextField& field) const {
    field.setRightView(value);
    field.setRightViewMode(viewMode);
}

} // namespace zelui::setter
