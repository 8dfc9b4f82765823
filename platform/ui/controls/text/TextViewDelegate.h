#pragma once

#include <optional>

namespace ui {

class TextView;

// What a text view tells and asks its delegate while it is edited. An answer
// of none means the delegate does not implement that question, and the view
// does what it would without a delegate.
class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;

    // Whether the view may begin editing.
    virtual std::optional<bool> textViewShouldBeginEditing(TextView&) { return std::nullopt; }
    // The view became first responder and takes typed text.
    virtual void textViewDidBeginEditing(TextView&) {}
    // Typing changed the text (setting it does not tell).
    virtual void textViewDidChange(TextView&) {}
    // The view stopped taking typed text.
    virtual void textViewDidEndEditing(TextView&) {}
};

} // namespace ui
