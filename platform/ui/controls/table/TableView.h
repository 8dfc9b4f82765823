#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Color.h"
#include "platform/ui/controls/nib/Nib.h"
#include "platform/ui/controls/scroll/ScrollView.h"
#include "platform/ui/controls/table/IndexPath.h"
#include "platform/ui/controls/table/ReuseRegistry.h"
#include "platform/ui/controls/table/TableViewCell.h"
#include "platform/ui/controls/table/TableViewDataSource.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace ui {

// How a table lays out its sections: one run, or separated groups (inset from the sides).
enum class TableViewStyle { plain, grouped, insetGrouped };
// Whether lines are drawn between rows.
enum class TableViewCellSeparatorStyle { none, singleLine };
// Where scrolling puts the row: none scrolls the least that shows it.
enum class TableViewScrollPosition { none, top, middle, bottom };

// Rows in sections, supplied by a data source, in reusable cells registered
// per reuse identifier (from interface files or classes). Delegate and data
// source are weak references.
//
//     table->registerNib(Nib::create("PlantCell"), "PlantCell");
//     auto cell = table->dequeueReusableCell<PlantCell>("PlantCell", {0, 3});
class PLATFORM_API TableView : public ScrollView {
public:
    // The row height until one is set or a delegate answers one.
    static constexpr double defaultRowHeight = 44;

    // A table of the given style; the style is fixed for the table's life.
    static std::shared_ptr<TableView> create(const graphics::Rect& frame = {},
                                             TableViewStyle style = TableViewStyle::plain);

    // Fixed at creation.
    TableViewStyle style() const { return m_style; }

    // The delegate (heights, selection), or null once it has gone.
    std::shared_ptr<TableViewDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained: the caller keeps the delegate alive.
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) { m_delegate = delegate; }
    // The data source, or null once it has gone; without one the table is empty.
    std::shared_ptr<TableViewDataSource> dataSource() const { return m_dataSource.lock(); }
    // Not retained: the caller keeps the data source alive.
    void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) { m_dataSource = dataSource; }

    // Registration and reuse.

    // Cells made from the interface file are handed out under `reuseIdentifier`; a later registration
    // replaces it.
    void registerNib(std::shared_ptr<Nib> nib, const std::string& reuseIdentifier);
    // Section headers and footers made from the interface file, under `reuseIdentifier`.
    void registerNibForHeaderFooterView(std::shared_ptr<Nib> nib, const std::string& reuseIdentifier);
    // Cells of class `Cell` (made with its create()) are handed out under `reuseIdentifier`.
    template <class Cell> void registerClass(const std::string& reuseIdentifier) {
        m_cells.registerClass([] { return Cell::create(); }, reuseIdentifier);
    }
    // What cells are registered under which identifiers.
    const ReuseRegistry& cellRegistrations() const { return m_cells; }
    // What header and footer views are registered under which identifiers.
    const ReuseRegistry& headerFooterRegistrations() const { return m_headerFooters; }
    // Null when nothing usable is registered under the identifier.
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                       const IndexPath& indexPath);
    // A header or footer view, reused or new; null when nothing is registered under the identifier.
    std::shared_ptr<TableViewHeaderFooterView>
    dequeueReusableHeaderFooterView(const std::string& reuseIdentifier);
    // The cell as the given class, or null when the identifier gives another class.
    template <class Cell>
    std::shared_ptr<Cell> dequeueReusableCell(const std::string& reuseIdentifier,
                                              const IndexPath& indexPath) {
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(reuseIdentifier, indexPath));
    }

    // Rows and sections, as the data source gives them (none without one).
    int numberOfSections() const;
    // Zero for a section out of range.
    int numberOfRows(int section) const;
    // Asks the data source again for every visible row.
    void reloadData();
    // The cells made for the rows on screen, in row order.
    const std::vector<std::shared_ptr<TableViewCell>>& visibleCells() const { return m_visibleCells; }
    // The row's rectangle in the table's content.
    graphics::Rect rectForRow(const IndexPath& indexPath) const;
    // The row whose rectangle holds `point` of the table's content; none
    // outside every row (a section's header or footer, below the last row).
    std::optional<IndexPath> indexPathForRow(graphics::Point point) const;
    // Scrolls so the row sits at `position`, kept within the content.
    void scrollToRow(const IndexPath& indexPath, TableViewScrollPosition position, bool animated);

    // Heights.

    // Row height when the delegate answers none for a row.
    double rowHeight() const { return m_rowHeight; }
    // Takes effect at the next reloadData().
    void setRowHeight(double height) { m_rowHeight = height; }
    // Kept for callers; the layout measures rows exactly, so it is only a hint.
    double estimatedRowHeight() const { return m_estimatedRowHeight; }
    // A hint only: rows are measured exactly.
    void setEstimatedRowHeight(double height) { m_estimatedRowHeight = height; }
    // Space above each section; zero by default.
    double sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    // Takes effect at the next reloadData().
    void setSectionHeaderHeight(double height) { m_sectionHeaderHeight = height; }
    // Space below each section; zero by default.
    double sectionFooterHeight() const { return m_sectionFooterHeight; }
    // Takes effect at the next reloadData().
    void setSectionFooterHeight(double height) { m_sectionFooterHeight = height; }
    // A hint only: header heights are exact.
    double estimatedSectionHeaderHeight() const { return m_estimatedSectionHeaderHeight; }
    // A hint only: header heights are exact.
    void setEstimatedSectionHeaderHeight(double height) { m_estimatedSectionHeaderHeight = height; }
    // A hint only: footer heights are exact.
    double estimatedSectionFooterHeight() const { return m_estimatedSectionFooterHeight; }
    // A hint only: footer heights are exact.
    void setEstimatedSectionFooterHeight(double height) { m_estimatedSectionFooterHeight = height; }

    // Separators.

    // Lines between rows by default.
    TableViewCellSeparatorStyle separatorStyle() const { return m_separatorStyle; }
    // None hides the lines between rows.
    void setSeparatorStyle(TableViewCellSeparatorStyle style) { m_separatorStyle = style; }
    // Absent draws the system's separator colour.
    const std::optional<graphics::Color>& separatorColor() const { return m_separatorColor; }
    // Absent falls back to the system's separator colour.
    void setSeparatorColor(std::optional<graphics::Color> color) { m_separatorColor = color; }
    // Left and right inset of the lines; 15 points at the left by default.
    const graphics::EdgeInsets& separatorInset() const { return m_separatorInset; }
    // Only the left and right edges count.
    void setSeparatorInset(const graphics::EdgeInsets& inset) { m_separatorInset = inset; }

    // Selection.

    // On by default; off (and without multiple selection), selectRow() does nothing.
    bool allowsSelection() const { return m_allowsSelection; }
    // Rows already selected stay selected.
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    // Off by default: selecting a row deselects the others.
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    // Turning it off keeps at most the first selected row.
    void setAllowsMultipleSelection(bool allows);
    // Selecting without multiple selection replaces the selected row.
    void selectRow(const IndexPath& indexPath);
    // Tells the delegate only when the row was selected.
    void deselectRow(const IndexPath& indexPath);
    // In row order (section, then row).
    std::vector<IndexPath> indexPathsForSelectedRows() const {
        return {m_selected.begin(), m_selected.end()};
    }

protected:
    // For subclasses; callers use create().
    explicit TableView(TableViewStyle style)
        : m_style(style) {}

    // A tap on a row, a touch that lifts close to where it went down, selects
    // the row as selectRow does. Touches a cell's control takes never reach
    // the table; one that moves away is a scroll, not a tap.
    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

private:
    double heightOfRow(const IndexPath& indexPath) const;

    TableViewStyle m_style;
    std::weak_ptr<TableViewDelegate> m_delegate;
    std::weak_ptr<TableViewDataSource> m_dataSource;
    ReuseRegistry m_cells;
    ReuseRegistry m_headerFooters;
    std::vector<std::shared_ptr<TableViewCell>> m_visibleCells;
    double m_rowHeight = defaultRowHeight;
    double m_estimatedRowHeight = 0;
    double m_sectionHeaderHeight = 0;
    double m_sectionFooterHeight = 0;
    double m_estimatedSectionHeaderHeight = 0;
    double m_estimatedSectionFooterHeight = 0;
    TableViewCellSeparatorStyle m_separatorStyle = TableViewCellSeparatorStyle::singleLine;
    std::optional<graphics::Color> m_separatorColor = graphics::Color::separator();
    graphics::EdgeInsets m_separatorInset{0, 15, 0, 0};
    bool m_allowsSelection = true;
    bool m_allowsMultipleSelection = false;
    std::set<IndexPath> m_selected;
    // Where the touch on the table went down, in the window, while it may still be a tap.
    std::optional<graphics::Point> m_tapStart;
};

} // namespace ui
