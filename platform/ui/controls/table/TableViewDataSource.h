#pragma once

#include "platform/ui/controls/table/IndexPath.h"

#include <memory>
#include <optional>

namespace ui {

class TableView;
class TableViewCell;

// Supplies a table view's rows. One section unless told otherwise.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    // One unless overridden.
    virtual int numberOfSections(TableView&) { return 1; }
    // Rows in `section`; a negative answer counts as none.
    virtual int numberOfRows(TableView& tableView, int section) = 0;
    // The cell for a visible row, usually dequeued from the table; null leaves the row empty.
    virtual std::shared_ptr<TableViewCell> cellForRow(TableView& tableView, const IndexPath& indexPath) = 0;
};

// Hears about a table view's selection and may size its rows. An answer of
// none means "not implemented": the table's own setting applies.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    // None leaves the row at the table's rowHeight.
    virtual std::optional<double> heightForRow(TableView&, const IndexPath&) { return std::nullopt; }
    // A row was selected.
    virtual void didSelectRow(TableView&, const IndexPath&) {}
    // A selected row was deselected.
    virtual void didDeselectRow(TableView&, const IndexPath&) {}
};

} // namespace ui
