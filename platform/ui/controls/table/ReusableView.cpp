/*
 * Creates the content view in the constructor and adds it as a subview only when
 * installContentView is called. Every layout stretches it over the bounds.
 */
#include "platform/ui/controls/table/ReusableView.h"

namespace ui {

ReusableView::ReusableView()
    : m_contentView(View::create()) {}

void ReusableView::installContentView() {
    addSubview(m_contentView);
}

void ReusableView::layoutSubviews() {
    View::layoutSubviews();
    m_contentView->setFrame({{0, 0}, bounds().size});
}

} // namespace ui
