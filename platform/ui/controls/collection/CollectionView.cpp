/*
 * Sets up a collection view around a layout and answers its reuse and count questions. The view
 * owns its layout and gives it a weak back-reference, which is cleared on the old layout when the
 * layout is replaced. Cells come from one ReuseRegistry, and supplementary views come from one
 * registry per kind. Counts come from the data source and are clamped at zero.
 */
#include "platform/ui/controls/collection/CollectionView.h"

#include <algorithm>

namespace ui {

std::shared_ptr<CollectionView> CollectionView::create(const graphics::Rect& frame,
                                                       std::shared_ptr<CollectionViewLayout> layout) {
    auto view = adopt(new CollectionView);
    view->setFrame(frame);
    // setCollectionViewLayout ignores null, so the base layout stands in here. This runs after
    // adopt because setting the layout calls shared_from_this.
    view->setCollectionViewLayout(layout ? std::move(layout) : CollectionViewLayout::create());
    return view;
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout) {
    if (!layout)
        return;
    // Detaching first means the old layout no longer reports this view.
    if (m_layout)
        m_layout->setCollectionView(nullptr);
    m_layout = std::move(layout);
    m_layout->setCollectionView(std::static_pointer_cast<CollectionView>(shared_from_this()));
    // The new layout has placed nothing for this view yet.
    m_layout->invalidateLayout();
    setNeedsLayout();
}

void CollectionView::registerNib(std::shared_ptr<Nib> nib, const std::string& reuseIdentifier) {
    m_cells.registerNib(std::move(nib), reuseIdentifier);
}

void CollectionView::registerNib(std::shared_ptr<Nib> nib, const std::string& supplementaryKind,
                                 const std::string& reuseIdentifier) {
    // On the first registration of a kind, operator[] creates its empty registry.
    m_supplementary[supplementaryKind].registerNib(std::move(nib), reuseIdentifier);
}

const ReuseRegistry& CollectionView::supplementaryRegistrations(const std::string& kind) const {
    // A shared empty registry lets an unknown kind be answered by reference without adding a map
    // entry.
    static const ReuseRegistry none;
    auto found = m_supplementary.find(kind);
    return found == m_supplementary.end() ? none : found->second;
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& reuseIdentifier,
                                                                        const IndexPath&) {
    return std::static_pointer_cast<CollectionViewCell>(
        m_cells.dequeue(reuseIdentifier, [](const ReusableView& view) {
            // The filter turns away registered views that are not cells.
            return dynamic_cast<const CollectionViewCell*>(&view) != nullptr;
        }));
}

std::shared_ptr<CollectionReusableView>
CollectionView::dequeueReusableSupplementaryView(const std::string& kind, const std::string& reuseIdentifier,
                                                 const IndexPath&) {
    auto found = m_supplementary.find(kind);
    if (found == m_supplementary.end())
        return nullptr;
    return std::static_pointer_cast<CollectionReusableView>(
        found->second.dequeue(reuseIdentifier, [](const ReusableView& view) {
            return dynamic_cast<const CollectionReusableView*>(&view) != nullptr;
        }));
}

int CollectionView::numberOfSections() const {
    auto source = dataSource();
    // The data source takes a non-const view. A negative answer such as -3 becomes 0.
    return source ? std::max(0, source->numberOfSections(const_cast<CollectionView&>(*this))) : 0;
}

int CollectionView::numberOfItems(int section) const {
    auto source = dataSource();
    // The range check asks the data source for its section count again.
    if (!source || section < 0 || section >= numberOfSections())
        return 0;
    return std::max(0, source->numberOfItems(const_cast<CollectionView&>(*this), section));
}

} // namespace ui
