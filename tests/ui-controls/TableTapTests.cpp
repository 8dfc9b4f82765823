/*
 * Drives touches through a window into a table view and checks which row, if any, the table
 * selects and reports to its delegate. TableScreen builds the window, table, data source and
 * delegate, then scrolls and lays out. Each TapCourse lists touch phases at window points together
 * with the one selection they should produce, and a parameterised test replays it. A last test
 * maps content points to rows, to headers and to space outside the table.
 */
#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/table/TableView.h"
#include "platform/ui/window/Window.h"
#include "testing/CaseNames.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Phase = ui::Touch::Phase;

// Two rows in the first section, three in the second.
class TwoSections : public ui::TableViewDataSource {
public:
    int numberOfSections(ui::TableView&) override { return 2; }
    // Section 0 has two rows, every other section three.
    int numberOfRows(ui::TableView&, int section) override { return section == 0 ? 2 : 3; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& indexPath) override {
        auto cell = table.dequeueReusableCell("Row", indexPath);
        // The last row holds a button, which takes its own touches.
        if (indexPath == ui::IndexPath{1, 2} && cell->contentView()->subviews().empty())
            cell->contentView()->addSubview(ui::Button::create(ui::ButtonType::custom, {200, 0, 100, 44}));
        return cell;
    }
};

class SelectedRows : public ui::TableViewDelegate {
public:
    std::vector<ui::IndexPath> rows;
    // Records each selection reported, in order, so a tap that selected twice would show up.
    void didSelectRow(ui::TableView&, const ui::IndexPath& indexPath) override { rows.push_back(indexPath); }
};

// A table at (0, 40) of a window, 320 x 200, its sections under 10-point
// headers: section 0's rows at content y 10 and 54, section 1's at 108, 152
// and 196; scrolled down by `offset`.
struct TableScreen {
    std::shared_ptr<ui::Window> window = ui::Window::create(graphics::Rect{0, 0, 320, 480});
    std::shared_ptr<ui::TableView> table = ui::TableView::create({0, 40, 320, 200});
    std::shared_ptr<TwoSections> rows = std::make_shared<TwoSections>();
    std::shared_ptr<SelectedRows> selected = std::make_shared<SelectedRows>();

    // The cell class, header height and data source are set before reloadData so cells can be
    // made; the offset comes after, then the window lays out so cells are in place before any
    // touch.
    explicit TableScreen(double offset) {
        window->addSubview(table);
        table->registerClass<ui::TableViewCell>("Row");
        table->setSectionHeaderHeight(10);
        table->setDataSource(rows);
        table->setDelegate(selected);
        table->reloadData();
        table->setContentOffset({0, offset});
        window->layoutIfNeeded();
    }
};

struct TapCourse {
    std::string name;
    double offset;
    std::vector<std::pair<Phase, graphics::Point>> steps;
    std::optional<ui::IndexPath> selected;
};

class TableTaps : public testing::TestWithParam<TapCourse> {};

// Only a touch that lifts near where it went down selects, and it selects the
// row under it in the content, wherever the table is scrolled.
TEST_P(TableTaps, SelectTheRowUnderATapAndNothingElse) {
    TableScreen screen(GetParam().offset);
    // Each step sends one touch phase at a window point.
    for (const auto& [phase, point] : GetParam().steps)
        screen.window->sendTouch(phase, point);
    const std::vector<ui::IndexPath> expected =
        GetParam().selected ? std::vector{*GetParam().selected} : std::vector<ui::IndexPath>{};
    EXPECT_EQ(screen.selected->rows, expected);
    // The delegate's record and the table's own selection must agree.
    EXPECT_EQ(screen.table->indexPathsForSelectedRows(), expected);
}

// Content y is window y minus 40 plus the offset. At offset 0, (100, 70) is content 30, row {0,
// 0}; at offset 100 it is 130, row {1, 0}. y 145 is content 105, inside section 1's header (98 to
// 108). The wander moves only 6 and 4 points, while the drag strays 80 points before returning and
// selects nothing. y 150 at offset 100 is content 210, in row {1, 2} and on its button at x 250.
INSTANTIATE_TEST_SUITE_P(
    Courses, TableTaps,
    testing::Values(
        TapCourse{
            "tap_on_the_first_row", 0, {{Phase::began, {100, 70}}, {Phase::ended, {100, 70}}}, {{0, 0}}},
        TapCourse{"tap_that_wanders_a_little",
                  0,
                  {{Phase::began, {100, 100}}, {Phase::moved, {106, 104}}, {Phase::ended, {106, 104}}},
                  {{0, 1}}},
        TapCourse{
            "tap_on_a_scrolled_table", 100, {{Phase::began, {100, 70}}, {Phase::ended, {100, 70}}}, {{1, 0}}},
        TapCourse{"drag_away_and_back",
                  0,
                  {{Phase::began, {100, 70}}, {Phase::moved, {100, 150}}, {Phase::ended, {100, 70}}},
                  std::nullopt},
        TapCourse{"tap_on_a_section_header",
                  0,
                  {{Phase::began, {100, 145}}, {Phase::ended, {100, 145}}},
                  std::nullopt},
        TapCourse{
            "cancelled_touch", 0, {{Phase::began, {100, 70}}, {Phase::cancelled, {100, 70}}}, std::nullopt},
        TapCourse{"tap_on_a_button_in_a_row",
                  100,
                  {{Phase::began, {250, 140 + 10}}, {Phase::ended, {250, 140 + 10}}},
                  std::nullopt}),
    testing_support::CaseName{});

TEST(TableView, FindsTheRowAtAPointOfItsContent) {
    TableScreen screen(0);
    EXPECT_EQ(screen.table->indexPathForRow({5, 10}), (ui::IndexPath{0, 0}));
    // 97.5 lies in row {0, 1}, which spans 54 to 98.
    EXPECT_EQ(screen.table->indexPathForRow({5, 97.5}), (ui::IndexPath{0, 1}));
    // 239.9 is just inside the last row, 196 to 240, and 240 itself is past its bottom edge.
    EXPECT_EQ(screen.table->indexPathForRow({5, 239.9}), (ui::IndexPath{1, 2}));
    EXPECT_EQ(screen.table->indexPathForRow({5, 100}), std::nullopt) << "the second section's header";
    EXPECT_EQ(screen.table->indexPathForRow({5, 240}), std::nullopt) << "below the last row";
    // x -1 is left of the table's content.
    EXPECT_EQ(screen.table->indexPathForRow({-1, 20}), std::nullopt) << "beside the table";
}

} // namespace
