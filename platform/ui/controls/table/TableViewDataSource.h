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

    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRows(TableView& tableView, int section) = 0;
    virtual std::shared_ptr<TableViewCell> cellForRow(TableView& tableView, const IndexPath& indexPath) = 0;
};

// Hears about a table view's selection and may size its rows. An answer of
// none means "not implemented": the table's own setting applies.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    virtual std::optional<double> heightForRow(TableView&, const IndexPath&) { return std::nullopt; }
    virtual void didSelectRow(TableView&, const IndexPath&) {}
    virtual void didDeselectRow(TableView&, const IndexPath&) {}
};

} // namespace ui
