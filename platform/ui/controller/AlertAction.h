#pragma once

#include "platform/ui/runtime/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

// A cancel action gets its own box in an action sheet; a destructive one is drawn in red.
enum class AlertActionStyle { defaultStyle, cancel, destructive };

// One button of an alert controller: its title, its style and what a tap on
// it runs. The handler runs once the alert has been dismissed.
//
//     auto remove = AlertAction::create("Delete", AlertActionStyle::destructive,
//                                       [](AlertAction&) { plants.erase(fern); });
class PLATFORM_API AlertAction : public Object {
public:
    // Runs after the alert has been dismissed, given the action tapped.
    using Handler = std::function<void(AlertAction&)>;

    // An enabled action; an empty handler makes the button only dismiss the alert.
    static std::shared_ptr<AlertAction> create(std::optional<std::string> title, AlertActionStyle style,
                                               Handler handler = {});

    // The button's text; absent shows an empty button.
    const std::optional<std::string>& title() const { return m_title; }
    // Fixed at creation.
    AlertActionStyle style() const { return m_style; }
    // May be empty.
    const Handler& handler() const { return m_handler; }
    // A disabled action shows dimmed and cannot be tapped.
    bool isEnabled() const { return m_enabled; }
    // A disabled action's button is dimmed and a tap on it is refused.
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    AlertAction(std::optional<std::string> title, AlertActionStyle style, Handler handler);

    std::optional<std::string> m_title;
    AlertActionStyle m_style;
    Handler m_handler;
    bool m_enabled = true;
};

} // namespace ui
