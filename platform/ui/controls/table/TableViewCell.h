#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/controls/table/ReusableView.h"

#include <memory>

namespace ui {

// One row of a table view. Subclasses that are made from interface files add
// a static create() of their own and register with the ClassRegistry.
class PLATFORM_API TableViewCell : public ReusableView {
public:
    // An empty cell, not selected.
    static std::shared_ptr<TableViewCell> create(const graphics::Rect& frame = {});

    // Set by the table; the cell draws itself selected while it is.
    bool isSelected() const { return m_selected; }
    // Does not tell the table; use the table's selectRow() for that.
    void setSelected(bool selected) { m_selected = selected; }
    void prepareForReuse() override { m_selected = false; }

protected:
    TableViewCell() = default;

    // For subclasses: `return finish(adopt(new PlantCell), frame);`
    template <class Cell>
    static std::shared_ptr<Cell> finish(std::shared_ptr<Cell> cell, const graphics::Rect& frame) {
        cell->installContentView();
        cell->setFrame(frame);
        return cell;
    }

private:
    bool m_selected = false;
};

// A section header or footer of a table view.
class PLATFORM_API TableViewHeaderFooterView : public ReusableView {
public:
    // An empty header or footer view.
    static std::shared_ptr<TableViewHeaderFooterView> create(const graphics::Rect& frame = {});

protected:
    TableViewHeaderFooterView() = default;

    // For subclasses' create(): installs the content view and sets the frame.
    template <class HeaderFooter>
    static std::shared_ptr<HeaderFooter> finish(std::shared_ptr<HeaderFooter> view,
                                                const graphics::Rect& frame) {
        view->installContentView();
        view->setFrame(frame);
        return view;
    }
};

} // namespace ui
