#pragma once

#include "platform/graphics/AttributedString.h"
#include "platform/ui/controller/AlertAction.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controls/text/TextField.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// An action sheet rises from the bottom; an alert is a box in the middle of the screen.
enum class AlertControllerStyle { actionSheet, alert };

// An alert (a box in the middle of the screen) or an action sheet (buttons
// rising from the bottom): a title, a message, a button per action in the
// order added and, for alerts, text fields. It is presented like any other
// controller. A tap on an action's button dismisses the alert and then runs
// the action's handler; hosts and tests tap through tap().
//
//     auto alert = AlertController::create("Rename plant", std::nullopt, AlertControllerStyle::alert);
//     alert->addTextField([](TextField& field) { field.setPlaceholder("Name"); });
//     std::weak_ptr<AlertController> weakAlert = alert; // the alert owns the action
//     auto save = AlertAction::create("Save", AlertActionStyle::defaultStyle, [weakAlert](AlertAction&) {
//         if (auto shown = weakAlert.lock())
//             rename(shown->textFields()[0]->text().value_or(""));
//     });
//     alert->addAction(save);
//     alert->setPreferredAction(save);
//     screen->present(alert, true);
//
// A message with attributes is set, as on the phone, through the key-value
// property "attributedMessage"; it is shown instead of the plain message.
class PLATFORM_API AlertController : public ViewController {
public:
    // Called with a newly added text field, before it is shown.
    using TextFieldConfiguration = std::function<void(TextField&)>;

    // An alert or action sheet with no actions yet; the style is fixed.
    static std::shared_ptr<AlertController> create(std::optional<std::string> title,
                                                   std::optional<std::string> message,
                                                   AlertControllerStyle preferredStyle);

    // Fixed at creation.
    AlertControllerStyle preferredStyle() const { return m_style; }
    // Shown under the title unless an attributed message is set.
    const std::optional<std::string>& message() const { return m_message; }
    // Updates the view if it is loaded.
    void setMessage(std::optional<std::string> message);
    // Set through the key-value property "attributedMessage"; shown instead of the plain message.
    const std::optional<graphics::AttributedString>& attributedMessage() const { return m_attributedMessage; }

    // Key-value access to "title" and "message" (optional texts) and
    // "attributedMessage" (an optional attributed text). Setting is refused
    // (false) for another key or a value of another type.
    bool setValue(const std::any& value, std::string_view key);
    // The value under `key`, or absent for an unknown key.
    std::optional<std::any> value(std::string_view key) const;

    // In the order added; the alert owns them.
    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return m_actions; }
    // Appends the action; one already added is not added twice.
    void addAction(const std::shared_ptr<AlertAction>& action);
    // The action shown emphasised. Only one of the alert's actions (or none) is taken.
    std::shared_ptr<AlertAction> preferredAction() const { return m_preferredAction; }
    // An action not added to this alert is ignored; null takes the emphasis away.
    void setPreferredAction(const std::shared_ptr<AlertAction>& action);

    // In the order added; empty for an action sheet.
    const std::vector<std::shared_ptr<TextField>>& textFields() const { return m_textFields; }
    // Adds a text field (alerts only: an action sheet takes none) and hands it
    // to the configuration, which may change its text, placeholder and looks.
    void addTextField(const TextFieldConfiguration& configuration = {});

    // What a user's tap on the action's button does: the alert is dismissed
    // (animated) and then the action's handler runs. Refused (false) while the
    // alert is not presented, or for a disabled action or one of another alert.
    bool tap(const AlertAction& action);

    void loadView() override;
    void viewWillAppear(bool animated) override;
    // The first text field takes typing as the alert appears, as on the
    // phone, and gives it up as the alert goes.
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

protected:
    // For subclasses; callers use create().
    AlertController(std::optional<std::string> title, std::optional<std::string> message,
                    AlertControllerStyle style);

private:
    // Shows the current title, message, fields and actions if the view is loaded.
    void refreshView();

    std::optional<std::string> m_message;
    std::optional<graphics::AttributedString> m_attributedMessage;
    AlertControllerStyle m_style;
    std::vector<std::shared_ptr<AlertAction>> m_actions;
    std::shared_ptr<AlertAction> m_preferredAction;
    std::vector<std::shared_ptr<TextField>> m_textFields;
};

} // namespace ui
