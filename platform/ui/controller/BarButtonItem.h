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
//     auto close = BarButtonItem::create(closeImage, BarButtonItem::Style::plain,
//                                        controller, "dismissTapped");
//     controller->navigationItem()->setLeftBarButtonItem(close, false);
class PLATFORM_API BarButtonItem : public Object {
public:
    // Done marks the item that confirms the screen's work; plain is every other.
    enum class Style { plain, done };

    // An item showing `image`; a tap sends `action` to `target`, which is not retained.
    static std::shared_ptr<BarButtonItem> create(std::optional<graphics::Image> image, Style style,
                                                 const std::shared_ptr<Object>& target,
                                                 std::optional<std::string> action);
    // An item showing `title`; a tap sends `action` to `target`, which is not retained.
    static std::shared_ptr<BarButtonItem> create(std::string title, Style style,
                                                 const std::shared_ptr<Object>& target,
                                                 std::optional<std::string> action);
    // An item that shows `customView` in place of a button; taps are the view's own.
    static std::shared_ptr<BarButtonItem> create(const std::shared_ptr<View>& customView);

    // The item's picture, or absent for a title item.
    const std::optional<graphics::Image>& image() const { return m_image; }
    // Absent leaves the title to stand for the item.
    void setImage(std::optional<graphics::Image> image) { m_image = std::move(image); }
    // The item's text, or absent for an image item.
    const std::optional<std::string>& title() const { return m_title; }
    // Absent leaves the image to stand for the item.
    void setTitle(std::optional<std::string> title) { m_title = std::move(title); }
    // Plain unless created or set otherwise.
    Style style() const { return m_style; }
    // Marks the item as the confirming one, or not.
    void setStyle(Style style) { m_style = style; }
    // What the action is sent to, or null once it has gone.
    std::shared_ptr<Object> target() const { return m_target.lock(); }
    // Not retained: the caller keeps the target alive.
    void setTarget(const std::shared_ptr<Object>& target) { m_target = target; }
    // The selector sent to the target on a tap; absent sends nothing.
    const std::optional<std::string>& action() const { return m_action; }
    // Absent makes taps do nothing.
    void setAction(std::optional<std::string> action) { m_action = std::move(action); }
    // Absent means the bar's tint.
    const std::optional<graphics::Color>& tintColor() const { return m_tintColor; }
    // Absent goes back to the bar's tint.
    void setTintColor(std::optional<graphics::Color> color) { m_tintColor = color; }
    // On by default; while off, sendAction() refuses.
    bool isEnabled() const { return m_enabled; }
    // A disabled item's action is not sent.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // The view shown in place of a button, or null for a plain item.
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
