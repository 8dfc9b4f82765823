#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/runtime/Object.h"

#include <memory>

namespace ui {

class CollectionView;

// Decides where a collection view's items go. Subclasses (the flow layout, or
// a caller's own layout) keep their own settings; a layout belongs to at most
// one collection view at a time.
class PLATFORM_API CollectionViewLayout : public Object {
public:
    // The plain base layout, which places nothing of its own.
    static std::shared_ptr<CollectionViewLayout> create();

    // The view the layout serves, or null (not retained).
    std::shared_ptr<CollectionView> collectionView() const { return m_collectionView.lock(); }
    // Called by the collection view when it takes the layout on.
    void setCollectionView(const std::shared_ptr<CollectionView>& view) { m_collectionView = view; }

    // Marks the layout for recomputing on the next layout pass.
    void invalidateLayout() { m_valid = false; }
    // False once invalidated, until the layout has been recomputed.
    bool isValid() const { return m_valid; }
    // Called after recomputing, so the next pass can skip the work.
    void markValid() { m_valid = true; }

protected:
    CollectionViewLayout() = default;

private:
    std::weak_ptr<CollectionView> m_collectionView;
    bool m_valid = false;
};

} // namespace ui
