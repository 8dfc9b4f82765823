#pragma once

#include "platform/graphics/AttributedString.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"

#include <memory>
#include <optional>
#include <string>

namespace zelui {

namespace setter {

// Setters shared by the text controls: label, text field and text view.
struct ZELUI_API Text {
    // As given to zelui::text().
    std::optional<std::string> value;
    // Sets the value on `label`.
    void apply(ui::Label& label) const;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
    // A text view always has a text: none gives the empty text.
    void apply(ui::TextView& view) const;
};
// What zelui::attributedText() makes.
struct ZELUI_API AttributedText {
    // As given to zelui::attributedText().
    graphics::AttributedString value;
    // Sets the value on `label`.
    void apply(ui::Label& label) const;
    // Sets the value on `view`.
    void apply(ui::TextView& view) const;
};
// What zelui::font() makes.
struct ZELUI_API Font {
    // As given to zelui::font().
    std::optional<graphics::Font> value;
    // Sets the value on `label`.
    void apply(ui::Label& label) const;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
    // Sets the value on `view`.
    void apply(ui::TextView& view) const;
};
// What zelui::textColor() makes.
struct ZELUI_API TextColor {
    // As given to zelui::textColor().
    std::optional<graphics::Color> value;
    // Sets the value on `label`.
    void apply(ui::Label& label) const;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
    // Sets the value on `view`.
    void apply(ui::TextView& view) const;
};
// What zelui::textAlignment() makes.
struct ZELUI_API TextAlignment {
    // As given to zelui::textAlignment().
    ui::TextAlignment value;
    // Sets the value on `label`.
    void apply(ui::Label& label) const;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
    // Sets the value on `view`.
    void apply(ui::TextView& view) const;
};
// What zelui::adjustsFontSizeToFitWidth() makes.
struct ZELUI_API AdjustsFontSizeToFitWidth {
    // As given to zelui::adjustsFontSizeToFitWidth().
    bool value;
    // Sets the value on `label`.
    void apply(ui::Label& label) const;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
};
// What zelui::inputView() makes.
struct ZELUI_API InputView {
    // As given to zelui::inputView().
    std::shared_ptr<ui::View> value;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
    // Sets the value on `view`.
    void apply(ui::TextView& view) const;
};
// What zelui::inputAccessoryView() makes.
struct ZELUI_API InputAccessoryView {
    // As given to zelui::inputAccessoryView().
    std::shared_ptr<ui::View> value;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
    // Sets the value on `view`.
    void apply(ui::TextView& view) const;
};

} // namespace setter

// The text shown; none empties the control.
inline setter::Text text(std::optional<std::string> text) {
    return {std::move(text)};
}
// Styled text; it replaces the plain text and its attributes win over font and colour.
inline setter::AttributedText attributedText(graphics::AttributedString text) {
    return {std::move(text)};
}
// The text's font; none restores the control's default.
inline setter::Font font(std::optional<graphics::Font> font) {
    return {std::move(font)};
}
// The text's colour; none restores the control's default.
inline setter::TextColor textColor(std::optional<graphics::Color> color) {
    return {color};
}
// How lines of text are aligned.
inline setter::TextAlignment textAlignment(ui::TextAlignment alignment) {
    return {alignment};
}
// Whether the font shrinks so the text fits the width.
inline setter::AdjustsFontSizeToFitWidth adjustsFontSizeToFitWidth(bool adjusts) {
    return {adjusts};
}
// A view shown in place of the keyboard while the control is first responder.
inline setter::InputView inputView(std::shared_ptr<ui::View> view) {
    return {std::move(view)};
}
// A view shown above the keyboard while the control is first responder.
inline setter::InputAccessoryView inputAccessoryView(std::shared_ptr<ui::View> view) {
    return {std::move(view)};
}

} // namespace zelui
