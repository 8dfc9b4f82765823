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

// What zelui::title() makes.
struct ZELUI_API Title {
    // As given to zelui::title().
    std::optional<std::string> value;
    // As given to zelui::title().
    ui::ControlState state;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};
// What zelui::titleFont() makes.
struct ZELUI_API TitleFont {
    // As given to zelui::titleFont().
    std::optional<graphics::Font> value;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};
// What zelui::titleColor() makes.
struct ZELUI_API TitleColor {
    // As given to zelui::titleColor().
    graphics::Color value;
    // As given to zelui::titleColor().
    ui::ControlState state;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};
// What zelui::titleShadowColor() makes.
struct ZELUI_API TitleShadowColor {
    // As given to zelui::titleShadowColor().
    std::optional<graphics::Color> value;
    // As given to zelui::titleShadowColor().
    ui::ControlState state;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};
// What zelui::image() makes.
struct ZELUI_API StateImage {
    // As given to zelui::image().
    std::optional<graphics::Image> value;
    // As given to zelui::image().
    ui::ControlState state;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};
// What zelui::backgroundImage() makes.
struct ZELUI_API BackgroundImage {
    // As given to zelui::backgroundImage().
    std::optional<graphics::Image> value;
    // As given to zelui::backgroundImage().
    ui::ControlState state;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};
// A 1 x 1 image of the colour as the state's background image; the button's
// own background colour is left alone.
struct ZELUI_API StateBackgroundColor {
    // As given to zelui::backgroundColor().
    graphics::Color value;
    // As given to zelui::backgroundColor().
    ui::ControlState state;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};
// What zelui::contentEdgeInsets() makes.
struct ZELUI_API ContentEdgeInsets {
    // As given to zelui::contentEdgeInsets().
    graphics::EdgeInsets value;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};
// What zelui::titleEdgeInsets() makes.
struct ZELUI_API TitleEdgeInsets {
    // As given to zelui::titleEdgeInsets().
    graphics::EdgeInsets value;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};
// What zelui::imageEdgeInsets() makes.
struct ZELUI_API ImageEdgeInsets {
    // As given to zelui::imageEdgeInsets().
    graphics::EdgeInsets value;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};
// What zelui::contentHorizontalAlignment() makes.
struct ZELUI_API ContentHorizontalAlignment {
    // As given to zelui::contentHorizontalAlignment().
    ui::ContentHorizontalAlignment value;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};
// What zelui::addAction() makes.
struct ZELUI_API AddAction {
    // As given to zelui::addAction().
    std::shared_ptr<ui::Object> target;
    // As given to zelui::addAction().
    std::string action;
    // As given to zelui::addAction().
    ui::ControlEvents events;
    // Sets the value on `button`.
    void apply(ui::Button& button) const;
};

} // namespace setter

// The title shown in `state`; none falls back to the normal state's.
inline setter::Title title(std::optional<std::string> title, ui::ControlState state) {
    return {std::move(title), state};
}
// The title label's font; none keeps the current one.
inline setter::TitleFont titleFont(std::optional<graphics::Font> font) {
    return {std::move(font)};
}
// The title's colour in `state`.
inline setter::TitleColor titleColor(graphics::Color color, ui::ControlState state) {
    return {color, state};
}
// The title's shadow colour in `state`.
inline setter::TitleShadowColor titleShadowColor(std::optional<graphics::Color> color,
                                                 ui::ControlState state) {
    return {color, state};
}
// The image shown beside the title in `state`.
inline setter::StateImage image(std::optional<graphics::Image> image, ui::ControlState state) {
    return {std::move(image), state};
}
// The image stretched behind the title in `state`.
inline setter::BackgroundImage backgroundImage(std::optional<graphics::Image> image, ui::ControlState state) {
    return {std::move(image), state};
}
// A background colour for `state`, drawn as a one-point image stretched behind the title.
inline setter::StateBackgroundColor backgroundColor(graphics::Color color, ui::ControlState state) {
    return {color, state};
}
// Space between the button's edges and its title and image.
inline setter::ContentEdgeInsets contentEdgeInsets(graphics::EdgeInsets insets) {
    return {insets};
}
// Moves the title within the content area.
inline setter::TitleEdgeInsets titleEdgeInsets(graphics::EdgeInsets insets) {
    return {insets};
}
// Moves the image within the content area.
inline setter::ImageEdgeInsets imageEdgeInsets(graphics::EdgeInsets insets) {
    return {insets};
}
// Where the title and image sit across the button's width.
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
