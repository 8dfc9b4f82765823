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
    static std::shared_ptr<CollectionViewLayout> create();

    std::shared_ptr<CollectionView> collectionView() const { return m_collectionView.lock(); }
    void setCollectionView(const std::shared_ptr<CollectionView>& view) { m_collectionView = view; }

    // Marks the layout for recomputing on the next layout pass.
    void invalidateLayout() { m_valid = false; }
    bool isValid() const { return m_valid; }
    void markValid() { m_valid = true; }

protected:
    CollectionViewLayout() = default;

private:
    std::weak_ptr<CollectionView> m_collectionView;
    bool m_valid = false;
};

} // namespace ui
