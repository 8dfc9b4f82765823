#pragma once

#include "platform/web/ScriptMessageHandler.h"

#include <memory>

namespace zel {

// Stands between a content controller and the handler it should call. The
// content controller holds its handlers strongly; the screen's controller owns
// the web view that owns the content controller, so registering the screen
// itself would keep it, its web view and the engine's processes alive for
// ever. The forwarder holds the handler weakly and drops messages once it is
// gone.
class ScriptMessageForwarder final : public web::ScriptMessageHandler {
public:
    explicit ScriptMessageForwarder(std::weak_ptr<web::ScriptMessageHandler> target)
        : m_target(std::move(target)) {}

    void userContentController(web::UserContentController& controller,
                               const web::ScriptMessage& message) override {
        if (auto target = m_target.lock())
            target->userContentController(controller, message);
    }
    void userContentControllerDidRefuse(web::UserContentController& controller,
                                        const web::RefusedScriptMessage& refused) override {
        if (auto target = m_target.lock())
            target->userContentControllerDidRefuse(controller, refused);
    }

private:
    std::weak_ptr<web::ScriptMessageHandler> m_target;
};

} // namespace zel
