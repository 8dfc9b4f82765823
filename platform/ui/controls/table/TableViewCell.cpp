/*
 * Builds a plain table cell and a plain header or footer view, each through adopt() and that
 * class's finish(), which installs the content view before setting the frame.
 */
#include "platform/ui/controls/table/TableViewCell.h"

namespace ui {

std::shared_ptr<TableViewCell> TableViewCell::create(const graphics::Rect& frame) {
    return finish(adopt(new TableViewCell), frame);
}

std::shared_ptr<TableViewHeaderFooterView> TableViewHeaderFooterView::create(const graphics::Rect& frame) {
    return finish(adopt(new TableViewHeaderFooterView), frame);
}

} // namespace ui
