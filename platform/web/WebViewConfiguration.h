#pragma once

#include "platform/web/ScriptMessageLimits.h"
#include "platform/web/UserContentController.h"

#include <memory>

namespace web {

// What a web view is created with. Web views created from copies of one
// configuration share its user content controller.
struct WebViewConfiguration {
    // The scripts and message handlers of its pages.
    std::shared_ptr<UserContentController> userContentController = UserContentController::create();
    // How much of the pages' messages the web view takes in.
    ScriptMessageLimits scriptMessageLimits;
};

} // namespace web
