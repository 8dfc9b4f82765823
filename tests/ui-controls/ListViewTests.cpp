/*
 * Checks table view geometry, cell reuse, scrolling to a row and selection, then stack view
 * layout. Rows is a data source built from a list of row counts, one section per entry. It hands
 * out cells dequeued under the identifier "Row", which each test registers before the table asks
 * for cells. The expected numbers work out with 44-point rows, plus 10-point section headers where
 * a test sets them.
 */
#include "platform/ui/controls/stack/StackView.h"
#include "platform/ui/controls/table/TableView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class Rows : public ui::TableViewDataSource {
public:
    explicit Rows(std::vector<int> rows)
        : m_rows(std::move(rows)) {}
    int numberOfSections(ui::TableView&) override { return static_cast<int>(m_rows.size()); }
    int numberOfRows(ui::TableView&, int section) override {
        // Indexes without a bounds check, so the table must ask only for sections below
        // numberOfSections.
        return m_rows[static_cast<std::size_t>(section)];
    }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& indexPath) override {
        // Dequeues by identifier; a class must be registered for "Row" before the table asks for
        // cells.
        return table.dequeueReusableCell("Row", indexPath);
    }

private:
    std::vector<int> m_rows;
};

TEST(TableView, CountsAndPlacesRowsFromItsDataSourceAndReusesCells) {
    auto table = ui::TableView::create({0, 0, 320, 100});
    auto rows = std::make_shared<Rows>(std::vector<int>{2, 0, 30});
    table->setDataSource(rows);
    table->registerClass<ui::TableViewCell>("Row");
    table->setSectionHeaderHeight(10);

    EXPECT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRows(2), 30);
    // A section past the end counts as zero rows.
    EXPECT_EQ(table->numberOfRows(3), 0);
    // Three 10-point headers, section 0's two rows (88) and row 0 of section 2 (44) lie above row
    // {2, 1}, so its y is 162.
    EXPECT_EQ(table->rectForRow({2, 1}), (graphics::Rect{0, 10 + 88 + 10 + 10 + 44, 320, 44}));

    table->reloadData();
    const auto firstCells = table->visibleCells();
    EXPECT_EQ(firstCells.size(), 2u) << "only rows in the visible 100 points get cells";
    // Three headers (30) plus 2 + 0 + 30 rows of 44 points.
    EXPECT_EQ(table->contentSize().height, 30 + 32 * 44.0);
    table->reloadData();
    EXPECT_THAT(table->visibleCells(), testing::UnorderedElementsAreArray(firstCells))
        << "cells come back from the reuse pool";
}

TEST(TableView, ScrollsARowToTheRequestedPositionWithinTheContent) {
    struct Case {
        ui::TableViewScrollPosition position;
        ui::IndexPath row;
        double offset;
    };
    // Row 5 starts at 220 in 880 points of content. Top puts it at offset 220, bottom at 220 + 44
    // - 100 = 164, and middle at 220 + 22 - 50 = 192. Row 19 at top would need 836, past the last
    // offset 880 - 100 = 780, so the offset stops there.
    for (const Case testCase : {Case{ui::TableViewScrollPosition::top, {0, 5}, 220},
                                Case{ui::TableViewScrollPosition::bottom, {0, 5}, 164},
                                Case{ui::TableViewScrollPosition::middle, {0, 5}, 192},
                                Case{ui::TableViewScrollPosition::top, {0, 19}, 780}}) {
        auto table = ui::TableView::create({0, 0, 320, 100});
        auto rows = std::make_shared<Rows>(std::vector<int>{20});
        table->setDataSource(rows);
        table->registerClass<ui::TableViewCell>("Row");
        table->reloadData();
        table->scrollToRow(testCase.row, testCase.position, false);
        EXPECT_DOUBLE_EQ(table->contentOffset().y, testCase.offset) << testCase.row.row;
    }
}

TEST(TableView, SingleSelectionReplacesAndMultipleSelectionKeeps) {
    auto table = ui::TableView::create();
    table->selectRow({0, 1});
    table->selectRow({0, 2});
    // Without multiple selection, a new selection replaces the old one.
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<ui::IndexPath>{{0, 2}}));
    table->setAllowsMultipleSelection(true);
    table->selectRow({0, 4});
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<ui::IndexPath>{{0, 2}, {0, 4}}));
    table->setAllowsMultipleSelection(false);
    // Turning multiple selection off leaves a single row selected; which one is not checked.
    EXPECT_EQ(table->indexPathsForSelectedRows().size(), 1u);
}

TEST(StackView, ArrangedSubviewsAreLaidOutAlongTheAxisAndLeaveWithTheirSuperview) {
    auto first = ui::View::create({0, 0, 40, 10});
    auto second = ui::View::create({0, 0, 60, 10});
    auto stack = ui::StackView::create({first, second});
    stack->setFrame({0, 0, 200, 30});
    stack->setSpacing(8);
    stack->layoutIfNeeded();
    // Each view keeps its own width along the horizontal axis and is stretched to the stack's
    // 30-point height; second starts at 40 plus the 8-point spacing.
    EXPECT_EQ(first->frame(), (graphics::Rect{0, 0, 40, 30}));
    EXPECT_EQ(second->frame(), (graphics::Rect{48, 0, 60, 30}));

    // Removing an arranged subview leaves it in the view tree, whereas removing a view from its
    // superview also drops it from the arranged list.
    stack->removeArrangedSubview(first);
    EXPECT_EQ(stack->arrangedSubviews(), std::vector<std::shared_ptr<ui::View>>{second});
    EXPECT_EQ(first->superview(), stack) << "still a subview";
    second->removeFromSuperview();
    EXPECT_TRUE(stack->arrangedSubviews().empty());
}

} // namespace
