/*
 * Extends text views and text fields through the shared selector table and supplies placeholder
 * and clear-button helpers. A text view's bounds getter reads the scroll view's bounds. Its setter
 * applies the new bounds and then re-lays out the label tagged 100, so a placeholder added by
 * setPlaceholder follows every bounds change. Text fields gain "modifyClearButtonWith:" and
 * "clear:", which forward to modifyClearButton and clear. The button made by modifyClearButton
 * sends "clear:" to its field, so a tap runs fieldClear, then clear, then the delegate's decision.
 */
#include "zelutils/uikit/controls/TextInput.h"

#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/runtime/SelectorTable.h"

namespace zel {

namespace {

// setPlaceholder tags the label with this value and layoutPlaceholder looks it up by the same
// value. Any other subview tagged 100 that is not a label makes the lookup cast fail, and the
// layout is skipped.
constexpr long placeholderTag = 100;

std::any textViewBounds(ui::TextView& textView, const ui::Arguments&) {
    // The qualified call reads the scroll view's bounds directly, without virtual dispatch.
    return textView.ScrollView::bounds();
}

std::any textViewSetBounds(ui::TextView& textView, const ui::Arguments& arguments) {
    // A first argument that is not a rect leaves the bounds untouched and skips the layout.
    if (auto bounds = ui::argument<graphics::Rect>(arguments, 0)) {
        textView.applyBounds(*bounds);
        // The layout runs after applyBounds, so the label is placed against the view's new
        // geometry.
        layoutPlaceholder(textView);
    }
    return {};
}

std::any fieldModifyClearButton(ui::TextField& field, const ui::Arguments& arguments) {
    // A first argument that is not an image leaves the field unchanged.
    if (auto image = ui::argument<graphics::Image>(arguments, 0))
        modifyClearButton(field, *image);
    return {};
}

std::any fieldClear(ui::TextField& field, const ui::Arguments& arguments) {
    std::shared_ptr<ui::Object> sender;
    if (!arguments.empty()) {
        // The sender is accepted first as a control, then as any object; otherwise it stays null.
        // clear does not use it.
        if (auto control = ui::argument<std::shared_ptr<ui::Control>>(arguments, 0))
            sender = *control;
        else if (auto object = ui::argument<std::shared_ptr<ui::Object>>(arguments, 0))
            sender = *object;
    }
    clear(field, sender);
    return {};
}

// Installed while the library is loaded; unloading it hands the text views and
// fields back to the platform's own members.
const ui::Installation textViewBoundsInstalled =
    ui::SelectorTable::shared().install<ui::TextView>("bounds", textViewBounds);
const ui::Installation textViewSetBoundsInstalled =
    ui::SelectorTable::shared().install<ui::TextView>("setBounds:", textViewSetBounds);
const ui::Installation modifyClearButtonInstalled =
    ui::SelectorTable::shared().install<ui::TextField>("modifyClearButtonWith:", fieldModifyClearButton);
const ui::Installation clearInstalled =
    ui::SelectorTable::shared().install<ui::TextField>("clear:", fieldClear);

} // namespace

std::shared_ptr<ui::TextField> textField(const ui::SearchBar& searchBar) {
    return searchBar.searchTextField();
}

void modifyClearButton(ui::TextField& field, const graphics::Image& with) {
    auto button = ui::Button::create(ui::ButtonType::custom);
    button->setImage(with, ui::ControlState::normal);
    // The 17×17 frame with aspect-fit content scales the image to fit without distorting it.
    button->setFrame({0, 0, 17, 17});
    button->setContentMode(ui::ContentMode::scaleAspectFit);
    // The target is the field itself with "clear:", which the installed fieldClear handles.
    button->addTarget(field.shared_from_this(), "clear:", ui::ControlEvents::touchUpInside);
    field.setRightView(button);
    field.setRightViewMode(ui::TextFieldViewMode::whileEditing);
}

void clear(ui::TextField& field, const std::shared_ptr<ui::Object>&) {
    auto delegate = field.delegate();
    if (!delegate)
        return;
    // A delegate that gives no answer counts as a refusal.
    if (delegate->textFieldShouldClear(field).value_or(false)) {
        field.setText("");
        // Sending editing-changed lets targets that watch editing changes learn that the text was
        // cleared.
        field.sendActions(ui::ControlEvents::editingChanged);
    }
}

long getPlaceholderTag() {
    return placeholderTag;
}

void setPlaceholder(ui::TextView& textView, const std::string& text, const graphics::Font& font,
                    const graphics::Color& textColor) {
    auto label = ui::Label::create();
    label->setText(text);
    label->sizeToFit();
    label->setFont(font);
    label->setTextColor(textColor);
    label->setTag(placeholderTag);
    // Visibility reflects the text only at this moment.
    label->setHidden(!textView.text().empty());
    textView.addSubview(label);
    layoutPlaceholder(textView);
}

void layoutPlaceholder(ui::TextView& textView) {
    auto label = std::dynamic_pointer_cast<ui::Label>(textView.viewWithTag(placeholderTag));
    if (!label)
        return;
    const graphics::EdgeInsets inset = textView.textContainerInset();
    const double padding = textView.textContainer()->lineFragmentPadding();
    // Example: left and top insets of 8, padding 5 and a view width of 300 give the frame (13, 6,
    // 274, label height).
    label->setFrame({inset.left + padding, inset.top - 2,
                     textView.frame().size.width - 2 * (inset.left + padding), label->frame().size.height});
}

void centerVertically(ui::TextView& textView) {
    // Example: a bounds height of 200 and content of 120 at zoom 1 give a top inset of 40. Content
    // of 250 gives a negative value, which is clamped to 0. Only the top inset changes.
    const double top = std::max(
        0.0, (textView.bounds().size.height - textView.contentSize().height * textView.zoomScale()) / 2);
    graphics::EdgeInsets inset = textView.contentInset();
    inset.top = top;
    textView.setContentInset(inset);
}

} // namespace zel
