/*
 * Creates the base layout, which starts invalid and serves no view.
 */
#include "platform/ui/controls/collection/CollectionViewLayout.h"

namespace ui {

std::shared_ptr<CollectionViewLayout> CollectionViewLayout::create() {
    return std::shared_ptr<CollectionViewLayout>(new CollectionViewLayout);
}

} // namespace ui
