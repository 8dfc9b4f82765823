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
    // A collection view placed by `layout`; a null layout gets the plain base layout.
    static std::shared_ptr<CollectionView> create(const graphics::Rect& frame,
                                                  std::shared_ptr<CollectionViewLayout> layout);

    // Owned by the view; never null.
    const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return m_layout; }
    // A null layout is refused: a collection view always has one.
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);

    // The delegate (selection), or null once it has gone.
    std::shared_ptr<CollectionViewDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained: the caller keeps the delegate alive.
    void setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate) { m_delegate = delegate; }
    // The data source, or null once it has gone; without one the view is empty.
    std::shared_ptr<CollectionViewDataSource> dataSource() const { return m_dataSource.lock(); }
    // Not retained: the caller keeps the data source alive.
    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) {
        m_dataSource = dataSource;
    }

    // Cells made from the interface file are handed out under `reuseIdentifier`; a later registration
    // replaces it.
    void registerNib(std::shared_ptr<Nib> nib, const std::string& reuseIdentifier);
    // Supplementary views of `supplementaryKind` (headers, footers) made from the interface file.
    void registerNib(std::shared_ptr<Nib> nib, const std::string& supplementaryKind,
                     const std::string& reuseIdentifier);
    // What cells are registered under which identifiers.
    const ReuseRegistry& cellRegistrations() const { return m_cells; }
    // The registrations of one supplementary kind (empty for an unknown kind).
    const ReuseRegistry& supplementaryRegistrations(const std::string& kind) const;
    // A cell, reused or new; null when nothing usable is registered under the identifier.
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                            const IndexPath& indexPath);
    // A supplementary view, reused or new; null for an unknown kind or identifier.
    std::shared_ptr<CollectionReusableView>
    dequeueReusableSupplementaryView(const std::string& kind, const std::string& reuseIdentifier,
                                     const IndexPath& indexPath);
    // The cell as the given class, or null when the identifier gives another class.
    template <class Cell>
    std::shared_ptr<Cell> dequeueReusableCell(const std::string& reuseIdentifier,
                                              const IndexPath& indexPath) {
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(reuseIdentifier, indexPath));
    }

    // As the data source gives them; none without one.
    int numberOfSections() const;
    // Zero for a section out of range or without a data source.
    int numberOfItems(int section) const;

    // On by default.
    bool allowsSelection() const { return m_allowsSelection; }
    // Whether items may be selected at all.
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    // Off by default: one selected item at a time.
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    // Allows several items to be selected at once.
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
