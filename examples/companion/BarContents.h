#pragma once

#include "ActionTarget.h"

#include <memory>
#include <platform/ui/controller/NavigationController.h>
#include <platform/ui/controls/button/Button.h>
#include <platform/ui/controls/label/Label.h>

namespace companion {

// What the navigation bar shows of its top item: the title in the middle and,
// on the left, the back button (titled after the item below) or the item's
// own left button. The interface platform's bar draws only its background, so
// the app puts these views in it; a screen calls show() as it appears.
class BarContents : public ui::View {
public:
    // The contents in the bar of `navigation`, added on first use.
    static std::shared_ptr<BarContents> in(ui::NavigationController& navigation);

    // Shows the top item of the navigation controller's bar.
    void show(ui::NavigationController& navigation);

    void layoutSubviews() override;

private:
    BarContents() = default;
    void build();

    std::shared_ptr<ui::Label> m_title;
    std::shared_ptr<ui::Button> m_left;
    std::shared_ptr<ActionTarget> m_leftAction;
};

} // namespace companion
