/*
 * Registers interface files with table and collection views, and applies the list setters declared
 * alongside. Each register function walks the names in the caller's order and creates one nib per
 * name. Most setters forward their value straight to the matching list view setter.
 * ScrollDirection and EstimatedItemSize instead act on whatever layout the collection holds when
 * they are applied. Because a chain applies left to right, a layout() after them replaces the
 * layout they changed.
 */
#include "zeluisetter/ListSetters.h"

#include "platform/ui/controls/collection/CollectionViewFlowLayout.h"
#include "platform/ui/controls/nib/Nib.h"

namespace zelui {

// An empty list registers nothing. A name listed twice is registered twice.
void registerCellNibs(ui::TableView& table, const std::vector<std::string>& classNames) {
    for (const auto& name : classNames)
        table.registerNib(ui::Nib::create(name), name);
}

void registerHeaderFooterNibs(ui::TableView& table, const std::vector<std::string>& classNames) {
    for (const auto& name : classNames)
        table.registerNibForHeaderFooterView(ui::Nib::create(name), name);
}

void registerCellNibs(ui::CollectionView& collection, const std::vector<std::string>& classNames) {
    for (const auto& name : classNames)
        collection.registerNib(ui::Nib::create(name), name);
}

// Every name is registered for the same `kind`, which is passed between the nib and the name.
void registerSupplementaryNibs(ui::CollectionView& collection, const std::vector<std::string>& classNames,
                               const std::string& kind) {
    for (const auto& name : classNames)
        collection.registerNib(ui::Nib::create(name), kind, name);
}

namespace setter {

// The same flag serves both list kinds; this overload and the next differ only in the view they
// call.
void AllowsMultipleSelection::apply(ui::TableView& table) const {
    table.setAllowsMultipleSelection(value);
}
void AllowsMultipleSelection::apply(ui::CollectionView& collection) const {
    collection.setAllowsMultipleSelection(value);
}

void RowHeight::apply(ui::TableView& table) const {
    table.setRowHeight(value);
}
void EstimatedRowHeight::apply(ui::TableView& table) const {
    table.setEstimatedRowHeight(value);
}
void SectionHeaderHeight::apply(ui::TableView& table) const {
    table.setSectionHeaderHeight(value);
}
void SectionFooterHeight::apply(ui::TableView& table) const {
    table.setSectionFooterHeight(value);
}
void EstimatedSectionHeaderHeight::apply(ui::TableView& table) const {
    table.setEstimatedSectionHeaderHeight(value);
}
void EstimatedSectionFooterHeight::apply(ui::TableView& table) const {
    table.setEstimatedSectionFooterHeight(value);
}
void SeparatorStyle::apply(ui::TableView& table) const {
    table.setSeparatorStyle(value);
}
void SeparatorColor::apply(ui::TableView& table) const {
    table.setSeparatorColor(value);
}
void SeparatorInset::apply(ui::TableView& table) const {
    table.setSeparatorInset(value);
}

// The setters below that read collectionViewLayout() see this layout only if they come after it in
// a chain.
void Layout::apply(ui::CollectionView& collection) const {
    collection.setCollectionViewLayout(value);
}

// dynamic_pointer_cast yields null for a layout that is not a flow layout, or for no layout, and
// then nothing changes. For example, `*collection | scrollDirection(d) | layout(flow2)` sets `d`
// on the old layout and leaves flow2 with its own direction.
void ScrollDirection::apply(ui::CollectionView& collection) const {
    if (auto flow =
            std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(collection.collectionViewLayout()))
        flow->setScrollDirection(value);
}

// The same flow-layout test as ScrollDirection, so a custom layout keeps its own item sizing.
void EstimatedItemSize::apply(ui::CollectionView& collection) const {
    if (auto flow =
            std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(collection.collectionViewLayout()))
        flow->setEstimatedItemSize(value);
}

void AllowsSelection::apply(ui::CollectionView& collection) const {
    collection.setAllowsSelection(value);
}

// Acts on the collection's own setter; the scroll view setters in ScrollViewSetters.h reach the
// same kind of flag through ui::ScrollView.
void VerticalScrollIndicatorVisible::apply(ui::CollectionView& collection) const {
    collection.setShowsVerticalScrollIndicator(value);
}

void HorizontalScrollIndicatorVisible::apply(ui::CollectionView& collection) const {
    collection.setShowsHorizontalScrollIndicator(value);
}

} // namespace setter

} // namespace zelui
