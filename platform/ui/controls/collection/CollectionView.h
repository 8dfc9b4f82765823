#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/controls/collection/CollectionViewCell.h"
#include "platform/ui/controls/collection/CollectionViewDataSource.h"
#include "platform/ui/controls/collection/CollectionViewLayout.h"
#include "platform/ui/controls/nib/Nib.h"
#include "platform/ui/controls/scroll/ScrollView.h"
#include "platform/ui/controls/table/ReuseRegistry.h"

#include <map>
#include <memory>
#include <string>

namespace ui {

// Items in sections, placed by a layout and shown in reusable cells and
// supplementary views registered per reuse identifier. Delegate and data
// source are weak references; the layout is owned.
class PLATFORM_API CollectionView : public ScrollView {
public:
    static std::shared_ptr<CollectionView> create(const graphics::Rect& frame,
                                                  std::shared_ptr<CollectionViewLayout> layout);

    const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return m_layout; }
    // A null layout is refused: a collection view always has one.
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);

    std::shared_ptr<CollectionViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate) { m_delegate = delegate; }
    std::shared_ptr<CollectionViewDataSource> dataSource() const { return m_dataSource.lock(); }
    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) {
        m_dataSource = dataSource;
    }

    void registerNib(std::shared_ptr<Nib> nib, const std::string& reuseIdentifier);
    void registerNib(std::shared_ptr<Nib> nib, const std::string& supplementaryKind,
                     const std::string& reuseIdentifier);
    const ReuseRegistry& cellRegistrations() const { return m_cells; }
    // The registrations of one supplementary kind (empty for an unknown kind).
    const ReuseRegistry& supplementaryRegistrations(const std::string& kind) const;
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                            const IndexPath& indexPath);
    std::shared_ptr<CollectionReusableView>
    dequeueReusableSupplementaryView(const std::string& kind, const std::string& reuseIdentifier,
                                     const IndexPath& indexPath);
    template <class Cell>
    std::shared_ptr<Cell> dequeueReusableCell(const std::string& reuseIdentifier,
                                              const IndexPath& indexPath) {
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(reuseIdentifier, indexPath));
    }

    int numberOfSections() const;
    int numberOfItems(int section) const;

    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows) { m_allowsMultipleSelection = allows; }

protected:
    CollectionView() = default;

private:
    std::shared_ptr<CollectionViewLayout> m_layout;
    std::weak_ptr<CollectionViewDelegate> m_delegate;
    std::weak_ptr<CollectionViewDataSource> m_dataSource;
    ReuseRegistry m_cells;
    std::map<std::string, ReuseRegistry> m_supplementary;
    bool m_allowsSelection = true;
    bool m_allowsMultipleSelection = false;
};

} // namespace ui
