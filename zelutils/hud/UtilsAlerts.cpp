/*
 * Builds and presents system alerts. Each public call makes an alert-style controller, usually
 * through plainAlert, and adds buttons made by button() in the order they should appear. It then
 * presents the alert animated, either on a given view controller or on the top-most one found
 * through zel::Application. The text-field variant reads the field back when its confirm button is
 * tapped. It reaches the alert through a weak reference, so the button's handler does not keep the
 * alert alive.
 */
#include "zelutils/hud/UtilsAlerts.h"

#include "platform/graphics/AttributedString.h"
#include "platform/graphics/Font.h"
#include "platform/ui/controller/AlertController.h"
#include "platform/ui/controller/StandardButtonTitles.h"
#include "zelutils/uikit/ApplicationNavigation.h"
#include "zelutils/uikit/view/ViewAppearance.h"

#include <memory>

namespace zel::Utils {

namespace {

using ui::AlertAction;
using ui::AlertActionStyle;
using ui::AlertController;
using ui::AlertControllerStyle;

// Point size of the attributed message in showAlertMultilineMessage; the header's 14-point
// description of that alert depends on this value.
constexpr double multilineMessageFontSize = 14;

// Wraps the caller's parameterless callback into the platform handler and ignores the action
// argument it receives. An empty `action` leaves the handler empty instead of wrapping a call that
// would throw std::bad_function_call.
std::shared_ptr<AlertAction> button(const std::string& title, AlertButtonAction action) {
    AlertAction::Handler handler;
    if (action)
        handler = [action = std::move(action)](AlertAction&) { action(); };
    return AlertAction::create(title, AlertActionStyle::defaultStyle, std::move(handler));
}

// The message comes first here, but the platform factory takes the title first, so callers must
// keep this order in mind.
std::shared_ptr<AlertController> plainAlert(const std::string& message, const std::string& title) {
    return AlertController::create(title, message, AlertControllerStyle::alert);
}

// Without a top-most controller nothing is presented and no error is reported.
void presentOnTopViewController(const std::shared_ptr<AlertController>& alert) {
    if (auto top = zel::Application::topMostViewController())
        top->present(alert, true);
}

} // namespace

void showAlertFromTopViewController(const std::string& message, const std::string& title,
                                    const std::string& firstButtonTitle,
                                    AlertButtonAction firstButtonAction) {
    auto alert = plainAlert(message, title);
    alert->addAction(button(firstButtonTitle, std::move(firstButtonAction)));
    presentOnTopViewController(alert);
}

void showAlertFromTopViewController(const std::string& message, const std::string& title,
                                    const std::string& firstButtonTitle, AlertButtonAction firstButtonAction,
                                    const std::string& secondButtonTitle,
                                    AlertButtonAction secondButtonAction) {
    auto alert = plainAlert(message, title);
    alert->addAction(button(firstButtonTitle, std::move(firstButtonAction)));
    alert->addAction(button(secondButtonTitle, std::move(secondButtonAction)));
    presentOnTopViewController(alert);
}

// Forwards an empty action, so button() gives the single button no handler.
void showAlert(const std::string& message, const std::string& title, ui::ViewController& view) {
    showAlert(message, title, view, AlertButtonAction{});
}

void showAlert(const std::string& message, const std::string& title, ui::ViewController& view,
               AlertButtonAction action) {
    auto alert = plainAlert(message, title);
    alert->addAction(button(title, std::move(action)));
    view.present(alert, true);
}

void showAlert(const std::string& message, const std::string& title, const std::string& firstButtonTitle,
               AlertButtonAction firstButtonAction, const std::string& secondButtonTitle,
               AlertButtonAction secondButtonAction, ui::ViewController& view) {
    auto alert = plainAlert(message, title);
    alert->addAction(button(firstButtonTitle, std::move(firstButtonAction)));
    alert->addAction(button(secondButtonTitle, std::move(secondButtonAction)));
    view.present(alert, true);
}

void showAlertMultilineMessage(const std::string& multilineMessage, const std::string& title,
                               const std::string& firstButtonTitle, AlertButtonAction firstButtonAction,
                               const std::string& secondButtonTitle, AlertButtonAction secondButtonAction,
                               ui::ViewController& view) {
    // Built as an attributed string so that the message carries its own font and left alignment,
    // which a plain message parameter cannot express.
    const graphics::AttributedString message(
        multilineMessage,
        {.font = Font::rounded(multilineMessageFontSize, graphics::FontWeight::regular),
         .paragraphStyle = graphics::ParagraphStyle{.alignment = graphics::TextAlignment::left}});
    // No plain message is passed; the text reaches the alert only through the attributed value set
    // below.
    auto alert = AlertController::create(title, std::nullopt, AlertControllerStyle::alert);
    // Set by key because the factory takes no attributed message; the key string must match the
    // property the platform reads.
    alert->setValue(message, "attributedMessage");
    // Kept in a variable because the same action object must be added first and then named as
    // preferred.
    auto first = button(firstButtonTitle, std::move(firstButtonAction));
    alert->addAction(first);
    alert->addAction(button(secondButtonTitle, std::move(secondButtonAction)));
    alert->setPreferredAction(first);
    view.present(alert, true);
}

void showAlertViewWithTextField(const std::string& message, const std::string& title,
                                const std::optional<std::string>& savedValueForTextField,
                                const std::optional<std::string>& placeHolderValue, ui::ViewController& view,
                                std::function<void(const std::string&)> action,
                                std::function<void(bool)> isCancelled) {
    auto alert = plainAlert(message, title);
    // A saved value takes precedence, so a field showing saved text gets no placeholder from this
    // code.
    alert->addTextField([&](ui::TextField& field) {
        if (savedValueForTextField)
            field.setText(savedValueForTextField);
        else
            field.setPlaceholder(placeHolderValue);
    });
    // The alert owns its actions, so they reach it through a weak reference.
    std::weak_ptr<AlertController> weakAlert = alert;
    // The buttons must read differently: the one that keeps the entry names
    // what the alert does, the other is the platform's plain cancel.
    auto confirm =
        AlertAction::create(title.empty() ? ui::okButtonTitle : title, AlertActionStyle::defaultStyle,
                            [weakAlert, action = std::move(action)](AlertAction&) {
                                // When the alert is already gone or has no text field, the tap
                                // does nothing.
                                auto shown = weakAlert.lock();
                                if (!shown || shown->textFields().empty())
                                    return;
                                // A field whose text is absent counts as empty.
                                const std::string text = shown->textFields().front()->text().value_or("");
                                // When the text is empty or `action` is empty, confirming calls
                                // nothing, and isCancelled is not called either.
                                if (!text.empty() && action)
                                    action(text);
                            });
    auto cancel = AlertAction::create(ui::cancelButtonTitle, AlertActionStyle::defaultStyle,
                                      [isCancelled = std::move(isCancelled)](AlertAction&) {
                                          // The cancel button always reports true; no code here
                                          // calls isCancelled with false.
                                          if (isCancelled)
                                              isCancelled(true);
                                      });
    // Cancel is added before confirm so the buttons appear in that order; setPreferredAction comes
    // after both are added.
    alert->addAction(cancel);
    alert->addAction(confirm);
    alert->setPreferredAction(confirm);
    view.present(alert, true);
}

} // namespace zel::Utils
