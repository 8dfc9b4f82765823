/*
 * Tests the zelui pipe setters for table, collection and scroll views: each `view | zelui::x(...)`
 * call is expected to set one property and hand back the same object by reference, so setters can
 * be chained. The registration tests check that registerWithNib files each class's interface file
 * under the class's own name, in the order given. Whether it lands in the cell, header-footer or
 * supplementary registry follows from the class's base. Table-driven cases pair an apply function
 * that runs one setter with a holds predicate that reads the property back, and each case gets a
 * freshly created view so no case sees another's state. One test instead reaches two scroll view
 * flags through selector strings passed to perform.
 */
#include "platform/ui/controls/collection/CollectionViewFlowLayout.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "zeluisetter/ZelUISetter.h"

#include <gtest/gtest.h>

namespace {

// Cells whose interface files (fixtures/*.nib) sit beside the test program.
class SetterPlantCell : public ui::TableViewCell {
public:
    // The object is made through the protected constructor and passed through adopt and then
    // finish with the frame; the default frame is an empty Rect.
    static std::shared_ptr<SetterPlantCell> create(const graphics::Rect& frame = {}) {
        return finish(adopt(new SetterPlantCell), frame);
    }

protected:
    // Protected, so these cells are made only through create.
    SetterPlantCell() = default;
};

class SetterTaskCell : public ui::TableViewCell {
public:
    // Built the same way as SetterPlantCell; only the class name differs, and that name becomes
    // its reuse identifier.
    static std::shared_ptr<SetterTaskCell> create(const graphics::Rect& frame = {}) {
        return finish(adopt(new SetterTaskCell), frame);
    }

protected:
    SetterTaskCell() = default;
};

// These three classes add no code; the tests rely only on their base classes and their names,
// which pick the registry and the identifier.
class SetterSectionHeader : public ui::TableViewHeaderFooterView {};
class SetterPhotoCell : public ui::CollectionViewCell {};
class SetterBadge : public ui::CollectionReusableView {};

// A layout of the caller's own, not a flow layout.
class GridLayout : public ui::CollectionViewLayout {
public:
    // Built with a plain shared_ptr and not derived from CollectionViewFlowLayout, so a dynamic
    // cast to a flow layout fails on it.
    static std::shared_ptr<GridLayout> create() { return std::shared_ptr<GridLayout>(new GridLayout); }
};

// One object serves as delegate and data source for both tables and collections; it reports zero
// rows and items and returns null cells, because the tests only compare the stored pointer.
class Lists : public ui::TableViewDelegate,
              public ui::TableViewDataSource,
              public ui::CollectionViewDelegate,
              public ui::CollectionViewDataSource {
public:
    int numberOfRows(ui::TableView&, int) override { return 0; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, const ui::IndexPath&) override {
        return nullptr;
    }
    int numberOfItems(ui::CollectionView&, int) override { return 0; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView&, const ui::IndexPath&) override {
        return nullptr;
    }
};

// Every collection here starts with a 320 by 480 frame and a new flow layout, which the
// flow-layout setters need to act on.
std::shared_ptr<ui::CollectionView> flowCollection() {
    return ui::CollectionView::create({0, 0, 320, 480}, ui::CollectionViewFlowLayout::create());
}

TEST(TableViewRegistration, RegistersEachCellNibUnderItsClassNameInOrder) {
    auto table = ui::TableView::create({0, 0, 320, 480});
    // Task is listed before Plant, so the expected identifier order below shows registration
    // follows the template argument order and is not sorted.
    auto& returned = *table | zelui::registerWithNib<SetterTaskCell, SetterPlantCell>();

    EXPECT_EQ(&returned, table.get());
    EXPECT_EQ(table->cellRegistrations().identifiers(),
              (std::vector<std::string>{"SetterTaskCell", "SetterPlantCell"}));
    // Each registered nib is expected to carry its class name and the main bundle.
    for (const std::string name : {"SetterTaskCell", "SetterPlantCell"}) {
        auto nib = table->cellRegistrations().nib(name);
        ASSERT_NE(nib, nullptr) << name;
        EXPECT_EQ(nib->name(), name);
        EXPECT_EQ(nib->bundle(), foundation::Bundle::main());
    }
}

TEST(TableViewRegistration, DequeuesCellsMadeFromTheRegisteredInterfaceFile) {
    auto table = ui::TableView::create({0, 0, 320, 480});
    *table | zelui::registerWithNib<SetterPlantCell>() | zelui::rowHeight(56);

    // Row 2 of section 0 with a row height of 56 sits at y = 2 × 56 = 112 and spans the table's
    // full width of 320, which is the frame checked below.
    auto cell = table->dequeueReusableCell<SetterPlantCell>("SetterPlantCell", {0, 2});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "SetterPlantCell");
    // The accessibility identifier and the subview with tag 1 come from the fixture file, so they
    // show the cell was loaded from the nib rather than built empty.
    EXPECT_EQ(cell->accessibilityIdentifier(), "plant_cell");
    EXPECT_NE(cell->viewWithTag(1), nullptr);
    EXPECT_EQ(cell->frame(), (graphics::Rect{0, 112, 320, 56}));
    // The identifier makes a plant cell, so asking for a task cell gives none.
    EXPECT_EQ(table->dequeueReusableCell<SetterTaskCell>("SetterPlantCell", {0, 0}), nullptr);
}

TEST(TableViewRegistration, EmptyListRegistersNothingAndHeadersGoToTheirOwnRegistry) {
    auto table = ui::TableView::create();
    // An empty type list still returns the table and leaves every registry empty.
    auto& afterEmpty = *table | zelui::registerWithNib<>();
    EXPECT_EQ(&afterEmpty, table.get());
    EXPECT_TRUE(table->cellRegistrations().identifiers().empty());

    *table | zelui::registerWithNib<SetterSectionHeader>();
    // A header-footer class goes only into headerFooterRegistrations, so the cell registry stays
    // empty after it.
    EXPECT_TRUE(table->cellRegistrations().identifiers().empty());
    EXPECT_EQ(table->headerFooterRegistrations().identifiers(),
              std::vector<std::string>{"SetterSectionHeader"});
}

TEST(CollectionViewRegistration, RegistersCellsAndSupplementaryViewsOfAKind) {
    auto collection = flowCollection();
    *collection | zelui::registerWithNib<SetterPhotoCell>() | zelui::registerWithNib<SetterBadge>("badge");

    // The cell class goes into the cell registry and the badge only into the registry of kind
    // "badge"; another kind such as "header" stays empty.
    EXPECT_EQ(collection->cellRegistrations().identifiers(), std::vector<std::string>{"SetterPhotoCell"});
    EXPECT_EQ(collection->supplementaryRegistrations("badge").identifiers(),
              std::vector<std::string>{"SetterBadge"});
    EXPECT_TRUE(collection->supplementaryRegistrations("header").identifiers().empty());
}

TEST(TableViewSetters, EachSetterSetsItsPropertyAndReturnsTheTable) {
    // Shared so the delegate and data source checks can compare the stored pointer with this one.
    const auto lists = std::make_shared<Lists>();
    struct Case {
        const char* name;
        std::function<ui::TableView&(ui::TableView&)> apply;
        std::function<bool(const ui::TableView&)> holds;
    };
    // Each apply lambda uses decltype(auto) so it returns the reference the pipe yields; a plain
    // deduced return type would be a copy, and the address check below would not work.
    const std::vector<Case> cases = {
        {"delegate", [&](auto& t) -> decltype(auto) { return t | zelui::delegate(lists); },
         [&](const auto& t) { return t.delegate() == lists; }} // namespace
        ,
        {"dataSource", [&](auto& t) -> decltype(auto) { return t | zelui::dataSource(lists); },
         [&](const auto& t) { return t.dataSource() == lists; }},
        {"rowHeight", [](auto& t) -> decltype(auto) { return t | zelui::rowHeight(72); },
         [](const auto& t) { return t.rowHeight() == 72; }},
        {"estimatedRowHeight", [](auto& t) -> decltype(auto) { return t | zelui::estimatedRowHeight(60); },
         [](const auto& t) { return t.estimatedRowHeight() == 60; }},
        {"sectionHeaderHeight", [](auto& t) -> decltype(auto) { return t | zelui::sectionHeaderHeight(30); },
         [](const auto& t) { return t.sectionHeaderHeight() == 30; }},
        {"sectionFooterHeight", [](auto& t) -> decltype(auto) { return t | zelui::sectionFooterHeight(12); },
         [](const auto& t) { return t.sectionFooterHeight() == 12; }},
        {"estimatedSectionHeaderHeight",
         [](auto& t) -> decltype(auto) { return t | zelui::estimatedSectionHeaderHeight(28); },
         [](const auto& t) { return t.estimatedSectionHeaderHeight() == 28; }},
        {"estimatedSectionFooterHeight",
         [](auto& t) -> decltype(auto) { return t | zelui::estimatedSectionFooterHeight(9); },
         [](const auto& t) { return t.estimatedSectionFooterHeight() == 9; }},
        {"separatorStyle",
         [](auto& t) -> decltype(auto) {
             return t | zelui::separatorStyle(ui::TableViewCellSeparatorStyle::none);
         },
         [](const auto& t) { return t.separatorStyle() == ui::TableViewCellSeparatorStyle::none; }},
        {"separatorColor",
         [](auto& t) -> decltype(auto) { return t | zelui::separatorColor(graphics::Color::red()); },
         [](const auto& t) { return t.separatorColor() == graphics::Color::red(); }},
        {"separatorInset",
         [](auto& t) -> decltype(auto) {
             return t | zelui::separatorInset({0, 72, 0, 16});
         },
         [](const auto& t) {
             return t.separatorInset() == graphics::EdgeInsets{0, 72, 0, 16};
         }},
        {"allowsMultipleSelection",
         [](auto& t) -> decltype(auto) { return t | zelui::allowsMultipleSelection(true); },
         [](const auto& t) { return t.allowsMultipleSelection(); }},
        // Scroll view setters reach tables too.
        {"bounces", [](auto& t) -> decltype(auto) { return t | zelui::bounces(false); },
         [](const auto& t) { return !t.bounces(); }},
    };
    // Each case runs on a new table, and SCOPED_TRACE names the case in any failure message.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto table = ui::TableView::create();
        // The address comparison proves the setter returned the same table, not a copy.
        EXPECT_EQ(&testCase.apply(*table), table.get());
        EXPECT_TRUE(testCase.holds(*table));
    }
}

TEST(CollectionViewSetters, EachSetterSetsItsPropertyAndReturnsTheCollection) {
    const auto lists = std::make_shared<Lists>();
    // Made once outside the cases so the layout case can compare the collection's layout with this
    // exact pointer.
    const auto grid = GridLayout::create();
    struct Case {
        const char* name;
        std::function<ui::CollectionView&(ui::CollectionView&)> apply;
        std::function<bool(const ui::CollectionView&)> holds;
    };
    const std::vector<Case> cases = {
        {"layout", [&](auto& c) -> decltype(auto) { return c | zelui::layout(grid); },
         [&](const auto& c) { return c.collectionViewLayout() == grid; }},
        {"delegate", [&](auto& c) -> decltype(auto) { return c | zelui::delegate(lists); },
         [&](const auto& c) { return c.delegate() == lists; }},
        {"dataSource", [&](auto& c) -> decltype(auto) { return c | zelui::dataSource(lists); },
         [&](const auto& c) { return c.dataSource() == lists; }},
        {"allowsSelection", [](auto& c) -> decltype(auto) { return c | zelui::allowsSelection(false); },
         [](const auto& c) { return !c.allowsSelection(); }},
        {"allowsMultipleSelection",
         [](auto& c) -> decltype(auto) { return c | zelui::allowsMultipleSelection(true); },
         [](const auto& c) { return c.allowsMultipleSelection(); }},
        {"setVerticalScrollIndicatorVisible",
         [](auto& c) -> decltype(auto) { return c | zelui::setVerticalScrollIndicatorVisible(false); },
         [](const auto& c) {
             // The horizontal indicator must stay shown, so a setter that hid both indicators
             // would fail; the next case checks the reverse.
             return !c.showsVerticalScrollIndicator() && c.showsHorizontalScrollIndicator();
         }},
        {"setsHorizontalScrollIndicatorVisible",
         [](auto& c) -> decltype(auto) { return c | zelui::setsHorizontalScrollIndicatorVisible(false); },
         [](const auto& c) {
             return !c.showsHorizontalScrollIndicator() && c.showsVerticalScrollIndicator();
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        auto collection = flowCollection();
        EXPECT_EQ(&testCase.apply(*collection), collection.get());
        EXPECT_TRUE(testCase.holds(*collection));
    }
}

TEST(CollectionViewSetters, FlowLayoutSettersChangeOnlyAFlowLayout) {
    auto collection = flowCollection();
    // Both flow-layout setters are chained, so the second one also receives the collection back
    // from the first.
    auto& returned = *collection | zelui::scrollDirection(ui::ScrollDirection::horizontal) |
                     zelui::estimatedItemSize({120, 80});
    EXPECT_EQ(&returned, collection.get());
    // The cast succeeding shows the setters changed the existing flow layout in place rather than
    // replacing it.
    auto flow = std::dynamic_pointer_cast<ui::CollectionViewFlowLayout>(collection->collectionViewLayout());
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->scrollDirection(), ui::ScrollDirection::horizontal);
    EXPECT_EQ(flow->estimatedItemSize(), (graphics::Size{120, 80}));

    auto grid = GridLayout::create();
    auto custom = ui::CollectionView::create({0, 0, 320, 480}, grid);
    // Marking the custom layout valid first lets the check below detect any invalidation; the
    // setters are expected to leave a non-flow layout alone and still return the collection.
    grid->markValid();
    auto& unchanged = *custom | zelui::scrollDirection(ui::ScrollDirection::horizontal) |
                      zelui::estimatedItemSize({120, 80});
    EXPECT_EQ(&unchanged, custom.get());
    EXPECT_EQ(custom->collectionViewLayout(), grid);
    EXPECT_TRUE(grid->isValid()) << "a layout that is not a flow layout is not touched";
}

TEST(ScrollViewSelectors, FlagSettersAnswerTheirSelectorsAndReturnTheReceiver) {
    struct Case {
        const char* selector;
        std::function<bool(const ui::ScrollView&)> flag;
    };
    const std::vector<Case> cases = {
        {"isScrollEnabled:", [](const ui::ScrollView& view) { return view.isScrollEnabled(); }},
        {"isDirectionalLockEnabled:",
         [](const ui::ScrollView& view) { return view.isDirectionalLockEnabled(); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.selector);
        // A subclass answers through the scroll view's entry.
        std::shared_ptr<ui::ScrollView> views[] = {ui::ScrollView::create(), ui::TableView::create()};
        for (const auto& view : views) {
            // Going true, false, true moves the flag both ways, so a setter that ignored its
            // argument or only ever set one value would fail.
            for (bool value : {true, false, true}) {
                // perform is expected to return a value holding a shared_ptr to the receiver;
                // std::any_cast throws bad_any_cast if the held type is anything else.
                auto result = view->perform(testCase.selector, {value});
                ASSERT_TRUE(result.has_value());
                EXPECT_EQ(std::any_cast<std::shared_ptr<ui::ScrollView>>(*result), view);
                EXPECT_EQ(testCase.flag(*view), value);
            }
        }
    }
}

TEST(ScrollViewSetters, EachSetterSetsItsPropertyAndReturnsTheScrollView) {
    struct Case {
        const char* name;
        std::function<ui::ScrollView&(ui::ScrollView&)> apply;
        std::function<bool(const ui::ScrollView&)> holds;
    };
    const std::vector<Case> cases = {
        {"contentInset",
         [](auto& s) -> decltype(auto) {
             return s | zelui::contentInset({4, 8, 12, 16});
         },
         [](const auto& s) {
             return s.contentInset() == graphics::EdgeInsets{4, 8, 12, 16};
         }},
        {"contentInsetAdjustmentBehavior",
         [](auto& s) -> decltype(auto) {
             return s | zelui::contentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::never);
         },
         [](const auto& s) {
             return s.contentInsetAdjustmentBehavior() == ui::ContentInsetAdjustmentBehavior::never;
         }},
        {"indicatorStyle",
         [](auto& s) -> decltype(auto) { return s | zelui::indicatorStyle(ui::ScrollIndicatorStyle::white); },
         [](const auto& s) { return s.indicatorStyle() == ui::ScrollIndicatorStyle::white; }},
        {"showsVerticalScrollIndicator",
         [](auto& s) -> decltype(auto) { return s | zelui::showsVerticalScrollIndicator(false); },
         [](const auto& s) { return !s.showsVerticalScrollIndicator(); }},
        {"showsHorizontalScrollIndicator",
         [](auto& s) -> decltype(auto) { return s | zelui::showsHorizontalScrollIndicator(false); },
         [](const auto& s) { return !s.showsHorizontalScrollIndicator(); }},
        {"keyboardDismissMode",
         [](auto& s) -> decltype(auto) {
             return s | zelui::keyboardDismissMode(ui::KeyboardDismissMode::onDrag);
         },
         [](const auto& s) { return s.keyboardDismissMode() == ui::KeyboardDismissMode::onDrag; }},
        {"bounces", [](auto& s) -> decltype(auto) { return s | zelui::bounces(false); },
         [](const auto& s) { return !s.bounces(); }},
        {"alwaysBounceVertical",
         [](auto& s) -> decltype(auto) { return s | zelui::alwaysBounceVertical(true); },
         [](const auto& s) { return s.alwaysBounceVertical(); }},
        {"alwaysBounceHorizontal",
         [](auto& s) -> decltype(auto) { return s | zelui::alwaysBounceHorizontal(true); },
         [](const auto& s) { return s.alwaysBounceHorizontal(); }},
        {"isPagingEnabled", [](auto& s) -> decltype(auto) { return s | zelui::isPagingEnabled(true); },
         [](const auto& s) { return s.isPagingEnabled(); }},
        {"isScrollEnabled", [](auto& s) -> decltype(auto) { return s | zelui::isScrollEnabled(false); },
         [](const auto& s) { return !s.isScrollEnabled(); }},
        {"isDirectionalLockEnabled",
         [](auto& s) -> decltype(auto) { return s | zelui::isDirectionalLockEnabled(true); },
         [](const auto& s) { return s.isDirectionalLockEnabled(); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A plain ScrollView is used here, while the table and collection tests check that some of
        // the same setters also work on their subclasses.
        auto view = ui::ScrollView::create();
        EXPECT_EQ(&testCase.apply(*view), view.get());
        EXPECT_TRUE(testCase.holds(*view));
    }
}

} // namespace
