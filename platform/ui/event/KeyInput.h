#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/event/KeyCommand.h"

#include <string>

namespace ui {

// A view that takes typed text while it is its window's first responder
// (text fields, text views). The window sends it what the keyboard and its
// input method commit, and the commands of the keys that type nothing.
class PLATFORM_API KeyInput {
public:
    virtual ~KeyInput() = default;

    // Text the keyboard committed (a letter, or what a compose sequence or an
    // input method made), in place of the selection.
    virtual void insertText(const std::string& text) = 0;
    // Carries out the command; false when the view has no use for it (Tab in
    // a one-line field: the window then moves to the next field).
    virtual bool performKeyCommand(KeyCommand command) = 0;
    // What is selected, for copying; empty without a selection.
    virtual std::string selectedText() const = 0;
    // Starts taking typed text; false when refused.
    virtual bool becomeFirstResponder() = 0;
    // Stops taking typed text.
    virtual bool resignFirstResponder() = 0;
};

} // namespace ui
