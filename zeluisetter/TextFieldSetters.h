#pragma once

#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"
#include "zeluisetter/TextSetters.h"

#include <memory>
#include <optional>
#include <string>

namespace zelui {

namespace setter {

// What zelui::placeholder() makes.
struct ZELUI_API Placeholder {
    // As given to zelui::placeholder().
    std::optional<std::string> value;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
};
// What zelui::borderStyle() makes.
struct ZELUI_API BorderStyle {
    // As given to zelui::borderStyle().
    ui::TextBorderStyle value;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
};
// What zelui::minimumFontSize() makes.
struct ZELUI_API MinimumFontSize {
    // As given to zelui::minimumFontSize().
    double value;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
};
// The overlay view, then when it shows.
struct ZELUI_API LeftView {
    // As given to zelui::leftView().
    std::shared_ptr<ui::View> value;
    // As given to zelui::leftView().
    ui::TextFieldViewMode viewMode;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
};
// What zelui::rightView() makes.
struct ZELUI_API RightView {
    // As given to zelui::rightView().
    std::shared_ptr<ui::View> value;
    // As given to zelui::rightView().
    ui::TextFieldViewMode viewMode;
    // Sets the value on `field`.
    void apply(ui::TextField& field) const;
};

} // namespace setter

// The grey text shown while the field is empty.
inline setter::Placeholder placeholder(std::optional<std::string> text) {
    return {std::move(text)};
}
// The field's border.
inline setter::BorderStyle borderStyle(ui::TextBorderStyle style) {
    return {style};
}
// The smallest font size the text may shrink to when it adjusts to fit.
inline setter::MinimumFontSize minimumFontSize(double size) {
    return {size};
}
// A view at the field's left edge (an icon, a button), shown as `viewMode` says.
inline setter::LeftView leftView(std::shared_ptr<ui::View> view, ui::TextFieldViewMode viewMode) {
    return {std::move(view), viewMode};
}
// A view at the field's right edge (a clear or reveal button), shown as `viewMode` says.
inline setter::RightView rightView(std::shared_ptr<ui::View> view, ui::TextFieldViewMode viewMode) {
    return {std::move(view), viewMode};
}

} // namespace zelui
