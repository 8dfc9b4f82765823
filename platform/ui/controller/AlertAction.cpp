/*
 * Builds alert actions only through the factory, because the constructor is private, so every
 * action is held by a shared pointer. Title, style and handler are moved in, and each action
 * starts enabled.
 */
#include "platform/ui/controller/AlertAction.h"

namespace ui {

std::shared_ptr<AlertAction> AlertAction::create(std::optional<std::string> title, AlertActionStyle style,
                                                 Handler handler) {
    return std::shared_ptr<AlertAction>(new AlertAction(std::move(title), style, std::move(handler)));
}

AlertAction::AlertAction(std::optional<std::string> title, AlertActionStyle style, Handler handler)
    : m_title(std::move(title))
    , m_style(style)
    , m_handler(std::move(handler)) {}

} // namespace ui
