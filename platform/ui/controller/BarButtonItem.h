#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "platform/ui/runtime/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

class View;

// A button on a navigation bar or toolbar: an image or a title, a style, and
// a target–action pair: a tap performs the action's selector on the target,
// with the item as the one argument.
//
//     auto close = BarButtonItem::create(closeImage, BarButtonItem::Style::plain, controller,
//     "dismissTapped"); controller->navigationItem()->setLeftBarButtonItem(close, false);
class PLATFORM_API BarButtonItem : public Object {
public:
    enum class Style { plain, done };

    static std::shared_ptr<BarButtonItem> create(std::optional<graphics::Image> image, Style style,
                                                 const std::shared_ptr<Object>& target,
                                                 std::optional<std::string> action);
    static std::shared_ptr<BarButtonItem> create(std::string title, Style style,
                                                 const std::shared_ptr<Object>& target,
                                                 std::optional<std::string> action);
    static std::shared_ptr<BarButtonItem> create(const std::shared_ptr<View>& customView);

    const std::optional<graphics::Image>& image() const { return m_image; }
    void setImage(std::optional<graphics::Image> image) { m_image = std::move(image); }
    const std::optional<std::string>& title() const { return m_title; }
    void setTitle(std::optional<std::string> title) { m_title = std::move(title); }
    Style style() const { return m_style; }
    void setStyle(Style style) { m_style = style; }
    std::shared_ptr<Object> target() const { return m_target.lock(); }
    void setTarget(const std::shared_ptr<Object>& target) { m_target = target; }
    const std::optional<std::string>& action() const { return m_action; }
    void setAction(std::optional<std::string> action) { m_action = std::move(action); }
    const std::optional<graphics::Color>& tintColor() const { return m_tintColor; }
    void setTintColor(std::optional<graphics::Color> color) { m_tintColor = color; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    const std::shared_ptr<View>& customView() const { return m_customView; }

    // What a tap does: performs the action on the target. False when the item
    // is disabled, has no target or action, or the target does not respond.
    bool sendAction();

private:
    BarButtonItem() = default;

    std::optional<graphics::Image> m_image;
    std::optional<std::string> m_title;
    Style m_style = Style::plain;
    std::weak_ptr<Object> m_target;
    std::optional<std::string> m_action;
    std::optional<graphics::Color> m_tintColor;
    bool m_enabled = true;
    std::shared_ptr<View> m_customView;
};

} // namespace ui
