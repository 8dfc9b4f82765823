#pragma once

#include "platform/web/ScriptMessageLimits.h"
#include "platform/web/UserContentController.h"

#include <memory>

namespace web {

// What a web view is created with. Web views created from copies of one
// configuration share its user content controller.
struct WebViewConfiguration {
    std::shared_ptr<UserContentController> userContentController = UserContentController::create();
    ScriptMessageLimits scriptMessageLimits;
};

} // namespace web
