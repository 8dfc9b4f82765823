#pragma once

#include "platform/ui/runtime/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

enum class AlertActionStyle { defaultStyle, cancel, destructive };

// One button of an alert controller: its title, its style and what a tap on
// it runs. The handler runs once the alert has been dismissed.
//
//     auto remove = AlertAction::create("Delete", AlertActionStyle::destructive,
//                                       [](AlertAction&) { plants.erase(fern); });
class PLATFORM_API AlertAction : public Object {
public:
    using Handler = std::function<void(AlertAction&)>;

    static std::shared_ptr<AlertAction> create(std::optional<std::string> title, AlertActionStyle style,
                                               Handler handler = {});

    const std::optional<std::string>& title() const { return m_title; }
    AlertActionStyle style() const { return m_style; }
    const Handler& handler() const { return m_handler; }
    // A disabled action shows dimmed and cannot be tapped.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    AlertAction(std::optional<std::string> title, AlertActionStyle style, Handler handler);

    std::optional<std::string> m_title;
    AlertActionStyle m_style;
    Handler m_handler;
    bool m_enabled = true;
};

} // namespace ui
