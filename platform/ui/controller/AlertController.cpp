/*
 * Runs an alert or action sheet. The controller keeps the title, message, actions, preferred
 * action and text fields, and every change is pushed to its AlertView through refreshView once the
 * view is loaded. Taps from the view's buttons arrive through a selector registered at static
 * initialisation, which maps a button's tag to an action index and calls tap. tap dismisses the
 * controller and runs the action's handler once dismissal completes. Text fields take focus when
 * the alert appears and give it up as it disappears.
 */
#include "platform/ui/controller/AlertController.h"

#include "platform/ui/controller/AlertView.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "platform/ui/system/Screen.h"

#include <algorithm>

namespace ui {

namespace {

// The buttons of the alert view send their taps here; the tag is the action's index.
const bool alertActionSelectorRegistered = [] {
    // Runs once during static initialisation; the bool only exists to force the lambda to run. A
    // missing sender or a negative or out-of-range tag is ignored.
    SelectorTable::shared().add<AlertController>(
        "alertActionTapped:", [](AlertController& alert, const Arguments& arguments) {
            const auto sender = argument<std::shared_ptr<Control>>(arguments, 0);
            if (sender && *sender && (*sender)->tag() >= 0 &&
                static_cast<std::size_t>((*sender)->tag()) < alert.actions().size())
                alert.tap(*alert.actions()[static_cast<std::size_t>((*sender)->tag())]);
            return std::any{};
        });
    return true;
}();

// Accepts a plain T or a std::optional<T>. An empty outer result means the wrong type; an empty
// inner one means the value was set to nothing, which clears the field.
template <class T> std::optional<std::optional<T>> optionalValue(const std::any& value) {
    if (const auto* plain = std::any_cast<T>(&value))
        return std::optional<T>(*plain);
    if (const auto* optional = std::any_cast<std::optional<T>>(&value))
        return *optional;
    return std::nullopt;
}

} // namespace

std::shared_ptr<AlertController> AlertController::create(std::optional<std::string> title,
                                                         std::optional<std::string> message,
                                                         AlertControllerStyle preferredStyle) {
    return std::shared_ptr<AlertController>(
        new AlertController(std::move(title), std::move(message), preferredStyle));
}

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message,
                                 AlertControllerStyle style)
    : m_message(std::move(message))
    , m_style(style) {
    setTitle(std::move(title));
    setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
}

// Leaves the attributed message as it is.
void AlertController::setMessage(std::optional<std::string> message) {
    m_message = std::move(message);
    refreshView();
}

bool AlertController::setValue(const std::any& value, std::string_view key) {
    // Only these three keys are handled. Any other key, or a value of the wrong type, returns
    // false without refreshing the view.
    if (key == "title") {
        auto title = optionalValue<std::string>(value);
        if (!title)
            return false;
        setTitle(std::move(*title));
    } else if (key == "message") {
        auto message = optionalValue<std::string>(value);
        if (!message)
            return false;
        // Sets the member directly rather than through setMessage, so the view refreshes once,
        // below.
        m_message = std::move(*message);
    } else if (key == "attributedMessage") {
        auto message = optionalValue<graphics::AttributedString>(value);
        if (!message)
            return false;
        m_attributedMessage = std::move(*message);
    } else {
        return false;
    }
    refreshView();
    return true;
}

std::optional<std::any> AlertController::value(std::string_view key) const {
    if (key == "title")
        return title();
    if (key == "message")
        return m_message;
    if (key == "attributedMessage")
        return m_attributedMessage;
    return std::nullopt;
}

void AlertController::addAction(const std::shared_ptr<AlertAction>& action) {
    // Null and repeated actions are ignored, so each action appears once and its index, which is
    // its button's tag, stays stable.
    if (!action || std::ranges::find(m_actions, action) != m_actions.end())
        return;
    m_actions.push_back(action);
    refreshView();
}

void AlertController::setPreferredAction(const std::shared_ptr<AlertAction>& action) {
    // Null clears the preferred action. An action not yet added is refused, so addAction must come
    // first.
    if (action && std::ranges::find(m_actions, action) == m_actions.end())
        return;
    m_preferredAction = action;
    refreshView();
}

void AlertController::addTextField(const TextFieldConfiguration& configuration) {
    // Text fields exist only in alert style; for an action sheet nothing is created and the
    // configuration never runs.
    if (m_style != AlertControllerStyle::alert)
        return;
    auto field = TextField::create();
    field->setFont(graphics::Font::systemFont(13));
    field->setBorderStyle(TextBorderStyle::roundedRect);
    // The configuration runs after the defaults, so it can override the font and border.
    if (configuration)
        configuration(*field);
    m_textFields.push_back(std::move(field));
    refreshView();
}

bool AlertController::tap(const AlertAction& action) {
    // Matches by address, since the caller passes a reference rather than the shared pointer.
    const auto found =
        std::ranges::find_if(m_actions, [&](const auto& candidate) { return candidate.get() == &action; });
    // Unknown or disabled actions, or an alert that is not presented, are refused with false.
    if (found == m_actions.end() || !action.isEnabled() || !presentingViewController())
        return false;
    // The captured pointers keep both the controller and the tapped action alive until dismissal
    // finishes and the handler has run.
    auto protector = std::static_pointer_cast<AlertController>(shared_from_this());
    dismiss(true, [protector, tapped = *found] {
        if (tapped->handler())
            tapped->handler()(*tapped);
    });
    return true;
}

void AlertController::loadView() {
    setView(AlertView::create(Screen::main().bounds()));
}

void AlertController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    refreshView();
}

void AlertController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // Only the first field takes focus.
    if (!m_textFields.empty())
        m_textFields.front()->becomeFirstResponder();
}

void AlertController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    for (const auto& field : m_textFields)
        field->resignFirstResponder();
}

void AlertController::refreshView() {
    // Before the view loads there is nothing to update; viewWillAppear refreshes it later.
    if (!isViewLoaded())
        return;
    // A view that is not an AlertView is left untouched.
    if (auto alertView = std::dynamic_pointer_cast<AlertView>(view()))
        alertView->update(*this);
}

} // namespace ui
