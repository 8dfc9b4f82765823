#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"
#include "zeluisetter/Export.h"
#include "zeluisetter/ImageViewSetters.h"
#include "zeluisetter/Setter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zelui {

namespace setter {

struct ZELUI_API Title {
    std::optional<std::string> value;
    ui::ControlState state;
    void apply(ui::Button& button) const;
};
struct ZELUI_API TitleFont {
    std::optional<graphics::Font> value;
    void apply(ui::Button& button) const;
};
struct ZELUI_API TitleColor {
    graphics::Color value;
    ui::ControlState state;
    void apply(ui::Button& button) const;
};
struct ZELUI_API TitleShadowColor {
    std::optional<graphics::Color> value;
    ui::ControlState state;
    void apply(ui::Button& button) const;
};
struct ZELUI_API StateImage {
    std::optional<graphics::Image> value;
    ui::ControlState state;
    void apply(ui::Button& button) const;
};
struct ZELUI_API BackgroundImage {
    std::optional<graphics::Image> value;
    ui::ControlState state;
    void apply(ui::Button& button) const;
};
// A 1 x 1 image of the colour as the state's background image; the button's
// own background colour is left alone.
struct ZELUI_API StateBackgroundColor {
    graphics::Color value;
    ui::ControlState state;
    void apply(ui::Button& button) const;
};
struct ZELUI_API ContentEdgeInsets {
    graphics::EdgeInsets value;
    void apply(ui::Button& button) const;
};
struct ZELUI_API TitleEdgeInsets {
    graphics::EdgeInsets value;
    void apply(ui::Button& button) const;
};
struct ZELUI_API ImageEdgeInsets {
    graphics::EdgeInsets value;
    void apply(ui::Button& button) const;
};
struct ZELUI_API ContentHorizontalAlignment {
    ui::ContentHorizontalAlignment value;
    void apply(ui::Button& button) const;
};
struct ZELUI_API AddAction {
    std::shared_ptr<ui::Object> target;
    std::string action;
    ui::ControlEvents events;
    void apply(ui::Button& button) const;
};

} // namespace setter

inline setter::Title title(std::optional<std::string> title, ui::ControlState state) {
    return {std::move(title), state};
}
inline setter::TitleFont titleFont(std::optional<graphics::Font> font) {
    return {std::move(font)};
}
inline setter::TitleColor titleColor(graphics::Color color, ui::ControlState state) {
    return {color, state};
}
inline setter::TitleShadowColor titleShadowColor(std::optional<graphics::Color> color,
                                                 ui::ControlState state) {
    return {color, state};
}
inline setter::StateImage image(std::optional<graphics::Image> image, ui::ControlState state) {
    return {std::move(image), state};
}
inline setter::BackgroundImage backgroundImage(std::optional<graphics::Image> image, ui::ControlState state) {
    return {std::move(image), state};
}
inline setter::StateBackgroundColor backgroundColor(graphics::Color color, ui::ControlState state) {
    return {color, state};
}
inline setter::ContentEdgeInsets contentEdgeInsets(graphics::EdgeInsets insets) {
    return {insets};
}
inline setter::TitleEdgeInsets titleEdgeInsets(graphics::EdgeInsets insets) {
    return {insets};
}
inline setter::ImageEdgeInsets imageEdgeInsets(graphics::EdgeInsets insets) {
    return {insets};
}
inline setter::ContentHorizontalAlignment
contentHorizontalAlignment(ui::ContentHorizontalAlignment alignment) {
    return {alignment};
}
// A null target sends the action to the button itself.
inline setter::AddAction addAction(std::shared_ptr<ui::Object> target, std::string action,
                                   ui::ControlEvents events) {
    return {std::move(target), std::move(action), events};
}

// Shrinks the button to 0.9 over `duration` seconds and back over as long,
// then calls `completion`. Starts from the main queue, after the current turn;
// the button is kept alive until the completion has run.
ZELUI_API void bounceAnimation(ui::Button& button, double duration, std::function<void()> completion = {});

} // namespace zelui
