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

    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItems(CollectionView& collectionView, int section) = 0;
    virtual std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& collectionView,
                                                            const IndexPath& indexPath) = 0;
};

// Hears about a collection view's selection.
class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;

    virtual void didSelectItem(CollectionView&, const IndexPath&) {}
};

} // namespace ui
