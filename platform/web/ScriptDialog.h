#pragma once

#include <optional>
#include <string>

namespace web {

// A dialog a page's script opened with alert(), confirm() or prompt(). The
// page's script waits until it is answered.
struct ScriptDialog {
    // Which function opened it.
    enum class Kind { alert, confirm, prompt };

    // Which function opened it.
    Kind kind = Kind::alert;
    // The text the page shows.
    std::string message;
    // The text prompt() offers to begin with.
    std::string defaultText;

    // Every field equal.
    bool operator==(const ScriptDialog&) const = default;
};

// What the script gets back: confirm() returns `confirmed`, prompt() the text
// (null when absent), alert() nothing.
struct ScriptDialogAnswer {
    // Whether the user chose OK.
    bool confirmed = false;
    // The text prompt() returns; none for null.
    std::optional<std::string> text;

    // The answer of a dialog dismissed without a choice: false, null.
    static ScriptDialogAnswer dismissed() { return {}; }

    // Every field equal.
    bool operator==(const ScriptDialogAnswer&) const = default;
};

} // namespace web
