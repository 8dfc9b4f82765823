#pragma once

#include "platform/ui/controls/collection/CollectionView.h"
#include "platform/ui/controls/table/TableView.h"
#include "zelutils/Export.h"
#include "zelutils/uikit/controls/TypeNames.h"

#include <memory>
#include <string_view>

namespace zel {

namespace detail {

// Where a typed dequeue that found no view of the asked type stops the program.
inline constexpr std::string_view tableViewUnit = "ZelUtils/UITableViewExtension";
inline constexpr std::string_view collectionViewUnit = "ZelUtils/UICollectionViewExtension";

// "Fatal error" from the unit, then the program stops.
[[noreturn]] ZEL_API void dequeueFailed(std::string_view sourceUnit);

} // namespace detail

// A cell of the type, registered under its simple name. A registration of
// another type, or none, is a programming error that stops the program.
template <std::derived_from<ui::TableViewCell> Cell>
std::shared_ptr<Cell> dequeueReusableCell(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCell(identifier<Cell>(), indexPath));
    if (!cell)
        detail::dequeueFailed(detail::tableViewUnit);
    return cell;
}

// A header or footer view of the type, registered under its simple name; as
// with cells, another type or none stops the program.
template <std::derived_from<ui::TableViewHeaderFooterView> HeaderFooter>
std::shared_ptr<HeaderFooter> dequeueReusableHeaderFooterView(ui::TableView& table) {
    auto view = std::dynamic_pointer_cast<HeaderFooter>(
        table.dequeueReusableHeaderFooterView(identifier<HeaderFooter>()));
    if (!view)
        detail::dequeueFailed(detail::tableViewUnit);
    return view;
}

// A collection's cell of the type, registered under its simple name; as with
// a table's, another type or none stops the program.
template <std::derived_from<ui::CollectionViewCell> Cell>
std::shared_ptr<Cell> dequeueReusableCell(ui::CollectionView& collection, const ui::IndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<Cell>(collection.dequeueReusableCell(identifier<Cell>(), indexPath));
    if (!cell)
        detail::dequeueFailed(detail::collectionViewUnit);
    return cell;
}

// Scrolls to the last row of the last section; nothing happens when there
// is no section or the last one is empty (whatever the earlier ones hold).
ZEL_API void scrollTo(ui::TableView& table, ui::TableViewScrollPosition position, bool animated);

} // namespace zel
