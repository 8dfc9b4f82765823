/*
 * Implements the scroll view's offset and zoom setters. The content offset is the bounds origin,
 * so moving it moves what the view shows. The zoom scale is kept within its limits.
 */
#include "platform/ui/controls/scroll/ScrollView.h"

#include <algorithm>

namespace ui {

std::shared_ptr<ScrollView> ScrollView::create(const graphics::Rect& frame) {
    auto view = adopt(new ScrollView);
    view->setFrame(frame);
    return view;
}

void ScrollView::setContentOffset(graphics::Point offset) {
    graphics::Rect moved = bounds();
    moved.origin = offset;
    setBounds(moved);
}

void ScrollView::setContentOffset(graphics::Point offset, bool animated) {
    if (!animated) {
        setContentOffset(offset);
        return;
    }
    View::animate(0.3, [&] { setContentOffset(offset); });
}

void ScrollView::setZoomScale(double scale) {
    // The upper bound is never below the minimum, which keeps std::clamp's precondition. For
    // example, with minimum 1 and maximum 0.5, a scale of 3 becomes 1.
    m_zoomScale = std::clamp(scale, m_minimumZoomScale, std::max(m_minimumZoomScale, m_maximumZoomScale));
}

} // namespace ui
