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
    static std::shared_ptr<Button> create(ButtonType type = ButtonType::custom,
                                          const graphics::Rect& frame = {});

    ButtonType buttonType() const { return m_type; }

    std::optional<std::string> title(ControlState state) const { return m_titles.get(state); }
    void setTitle(std::optional<std::string> title, ControlState state);
    std::optional<graphics::Color> titleColor(ControlState state) const;
    void setTitleColor(std::optional<graphics::Color> color, ControlState state);
    std::optional<graphics::Color> titleShadowColor(ControlState state) const {
        return m_titleShadowColors.get(state);
    }
    void setTitleShadowColor(std::optional<graphics::Color> color, ControlState state);
    std::optional<graphics::Image> image(ControlState state) const { return m_images.get(state); }
    void setImage(std::optional<graphics::Image> image, ControlState state);
    std::optional<graphics::Image> backgroundImage(ControlState state) const {
        return m_backgroundImages.get(state);
    }
    void setBackgroundImage(std::optional<graphics::Image> image, ControlState state);
    // Whether the state has a value of its own (not the normal state's fallback).
    bool hasOwnBackgroundImage(ControlState state) const { return m_backgroundImages.has(state); }

    // The values shown in the current state.
    std::optional<std::string> currentTitle() const { return title(state()); }
    std::optional<graphics::Color> currentTitleColor() const { return titleColor(state()); }
    std::optional<graphics::Image> currentImage() const { return image(state()); }
    std::optional<graphics::Image> currentBackgroundImage() const { return backgroundImage(state()); }

    // The label that shows the current title; its font is the button's title font.
    const std::shared_ptr<Label>& titleLabel() const { return m_titleLabel; }

    const graphics::EdgeInsets& contentEdgeInsets() const { return m_contentEdgeInsets; }
    void setContentEdgeInsets(const graphics::EdgeInsets& insets);
    const graphics::EdgeInsets& titleEdgeInsets() const { return m_titleEdgeInsets; }
    void setTitleEdgeInsets(const graphics::EdgeInsets& insets);
    const graphics::EdgeInsets& imageEdgeInsets() const { return m_imageEdgeInsets; }
    void setImageEdgeInsets(const graphics::EdgeInsets& insets);

    void layoutSubviews() override;
    graphics::Size sizeThatFits(graphics::Size size) const override;
    // The title and image of the current state with the content insets.
    graphics::Size intrinsicContentSize() const override { return sizeThatFits({}); }
    void draw(graphics::GraphicsContext& context, const graphics::Rect& rect) override;

protected:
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
