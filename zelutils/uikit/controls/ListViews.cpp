/*
 * Holds the compiled parts of the list view helpers: the stop path shared by every typed dequeue
 * template, and the scroll to the final row.
 */
#include "zelutils/uikit/controls/ListViews.h"

#include "platform/foundation/process/Fatal.h"

namespace zel {

namespace detail {

void dequeueFailed(std::string_view sourceUnit) {
    // The stop is reported under the given unit, with an empty message.
    foundation::fatalError(sourceUnit, "");
}

} // namespace detail

void scrollTo(ui::TableView& table, ui::TableViewScrollPosition position, bool animated) {
    const int sections = table.numberOfSections();
    if (sections < 1)
        return;
    // Only the last section is examined. Row counts [4, 2, 0] cause no scroll even though earlier
    // sections have rows.
    const int rows = table.numberOfRows(sections - 1);
    if (rows < 1)
        return;
    table.scrollToRow({sections - 1, rows - 1}, position, animated);
}

} // namespace zel
