#pragma once

#include "platform/web/ScriptDialog.h"

#include <functional>

namespace web {

class WebView;

// Shows what a page asks to show outside its own pixels: its script dialogs.
// A web view without one answers every dialog as dismissed at once (and
// writes one line), so a page never waits for a dialog nobody sees.
class UIDelegate {
public:
    // Takes the answer to a dialog; to be called exactly once.
    using DialogCompletion = std::function<void(ScriptDialogAnswer)>;

    virtual ~UIDelegate() = default;

    // Shows the dialog and calls `completion` once with the user's answer;
    // the page's script waits until then.
    virtual void runScriptDialog(WebView&, const ScriptDialog& dialog, DialogCompletion completion) = 0;
};

} // namespace web
