#include "platform/ui/controls/text/TextField.h"

namespace ui {

namespace {

bool shows(TextFieldViewMode mode, bool editing) {
    switch (mode) {
    case TextFieldViewMode::never:
        return false;
    case TextFieldViewMode::whileEditing:
        return editing;
    case TextFieldViewMode::unlessEditing:
        return !editing;
    case TextFieldViewMode::always:
        return true;
    }
    return false;
}

} // namespace

std::shared_ptr<TextField> TextField::create(const graphics::Rect& frame) {
    auto field = adopt(new TextField);
    field->setFrame(frame);
    return field;
}

TextField::TextField()
    : m_font(graphics::Font::systemFont(defaultFontSize)) {}

void TextField::setFont(std::optional<graphics::Font> font) {
    m_font = font.value_or(graphics::Font::systemFont(defaultFontSize));
}

void TextField::setLeftView(std::shared_ptr<View> view) {
    replaceOverlay(m_leftView, std::move(view));
}

void TextField::setRightView(std::shared_ptr<View> view) {
    replaceOverlay(m_rightView, std::move(view));
}

void TextField::setLeftViewMode(TextFieldViewMode mode) {
    m_leftViewMode = mode;
    updateOverlayVisibility();
}

void TextField::setRightViewMode(TextFieldViewMode mode) {
    m_rightViewMode = mode;
    updateOverlayVisibility();
}

void TextField::replaceOverlay(std::shared_ptr<View>& slot, std::shared_ptr<View> view) {
    if (slot && slot->superview().get() == this)
        slot->removeFromSuperview();
    slot = std::move(view);
    if (slot)
        addSubview(slot);
    updateOverlayVisibility();
    setNeedsLayout();
}

void TextField::updateOverlayVisibility() {
    if (m_leftView)
        m_leftView->setHidden(!shows(m_leftViewMode, m_editing));
    if (m_rightView)
        m_rightView->setHidden(!shows(m_rightViewMode, m_editing));
}

bool TextField::becomeFirstResponder() {
    if (m_editing)
        return true;
    if (auto delegate = this->delegate(); delegate && delegate->textFieldShouldBeginEditing(*this) == false)
        return false;
    m_editing = true;
    updateOverlayVisibility();
    sendActions(ControlEvents::editingDidBegin);
    return true;
}

bool TextField::resignFirstResponder() {
    if (!m_editing)
        return true;
    m_editing = false;
    updateOverlayVisibility();
    sendActions(ControlEvents::editingDidEnd);
    return true;
}

void TextField::layoutSubviews() {
    Control::layoutSubviews();
    const graphics::Rect area = bounds();
    // Overlay views keep their own size and sit at the ends, vertically centred.
    if (m_leftView) {
        const graphics::Size size = m_leftView->frame().size;
        m_leftView->setFrame({0, (area.size.height - size.height) / 2, size.width, size.height});
    }
    if (m_rightView) {
        const graphics::Size size = m_rightView->frame().size;
        m_rightView->setFrame(
            {area.size.width - size.width, (area.size.height - size.height) / 2, size.width, size.height});
    }
}

} // namespace ui
