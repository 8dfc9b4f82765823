#include "platform/ui/display/WindowPresenter.h"
#include "platform/ui/event/KeyInput.h"
#include "platform/ui/event/NotificationCenter.h"
#include "platform/ui/event/SystemNotifications.h"
#include "platform/ui/window/Window.h"

#include <algorithm>
#include <functional>

namespace ui {

namespace {

// The views of the tree that take typed text, in the order a reader meets
// them (depth first, subviews in order), skipping hidden ones.
void collectKeyInputs(const std::shared_ptr<View>& view, std::vector<std::shared_ptr<View>>& found) {
    if (view->isHidden())
        return;
    if (dynamic_cast<KeyInput*>(view.get()))
        found.push_back(view);
    for (const auto& subview : view->subviews())
        collectKeyInputs(subview, found);
}

} // namespace

void Window::textInputDidBegin(const std::shared_ptr<View>& responder) {
    auto previous = firstResponder();
    if (previous == responder)
        return;
    m_firstResponder = responder;
    if (previous) {
        if (auto* input = dynamic_cast<KeyInput*>(previous.get()))
            input->resignFirstResponder();
    }
    if (m_presenter)
        m_presenter->setTextInputActive(true);
    if (!previous)
        postKeyboardNotifications(true);
}

void Window::textInputDidEnd(const View& responder) {
    if (firstResponder().get() != &responder)
        return;
    m_firstResponder.reset();
    if (m_presenter)
        m_presenter->setTextInputActive(false);
    postKeyboardNotifications(false);
}

// A desktop keyboard takes no room on the screen: the notifications carry a
// frame of no height at the window's bottom edge, shown at once, so what
// listens for them (the HUD moving out of the keyboard's way) runs as it
// would on a phone.
void Window::postKeyboardNotifications(bool showing) {
    const graphics::Rect area = bounds();
    const UserInfo info{
        {keyboardFrameEndUserInfoKey, graphics::Rect{area.minX(), area.maxY(), area.width(), 0}},
        {keyboardAnimationDurationUserInfoKey, 0.0}};
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.post(showing ? keyboardWillShowNotification : keyboardWillHideNotification, nullptr, info);
    center.post(showing ? keyboardDidShowNotification : keyboardDidHideNotification, nullptr, info);
}

void Window::sendText(const std::string& text) {
    auto responder = firstResponder();
    if (auto* input = dynamic_cast<KeyInput*>(responder.get()))
        input->insertText(text);
}

bool Window::sendKeyCommand(KeyCommand command) {
    auto responder = firstResponder();
    auto* input = dynamic_cast<KeyInput*>(responder.get());
    if (input && input->performKeyCommand(command))
        return true;
    if (command == KeyCommand::insertTab || command == KeyCommand::insertBacktab)
        return moveFirstResponder(command == KeyCommand::insertTab);
    return false;
}

bool Window::moveFirstResponder(bool forward) {
    std::vector<std::shared_ptr<View>> inputs;
    collectKeyInputs(std::static_pointer_cast<View>(shared_from_this()), inputs);
    if (inputs.empty())
        return false;
    auto current = std::ranges::find(inputs, firstResponder());
    std::size_t index = 0;
    if (current != inputs.end()) {
        const std::size_t at = static_cast<std::size_t>(current - inputs.begin());
        index = forward ? (at + 1) % inputs.size() : (at + inputs.size() - 1) % inputs.size();
    } else if (!forward) {
        index = inputs.size() - 1;
    }
    return dynamic_cast<KeyInput*>(inputs[index].get())->becomeFirstResponder();
}

} // namespace ui
