#pragma once

#include "platform/web/ScriptMessage.h"

namespace web {

class UserContentController;

// Receives the messages a page posts under the names it was added for (see
// UserContentController::add). Called on the main thread.
class ScriptMessageHandler {
public:
    virtual ~ScriptMessageHandler() = default;

    // A message posted under one of the handler's names.
    virtual void userContentController(UserContentController& controller, const ScriptMessage& message) = 0;
    // A message under the handler's name whose body was over the web view's
    // limits; it never reaches userContentController(). Ignored by default.
    virtual void userContentControllerDidRefuse(UserContentController&, const RefusedScriptMessage&) {}
};

} // namespace web
