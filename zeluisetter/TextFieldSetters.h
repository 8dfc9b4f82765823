#pragma once

#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"
#include "zeluisetter/TextSetters.h"

#include <memory>
#include <optional>
#include <string>

namespace zelui {

namespace setter {

struct ZELUI_API Placeholder {
    std::optional<std::string> value;
    void apply(ui::TextField& field) const;
};
struct ZELUI_API BorderStyle {
    ui::TextBorderStyle value;
    void apply(ui::TextField& field) const;
};
struct ZELUI_API MinimumFontSize {
    double value;
    void apply(ui::TextField& field) const;
};
// The overlay view, then when it shows.
struct ZELUI_API LeftView {
    std::shared_ptr<ui::View> value;
    ui::TextFieldViewMode viewMode;
    void apply(ui::TextField& field) const;
};
struct ZELUI_API RightView {
    std::shared_ptr<ui::View> value;
    ui::TextFieldViewMode viewMode;
    void apply(ui::TextField& field) const;
};

} // namespace setter

inline setter::Placeholder placeholder(std::optional<std::string> text) {
    return {std::move(text)};
}
inline setter::BorderStyle borderStyle(ui::TextBorderStyle style) {
    return {style};
}
inline setter::MinimumFontSize minimumFontSize(double size) {
    return {size};
}
inline setter::LeftView leftView(std::shared_ptr<ui::View> view, ui::TextFieldViewMode viewMode) {
    return {std::move(view), viewMode};
}
inline setter::RightView rightView(std::shared_ptr<ui::View> view, ui::TextFieldViewMode viewMode) {
    return {std::move(view), viewMode};
}

} // namespace zelui
