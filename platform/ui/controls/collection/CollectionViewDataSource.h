#pragma once

#include "platform/ui/controls/table/IndexPath.h"

#include <memory>

namespace ui {

class CollectionView;
class CollectionViewCell;

// Supplies a collection view's items. One section unless told otherwise.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    // One unless overridden.
    virtual int numberOfSections(CollectionView&) { return 1; }
    // Items in `section`; a negative answer counts as none.
    virtual int numberOfItems(CollectionView& collectionView, int section) = 0;
    // The cell for an item, usually dequeued from the view; null leaves the place empty.
    virtual std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& collectionView,
                                                            const IndexPath& indexPath) = 0;
};

// Hears about a collection view's selection.
class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;

    // An item was selected.
    virtual void didSelectItem(CollectionView&, const IndexPath&) {}
};

} // namespace ui
