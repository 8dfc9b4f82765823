#pragma once

#include <optional>
#include <string>

namespace web {

// A dialog a page's script opened with alert(), confirm() or prompt(). The
// page's script waits until it is answered.
struct ScriptDialog {
    enum class Kind { alert, confirm, prompt };

    Kind kind = Kind::alert;
    std::string message;
    // The text prompt() offers to begin with.
    std::string defaultText;

    bool operator==(const ScriptDialog&) const = default;
};

// What the script gets back: confirm() returns `confirmed`, prompt() the text
// (null when absent), alert() nothing.
struct ScriptDialogAnswer {
    bool confirmed = false;
    std::optional<std::string> text;

    // The answer of a dialog dismissed without a choice: false, null.
    static ScriptDialogAnswer dismissed() { return {}; }

    bool operator==(const ScriptDialogAnswer&) const = default;
};

} // namespace web
