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
    std::optional<std::string> value;
    void apply(ui::Label& label) const;
    void apply(ui::TextField& field) const;
    // A text view always has a text: none gives the empty text.
    void apply(ui::TextView& view) const;
};
struct ZELUI_API AttributedText {
    graphics::AttributedString value;
    void apply(ui::Label& label) const;
    void apply(ui::TextView& view) const;
};
struct ZELUI_API Font {
    std::optional<graphics::Font> value;
    void apply(ui::Label& label) const;
    void apply(ui::TextField& field) const;
    void apply(ui::TextView& view) const;
};
struct ZELUI_API TextColor {
    std::optional<graphics::Color> value;
    void apply(ui::Label& label) const;
    void apply(ui::TextField& field) const;
    void apply(ui::TextView& view) const;
};
struct ZELUI_API TextAlignment {
    ui::TextAlignment value;
    void apply(ui::Label& label) const;
    void apply(ui::TextField& field) const;
    void apply(ui::TextView& view) const;
};
struct ZELUI_API AdjustsFontSizeToFitWidth {
    bool value;
    void apply(ui::Label& label) const;
    void apply(ui::TextField& field) const;
};
struct ZELUI_API InputView {
    std::shared_ptr<ui::View> value;
    void apply(ui::TextField& field) const;
    void apply(ui::TextView& view) const;
};
struct ZELUI_API InputAccessoryView {
    std::shared_ptr<ui::View> value;
    void apply(ui::TextField& field) const;
    void apply(ui::TextView& view) const;
};

} // namespace setter

inline setter::Text text(std::optional<std::string> text) {
    return {std::move(text)};
}
inline setter::AttributedText attributedText(graphics::AttributedString text) {
    return {std::move(text)};
}
inline setter::Font font(std::optional<graphics::Font> font) {
    return {std::move(font)};
}
inline setter::TextColor textColor(std::optional<graphics::Color> color) {
    return {color};
}
inline setter::TextAlignment textAlignment(ui::TextAlignment alignment) {
    return {alignment};
}
inline setter::AdjustsFontSizeToFitWidth adjustsFontSizeToFitWidth(bool adjusts) {
    return {adjusts};
}
inline setter::InputView inputView(std::shared_ptr<ui::View> view) {
    return {std::move(view)};
}
inline setter::InputAccessoryView inputAccessoryView(std::shared_ptr<ui::View> view) {
    return {std::move(view)};
}

} // namespace zelui
