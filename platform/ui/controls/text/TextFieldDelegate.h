#pragma once

#include <optional>

namespace ui {

class TextField;

// What a text field asks of its delegate. An answer of none means the
// delegate does not implement that question, and the field does what it
// would without a delegate.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    // Whether the field may clear its text now.
    virtual std::optional<bool> textFieldShouldClear(TextField&) { return std::nullopt; }
    // Whether the field may begin editing.
    virtual std::optional<bool> textFieldShouldBeginEditing(TextField&) { return std::nullopt; }
    // Return was pressed while editing; false keeps the field editing and sends nothing.
    virtual std::optional<bool> textFieldShouldReturn(TextField&) { return std::nullopt; }
};

} // namespace ui
