/*
 * Registers, once per process, the handler that turns ActionTarget's selector into a perform()
 * call, and makes sure that handler exists before any target can be added to a control.
 */
#include "ActionTarget.h"

#include <platform/ui/runtime/SelectorTable.h>

namespace companion {

namespace {

void answerSelector() {
    // The static initialiser runs only on the first call, so the selector table gets a single
    // entry however many targets are created.
    static const bool added = [] {
        ui::SelectorTable::shared().add<ActionTarget>(ActionTarget::selector,
                                                      [](ActionTarget& target, const ui::Arguments&) {
                                                          target.perform();
                                                          return std::any{};
                                                      });
        return true;
    }();
    (void)added;
}

} // namespace

std::shared_ptr<ActionTarget> ActionTarget::create(std::function<void()> block) {
    answerSelector();
    return std::shared_ptr<ActionTarget>(new ActionTarget(std::move(block)));
}

std::shared_ptr<ActionTarget> ActionTarget::onTap(ui::Control& control, std::function<void()> block) {
    // The caller must keep the returned target: the control holds it only weakly.
    auto target = create(std::move(block));
    control.addTarget(target, selector, ui::ControlEvents::touchUpInside);
    return target;
}

} // namespace companion
