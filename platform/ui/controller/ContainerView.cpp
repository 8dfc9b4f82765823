/*
 * A view whose layout pass runs the base layout and then calls the stored function; an empty
 * function leaves it a plain view.
 */
#include "platform/ui/controller/ContainerView.h"

namespace ui {

std::shared_ptr<ContainerView> ContainerView::create(const graphics::Rect& frame,
                                                     std::function<void()> layout) {
    auto view = adopt(new ContainerView(std::move(layout)));
    view->setFrame(frame);
    return view;
}

void ContainerView::layoutSubviews() {
    View::layoutSubviews();
    if (m_layout)
        m_layout();
}

} // namespace ui
