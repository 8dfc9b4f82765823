/*
 * Creates flow layouts and changes their settings. Each setter stores its value and then
 * invalidates the layout, so the next pass recomputes placement. No setter compares with the old
 * value, so setting an unchanged value still invalidates.
 */
#include "platform/ui/controls/collection/CollectionViewFlowLayout.h"

namespace ui {

std::shared_ptr<CollectionViewFlowLayout> CollectionViewFlowLayout::create() {
    // The defaults come from the member initializers.
    return std::shared_ptr<CollectionViewFlowLayout>(new CollectionViewFlowLayout);
}

void CollectionViewFlowLayout::setScrollDirection(ScrollDirection direction) {
    m_scrollDirection = direction;
    invalidateLayout();
}

void CollectionViewFlowLayout::setItemSize(graphics::Size size) {
    m_itemSize = size;
    invalidateLayout();
}

void CollectionViewFlowLayout::setEstimatedItemSize(graphics::Size size) {
    m_estimatedItemSize = size;
    invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumLineSpacing(double spacing) {
    m_minimumLineSpacing = spacing;
    invalidateLayout();
}

void CollectionViewFlowLayout::setMinimumInteritemSpacing(double spacing) {
    m_minimumInteritemSpacing = spacing;
    invalidateLayout();
}

void CollectionViewFlowLayout::setSectionInset(const graphics::EdgeInsets& inset) {
    m_sectionInset = inset;
    invalidateLayout();
}

} // namespace ui
