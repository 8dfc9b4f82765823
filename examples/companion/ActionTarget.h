#pragma once

#include <functional>
#include <memory>
#include <platform/ui/controls/control/Control.h>
#include <platform/ui/runtime/Object.h>

namespace companion {

// A block as the target of a control's action: controls send selectors to
// targets, and this target runs its block for the one selector it answers.
// Controls hold their targets weakly: the screen keeps the target.
class ActionTarget : public ui::Object {
public:
    static constexpr const char* selector = "perform:";

    static std::shared_ptr<ActionTarget> create(std::function<void()> block);

    // Sends taps of `control` (touch up inside) to a new target running `block`.
    static std::shared_ptr<ActionTarget> onTap(ui::Control& control, std::function<void()> block);

    void perform() const { m_block(); }

private:
    explicit ActionTarget(std::function<void()> block)
        : m_block(std::move(block)) {}

    std::function<void()> m_block;
};

} // namespace companion
