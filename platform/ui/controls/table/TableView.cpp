/*
 * Turns the data source's section and row counts and the delegate's row heights into one vertical
 * run, where each section is its header height, its rows, then its footer height. rectForRow,
 * indexPathForRow and reloadData each walk that run from the top, so their geometry agrees.
 * reloadData returns on-screen cells to the registry, asks for cells only for rows meeting the
 * bounds, and sets the content size to the full height. Touches that lift near where they began
 * select a row through selectRow, which updates the selection set and tells the delegate.
 */
#include "platform/ui/controls/table/TableView.h"

#include "platform/ui/event/Touch.h"

#include <algorithm>

namespace ui {

std::shared_ptr<TableView> TableView::create(const graphics::Rect& frame, TableViewStyle style) {
    auto table = adopt(new TableView(style));
    table->setFrame(frame);
    return table;
}

void TableView::registerNib(std::shared_ptr<Nib> nib, const std::string& reuseIdentifier) {
    m_cells.registerNib(std::move(nib), reuseIdentifier);
}

void TableView::registerNibForHeaderFooterView(std::shared_ptr<Nib> nib, const std::string& reuseIdentifier) {
    m_headerFooters.registerNib(std::move(nib), reuseIdentifier);
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& reuseIdentifier,
                                                              const IndexPath& indexPath) {
    auto view = m_cells.dequeue(reuseIdentifier, [](const ReusableView& view) {
        return dynamic_cast<const TableViewCell*>(&view) != nullptr;
    });
    auto cell = std::static_pointer_cast<TableViewCell>(view);
    if (cell)
        cell->setFrame(rectForRow(indexPath));
    return cell;
}

std::shared_ptr<TableViewHeaderFooterView>
TableView::dequeueReusableHeaderFooterView(const std::string& reuseIdentifier) {
    return std::static_pointer_cast<TableViewHeaderFooterView>(
        m_headerFooters.dequeue(reuseIdentifier, [](const ReusableView& view) {
            return dynamic_cast<const TableViewHeaderFooterView*>(&view) != nullptr;
        }));
}

int TableView::numberOfSections() const {
    auto source = dataSource();
    // A negative section count from the data source is read as 0.
    return source ? std::max(0, source->numberOfSections(const_cast<TableView&>(*this))) : 0;
}

int TableView::numberOfRows(int section) const {
    auto source = dataSource();
    // Out-of-range sections give 0 without asking the data source. Each call asks it for the
    // section count again.
    if (!source || section < 0 || section >= numberOfSections())
        return 0;
    return std::max(0, source->numberOfRows(const_cast<TableView&>(*this), section));
}

double TableView::heightOfRow(const IndexPath& indexPath) const {
    if (auto delegate = this->delegate()) {
        // When the delegate answers no height for the row, rowHeight is used.
        if (auto height = delegate->heightForRow(const_cast<TableView&>(*this), indexPath))
            return *height;
    }
    return m_rowHeight;
}

graphics::Rect TableView::rectForRow(const IndexPath& indexPath) const {
    // Example with header 20, footer 10 and rows of 44, for {1, 1} after a section of two rows.
    // Section 0 adds 20 + 10 + 88 = 118, the header makes 138, and one row gives y = 182 with
    // height 44.
    double y = 0;
    for (int section = 0; section < indexPath.section; ++section) {
        y += m_sectionHeaderHeight + m_sectionFooterHeight;
        for (int row = 0, rows = numberOfRows(section); row < rows; ++row)
            y += heightOfRow({section, row});
    }
    y += m_sectionHeaderHeight;
    for (int row = 0; row < indexPath.row; ++row)
        y += heightOfRow({indexPath.section, row});
    return {0, y, bounds().size.width, heightOfRow(indexPath)};
}

std::optional<IndexPath> TableView::indexPathForRow(graphics::Point point) const {
    // Points left or right of the table's width hit no row.
    if (point.x < 0 || point.x >= bounds().size.width)
        return std::nullopt;
    double y = 0;
    for (int section = 0, sections = numberOfSections(); section < sections; ++section) {
        y += m_sectionHeaderHeight;
        for (int row = 0, rows = numberOfRows(section); row < rows; ++row) {
            const double height = heightOfRow({section, row});
            // Each row covers [y, y + height), so a point on a boundary belongs to the row below.
            if (point.y >= y && point.y < y + height)
                return IndexPath{section, row};
            y += height;
        }
        // A point in a header or footer gap matches no row and ends as none.
        y += m_sectionFooterHeight;
    }
    return std::nullopt;
}

void TableView::touchesBegan(const Touch& touch) {
    // Kept in window coordinates, the same space the later slop checks compare against.
    m_tapStart = touch.location(nullptr);
}

void TableView::touchesMoved(const Touch& touch) {
    // Once the touch strays beyond the tap slop, it stays a non-tap even if it comes back.
    if (m_tapStart && !Touch::isWithinTapSlop(*m_tapStart, touch.location(nullptr)))
        m_tapStart.reset();
}

void TableView::touchesEnded(const Touch& touch) {
    // The touch counts as a tap only if it never strayed and also lifts within the slop.
    const bool tapped = m_tapStart && Touch::isWithinTapSlop(*m_tapStart, touch.location(nullptr));
    m_tapStart.reset();
    if (!tapped)
        return;
    // The lookup uses the table's own coordinates, where the bounds origin is the content offset,
    // so they match content coordinates.
    if (auto row = indexPathForRow(touch.location(this)))
        selectRow(*row);
}

void TableView::touchesCancelled(const Touch&) {
    m_tapStart.reset();
}

void TableView::reloadData() {
    // On-screen cells go back to the registry first, so the data source can dequeue them again for
    // the new rows.
    for (const auto& cell : m_visibleCells)
        m_cells.enqueue(cell);
    m_visibleCells.clear();
    auto source = dataSource();
    // Without a data source the table is left empty and its content size unchanged.
    if (!source)
        return;
    double contentHeight = 0;
    // The bounds origin is the content offset, so this is the on-screen part of the content.
    const graphics::Rect visible = bounds();
    for (int section = 0, sections = numberOfSections(); section < sections; ++section) {
        contentHeight += m_sectionHeaderHeight;
        for (int row = 0, rows = numberOfRows(section); row < rows; ++row) {
            const graphics::Rect rect{0, contentHeight, visible.size.width, heightOfRow({section, row})};
            contentHeight += rect.size.height;
            // Rows wholly above or below the visible part get no cell but still add to the content
            // height.
            if (rect.origin.y + rect.size.height < visible.origin.y ||
                rect.origin.y > visible.origin.y + visible.size.height)
                continue;
            if (auto cell = source->cellForRow(*this, {section, row})) {
                cell->setFrame(rect);
                // Cells take their selected state from m_selected here, so they show the selection
                // as of this reload.
                cell->setSelected(m_selected.contains({section, row}));
                addSubview(cell);
                m_visibleCells.push_back(std::move(cell));
            }
        }
        contentHeight += m_sectionFooterHeight;
    }
    // The content size covers every section, not only the rows that got cells.
    setContentSize({visible.size.width, contentHeight});
}

void TableView::scrollToRow(const IndexPath& indexPath, TableViewScrollPosition position, bool animated) {
    const graphics::Rect row = rectForRow(indexPath);
    const double visibleHeight = bounds().size.height;
    double y = contentOffset().y;
    switch (position) {
    case TableViewScrollPosition::top:
        y = row.origin.y;
        break;
    case TableViewScrollPosition::middle:
        // Example: a row at 200 of height 44 in a 400-point view gives 200 + 22 - 200 = 22.
        y = row.origin.y + row.size.height / 2 - visibleHeight / 2;
        break;
    case TableViewScrollPosition::bottom:
        y = row.origin.y + row.size.height - visibleHeight;
        break;
    case TableViewScrollPosition::none:
        // Just enough to bring the row into view.
        if (row.origin.y < y)
            y = row.origin.y;
        else if (row.origin.y + row.size.height > y + visibleHeight)
            y = row.origin.y + row.size.height - visibleHeight;
        break;
    }
    // Example: content 1000 high, bottom inset 0 and a view 400 high give a largest offset of 600.
    // The outer max on the next line keeps the range valid when the content is shorter than the
    // view.
    const double maximum = std::max(0.0, contentSize().height + contentInset().bottom - visibleHeight);
    y = std::clamp(y, -contentInset().top, std::max(-contentInset().top, maximum));
    setContentOffset({contentOffset().x, y}, animated);
}

void TableView::setAllowsMultipleSelection(bool allows) {
    m_allowsMultipleSelection = allows;
    // The first in set order is the lowest section, then row.
    if (!allows && m_selected.size() > 1)
        m_selected = {*m_selected.begin()};
}

void TableView::selectRow(const IndexPath& indexPath) {
    // Selection goes ahead if either flag is on.
    if (!m_allowsSelection && !m_allowsMultipleSelection)
        return;
    if (!m_allowsMultipleSelection)
        m_selected.clear();
    m_selected.insert(indexPath);
    // The delegate is told even when the row was already selected.
    if (auto delegate = this->delegate())
        delegate->didSelectRow(*this, indexPath);
}

void TableView::deselectRow(const IndexPath& indexPath) {
    // erase returns the count removed, so deselecting a row that was not selected makes no
    // callback.
    if (m_selected.erase(indexPath) > 0) {
        if (auto delegate = this->delegate())
            delegate->didDeselectRow(*this, indexPath);
    }
}

} // namespace ui
