#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/graphics/Image.h"
#include "platform/ui/controls/button/StateValues.h"
#include "platform/ui/controls/control/Control.h"
#include "platform/ui/controls/label/Label.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

// A system button takes its title colour from the tint; a custom one starts white.
enum class ButtonType { custom, system };

// A control with a title, an image and a background image per control state.
// A state without its own value shows the normal state's; the title label
// always shows the value of the current state.
//
//     auto water = Button::create(ButtonType::system);
//     water->setTitle("Water", ControlState::normal);
//     water->setTitleColor(graphics::Color::systemBlue(), ControlState::normal);
//     water->addTarget(controller, "water:", ControlEvents::touchUpInside);
class PLATFORM_API Button : public Control {
public:
    // A button of the given type, which is fixed for its life.
    static std::shared_ptr<Button> create(ButtonType type = ButtonType::custom,
                                          const graphics::Rect& frame = {});

    // Fixed at creation.
    ButtonType buttonType() const { return m_type; }

    // The state's own title, else the normal state's, else absent.
    std::optional<std::string> title(ControlState state) const { return m_titles.get(state); }
    // Absent clears the state's own title, so it falls back to the normal state's.
    void setTitle(std::optional<std::string> title, ControlState state);
    // The state's own colour, else the normal state's, else the tint (system) or white (custom).
    std::optional<graphics::Color> titleColor(ControlState state) const;
    // Absent clears the state's own colour.
    void setTitleColor(std::optional<graphics::Color> color, ControlState state);
    // The state's own shadow colour, else the normal state's; absent draws no shadow.
    std::optional<graphics::Color> titleShadowColor(ControlState state) const {
        return m_titleShadowColors.get(state);
    }
    // Absent clears the state's own shadow colour.
    void setTitleShadowColor(std::optional<graphics::Color> color, ControlState state);
    // The state's own image, else the normal state's, else absent.
    std::optional<graphics::Image> image(ControlState state) const { return m_images.get(state); }
    // Centred in the content area; absent clears the state's own image.
    void setImage(std::optional<graphics::Image> image, ControlState state);
    // The state's own background image, else the normal state's, else absent.
    std::optional<graphics::Image> backgroundImage(ControlState state) const {
        return m_backgroundImages.get(state);
    }
    // Stretched over the bounds; absent clears the state's own image.
    void setBackgroundImage(std::optional<graphics::Image> image, ControlState state);
    // Whether the state has a value of its own (not the normal state's fallback).
    bool hasOwnBackgroundImage(ControlState state) const { return m_backgroundImages.has(state); }

    // The values shown in the current state.
    std::optional<std::string> currentTitle() const { return title(state()); }
    // The title colour of the current state, with the same fallbacks.
    std::optional<graphics::Color> currentTitleColor() const { return titleColor(state()); }
    // The image of the current state, or absent.
    std::optional<graphics::Image> currentImage() const { return image(state()); }
    // The background image of the current state, or absent.
    std::optional<graphics::Image> currentBackgroundImage() const { return backgroundImage(state()); }

    // The label that shows the current title; its font is the button's title font.
    const std::shared_ptr<Label>& titleLabel() const { return m_titleLabel; }

    // Room around title and image together; zero by default.
    const graphics::EdgeInsets& contentEdgeInsets() const { return m_contentEdgeInsets; }
    // Changes the room around the content.
    void setContentEdgeInsets(const graphics::EdgeInsets& insets);
    // Insets the title's area further, inside the content insets.
    const graphics::EdgeInsets& titleEdgeInsets() const { return m_titleEdgeInsets; }
    // Moves the title at the next layout.
    void setTitleEdgeInsets(const graphics::EdgeInsets& insets);
    // Insets the image's area further, inside the content insets.
    const graphics::EdgeInsets& imageEdgeInsets() const { return m_imageEdgeInsets; }
    // Moves the image at the next layout.
    void setImageEdgeInsets(const graphics::EdgeInsets& insets);

    void layoutSubviews() override;
    graphics::Size sizeThatFits(graphics::Size size) const override;
    // The title and image of the current state with the content insets.
    graphics::Size intrinsicContentSize() const override { return sizeThatFits({}); }
    // A system button draws its image in its tint unless the image keeps its
    // original colours (RenderingMode::alwaysOriginal).
    void draw(graphics::GraphicsContext& context, const graphics::Rect& rect) override;
    // The tint shows in the title and image of a system button, also once it
    // moves under a view of another tint.
    void tintColorDidChange() override;
    void didMoveToSuperview() override;

protected:
    // For subclasses; callers use create().
    explicit Button(ButtonType type);

private:
    void updateTitleLabel();

    ButtonType m_type;
    StateValues<std::string> m_titles;
    StateValues<graphics::Color> m_titleColors;
    StateValues<graphics::Color> m_titleShadowColors;
    StateValues<graphics::Image> m_images;
    StateValues<graphics::Image> m_backgroundImages;
    std::shared_ptr<Label> m_titleLabel;
    graphics::EdgeInsets m_contentEdgeInsets;
    graphics::EdgeInsets m_titleEdgeInsets;
    graphics::EdgeInsets m_imageEdgeInsets;
};

} // namespace ui
