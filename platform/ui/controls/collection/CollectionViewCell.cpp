/*
 * Builds the base supplementary view and cell through finish, which installs the content view
 * before setting the frame.
 */
#include "platform/ui/controls/collection/CollectionViewCell.h"

namespace ui {

std::shared_ptr<CollectionReusableView> CollectionReusableView::create(const graphics::Rect& frame) {
    return finish(adopt(new CollectionReusableView), frame);
}

std::shared_ptr<CollectionViewCell> CollectionViewCell::create(const graphics::Rect& frame) {
    return finish(adopt(new CollectionViewCell), frame);
}

} // namespace ui
