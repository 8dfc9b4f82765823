/*
 * Applies each text setter's stored value to a label, text field or text view by calling that
 * control's matching setter. A setter type defines apply only for the controls it supports, so the
 * overloads present decide where each setter can be chained.
 */
#include "zeluisetter/TextSetters.h"

namespace zelui::setter {

void Text::apply(ui::Label& label) const {
    // The optional passes through unchanged, so an empty one reaches the label as is, unlike the
    // text view overload below.
    label.setText(value);
}
void Text::apply(ui::TextField& field) const {
    field.setText(value);
}
void Text::apply(ui::TextView& view) const {
    // Example: text(std::nullopt) on a text view calls setText(""), while on a label or field it
    // passes the empty optional on.
    view.setText(value.value_or(""));
}

void AttributedText::apply(ui::Label& label) const {
    label.setAttributedText(value);
}
void AttributedText::apply(ui::TextView& view) const {
    // Replaces the view's whole text, not a range of it.
    view.setAttributedText(value);
}

void Font::apply(ui::Label& label) const {
    label.setFont(value);
}
void Font::apply(ui::TextField& field) const {
    field.setFont(value);
}
void Font::apply(ui::TextView& view) const {
    view.setFont(value);
}

void TextColor::apply(ui::Label& label) const {
    label.setTextColor(value);
}
void TextColor::apply(ui::TextField& field) const {
    field.setTextColor(value);
}
void TextColor::apply(ui::TextView& view) const {
    view.setTextColor(value);
}

void TextAlignment::apply(ui::Label& label) const {
    label.setTextAlignment(value);
}
void TextAlignment::apply(ui::TextField& field) const {
    field.setTextAlignment(value);
}
void TextAlignment::apply(ui::TextView& view) const {
    view.setTextAlignment(value);
}

// Only labels and text fields have this overload, so this setter cannot be applied to a text view.
void AdjustsFontSizeToFitWidth::apply(ui::Label& label) const {
    label.setAdjustsFontSizeToFitWidth(value);
}
void AdjustsFontSizeToFitWidth::apply(ui::TextField& field) const {
    field.setAdjustsFontSizeToFitWidth(value);
}

// The same shared_ptr value is what the field receives, so the view can also be held elsewhere.
void InputView::apply(ui::TextField& field) const {
    field.setInputView(value);
}
void InputView::apply(ui::TextView& view) const {
    view.setInputView(value);
}

void InputAccessoryView::apply(ui::TextField& field) const {
    field.setInputAccessoryView(value);
}
void InputAccessoryView::apply(ui::TextView& view) const {
    view.setInputAccessoryView(value);
}

} // namespace zelui::setter
