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

enum class TableViewStyle { plain, grouped, insetGrouped };
enum class TableViewCellSeparatorStyle { none, singleLine };
enum class TableViewScrollPosition { none, top, middle, bottom };

// Rows in sections, supplied by a data source, in reusable cells registered
// per reuse identifier (from interface files or classes). Delegate and data
// source are weak references.
//
//     table->registerNib(Nib::create("PlantCell"), "PlantCell");
//     auto cell = table->dequeueReusableCell<PlantCell>("PlantCell", {0, 3});
class PLATFORM_API TableView : public ScrollView {
public:
    static constexpr double defaultRowHeight = 44;

    static std::shared_ptr<TableView> create(const graphics::Rect& frame = {},
                                             TableViewStyle style = TableViewStyle::plain);

    TableViewStyle style() const { return m_style; }

    std::shared_ptr<TableViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) { m_delegate = delegate; }
    std::shared_ptr<TableViewDataSource> dataSource() const { return m_dataSource.lock(); }
    void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) { m_dataSource = dataSource; }

    // Registration and reuse.
    void registerNib(std::shared_ptr<Nib> nib, const std::string& reuseIdentifier);
    void registerNibForHeaderFooterView(std::shared_ptr<Nib> nib, const std::string& reuseIdentifier);
    template <class Cell> void registerClass(const std::string& reuseIdentifier) {
        m_cells.registerClass([] { return Cell::create(); }, reuseIdentifier);
    }
    const ReuseRegistry& cellRegistrations() const { return m_cells; }
    const ReuseRegistry& headerFooterRegistrations() const { return m_headerFooters; }
    // Null when nothing usable is registered under the identifier.
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                       const IndexPath& indexPath);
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
    int numberOfRows(int section) const;
    // Asks the data source again for every visible row.
    void reloadData();
    const std::vector<std::shared_ptr<TableViewCell>>& visibleCells() const { return m_visibleCells; }
    // The row's rectangle in the table's content.
    graphics::Rect rectForRow(const IndexPath& indexPath) const;
    void scrollToRow(const IndexPath& indexPath, TableViewScrollPosition position, bool animated);

    // Heights.
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height) { m_rowHeight = height; }
    double estimatedRowHeight() const { return m_estimatedRowHeight; }
    void setEstimatedRowHeight(double height) { m_estimatedRowHeight = height; }
    double sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(double height) { m_sectionHeaderHeight = height; }
    double sectionFooterHeight() const { return m_sectionFooterHeight; }
    void setSectionFooterHeight(double height) { m_sectionFooterHeight = height; }
    double estimatedSectionHeaderHeight() const { return m_estimatedSectionHeaderHeight; }
    void setEstimatedSectionHeaderHeight(double height) { m_estimatedSectionHeaderHeight = height; }
    double estimatedSectionFooterHeight() const { return m_estimatedSectionFooterHeight; }
    void setEstimatedSectionFooterHeight(double height) { m_estimatedSectionFooterHeight = height; }

    // Separators.
    TableViewCellSeparatorStyle separatorStyle() const { return m_separatorStyle; }
    void setSeparatorStyle(TableViewCellSeparatorStyle style) { m_separatorStyle = style; }
    const std::optional<graphics::Color>& separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(std::optional<graphics::Color> color) { m_separatorColor = color; }
    const graphics::EdgeInsets& separatorInset() const { return m_separatorInset; }
    void setSeparatorInset(const graphics::EdgeInsets& inset) { m_separatorInset = inset; }

    // Selection.
    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    // Turning it off keeps at most the first selected row.
    void setAllowsMultipleSelection(bool allows);
    // Selecting without multiple selection replaces the selected row.
    void selectRow(const IndexPath& indexPath);
    void deselectRow(const IndexPath& indexPath);
    std::vector<IndexPath> indexPathsForSelectedRows() const {
        return {m_selected.begin(), m_selected.end()};
    }

protected:
    explicit TableView(TableViewStyle style)
        : m_style(style) {}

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
};

} // namespace ui
