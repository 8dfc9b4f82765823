/*
 * Tests zel helpers for lists, text and controls. It covers type names and typed dequeueing of
 * cells, which must stop with a fatal error when a cell is unregistered or mismatched, along with
 * scrolling to the last row, a search bar's field, a custom clear button reached by selector, and
 * the tagged placeholder label of a text view. Vertical centring, label line height, tap hit
 * testing on label text, per-state button backgrounds, emptying a stack view and decimal rounding
 * are covered as well. The local cell classes are minimal subclasses whose create functions go
 * through adopt and finish. Rows, ClearAnswer and EditingListener supply a data source, a delegate
 * with a chosen answer, and a counter of editing-changed events.
 */
#include "platform/graphics/TextLayout.h"
#include "platform/ui/controls/collection/CollectionViewFlowLayout.h"
#include "platform/ui/controls/text/TextFieldDelegate.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "zelutils/uikit/controls/ControlHelpers.h"
#include "zelutils/uikit/controls/ListViews.h"
#include "zelutils/uikit/controls/TextInput.h"
#include "zelutils/uikit/controls/TypeNames.h"
#include "zelutils/uikit/image/ImageUtilities.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using graphics::Color;
using graphics::Rect;

namespace {

// A registrable cell whose static and dynamic type names can be compared against those of its
// subclass FernCell.
class PlantCell : public ui::TableViewCell {
public:
    static std::shared_ptr<PlantCell> create(const Rect& frame = {}) {
        return finish(adopt(new PlantCell), frame);
    }
};

class FernCell : public PlantCell {
public:
    static std::shared_ptr<FernCell> create(const Rect& frame = {}) {
        return finish(adopt(new FernCell), frame);
    }
};

// Two kinds of row of a list generic over what it lists.
template <class Item> struct GenericList {
    // These nested classes must get identifiers that differ from each other and across template
    // arguments.
    class TitleCell : public ui::TableViewCell {
    public:
        static std::shared_ptr<TitleCell> create(const Rect& frame = {}) {
            return finish(adopt(new TitleCell), frame);
        }
    };
    class DetailCell : public ui::TableViewCell {
    public:
        static std::shared_ptr<DetailCell> create(const Rect& frame = {}) {
            return finish(adopt(new DetailCell), frame);
        }
    };
};

// These types have no create function; they are used only for dequeues that must fail.
class UnregisteredCell : public ui::TableViewCell {};
class SectionHeader : public ui::TableViewHeaderFooterView {};
class BadgeCell : public ui::CollectionViewCell {};

// Sections of the given row counts.
class Rows : public ui::TableViewDataSource {
public:
    // Each entry is one section, and its value is that section's row count.
    explicit Rows(std::vector<int> counts)
        : m_counts(std::move(counts)) {}
    int numberOfSections(ui::TableView&) override { return static_cast<int>(m_counts.size()); }
    int numberOfRows(ui::TableView&, int section) override { return m_counts[section]; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&, const ui::IndexPath&) override {
        // Every row gets a plain cell, since only row geometry matters to the tests.
        return ui::TableViewCell::create();
    }

private:
    std::vector<int> m_counts;
};

class ClearAnswer : public ui::TextFieldDelegate {
public:
    explicit ClearAnswer(std::optional<bool> answer)
        : m_answer(answer) {}
    // An empty optional models a delegate that does not answer the clear question.
    std::optional<bool> textFieldShouldClear(ui::TextField&) override { return m_answer; }

private:
    std::optional<bool> m_answer;
};

// Counts the editing-changed events a field sends.
class EditingListener : public ui::Object {
public:
    static std::shared_ptr<EditingListener> create() {
        // The function-local static registers the handler once per process, however many listeners
        // are created. The handler bumps the count and returns an empty any.
        static const bool registered = [] {
            ui::SelectorTable::shared().add<EditingListener>(
                "textChanged:", [](EditingListener& listener, const ui::Arguments&) {
                    ++listener.changes;
                    return std::any{};
                });
            return true;
        }();
        (void)registered;
        return std::shared_ptr<EditingListener>(new EditingListener);
    }
    int changes = 0;
};

std::shared_ptr<ui::Label> placeholderOf(ui::TextView& textView) {
    // The placeholder is found by the tag from getPlaceholderTag; the cast gives null if that view
    // is not a label.
    return std::dynamic_pointer_cast<ui::Label>(textView.viewWithTag(zel::getPlaceholderTag()));
}

} // namespace

TEST(TypeNames, SimpleNamesOfTypesAndObjects) {
    EXPECT_EQ(zel::className<PlantCell>(), "PlantCell");
    EXPECT_EQ(zel::className<FernCell>(), "FernCell");
    EXPECT_EQ(zel::identifier<FernCell>(), "FernCell");
    std::shared_ptr<PlantCell> asBase = FernCell::create();
    // Called on an object, className must report the dynamic type even through a base-class
    // pointer.
    EXPECT_EQ(zel::className(*asBase), "FernCell") << "the dynamic type";
    // The nib is named after the class and comes from the main bundle.
    EXPECT_EQ(zel::getNib<PlantCell>()->name(), "PlantCell");
    EXPECT_EQ(zel::getNib<PlantCell>()->bundle(), foundation::Bundle::main());
}

TEST(TypedDequeue, GivesTheCellRegisteredUnderItsTypeName) {
    auto table = ui::TableView::create({0, 0, 320, 400});
    table->registerClass<PlantCell>(zel::identifier<PlantCell>());
    auto cell = zel::dequeueReusableCell<PlantCell>(*table, {0, 0});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "PlantCell");
}

TEST(TypedDequeue, CellsNestedInOneTemplateKeepTheirOwnIdentifiers) {
    using Titles = GenericList<int>::TitleCell;
    using Details = GenericList<int>::DetailCell;
    // Identifiers must differ between the nested classes and between instantiations of the same
    // template.
    EXPECT_NE(zel::identifier<Titles>(), zel::identifier<Details>());
    EXPECT_NE(zel::identifier<Titles>(), zel::identifier<GenericList<double>::TitleCell>());
    auto table = ui::TableView::create({0, 0, 320, 400});
    table->registerClass<Titles>(zel::identifier<Titles>());
    table->registerClass<Details>(zel::identifier<Details>());
    EXPECT_NE(zel::dequeueReusableCell<Titles>(*table, {0, 0}), nullptr);
    EXPECT_NE(zel::dequeueReusableCell<Details>(*table, {0, 1}), nullptr);
}

TEST(TypedDequeueDeathTest, AnUnregisteredOrMismatchedTypeStopsWithTheSourceUnit) {
    // The threadsafe style makes Google Test re-execute the test binary for each death test
    // instead of forking the current process as it is.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    auto table = ui::TableView::create({0, 0, 320, 400});
    EXPECT_DEATH(zel::dequeueReusableCell<UnregisteredCell>(*table, {0, 0}),
                 "Fatal error: file ZelUtils/UITableViewExtension");
    // Registered under the name, but as another class.
    table->registerClass<PlantCell>("FernCell");
    EXPECT_DEATH(zel::dequeueReusableCell<FernCell>(*table, {0, 0}),
                 "Fatal error: file ZelUtils/UITableViewExtension");
    EXPECT_DEATH(zel::dequeueReusableHeaderFooterView<SectionHeader>(*table),
                 "Fatal error: file ZelUtils/UITableViewExtension");
    auto collection = ui::CollectionView::create({0, 0, 320, 400}, ui::CollectionViewFlowLayout::create());
    // The collection-view extension must report its own source unit.
    EXPECT_DEATH(zel::dequeueReusableCell<BadgeCell>(*collection, ui::IndexPath::forItem(0, 0)),
                 "Fatal error: file ZelUtils/UICollectionViewExtension");
}

TEST(ScrollTo, GoesToTheLastRowOfTheLastSectionOnly) {
    struct Case {
        std::vector<int> rows;
        std::optional<ui::IndexPath> target;
    };
    // {3, 40} targets row 39 of section 1. {40, 0} has an empty last section, so nothing scrolls.
    // {} has no sections at all. {60} targets row 59 of section 0.
    const Case cases[] = {
        {{3, 40}, ui::IndexPath{1, 39}},
        {{40, 0}, std::nullopt}, // earlier rows do not count
        {{}, std::nullopt},
        {{60}, ui::IndexPath{0, 59}},
    };
    for (const auto& c : cases) {
        auto rows = std::make_shared<Rows>(c.rows);
        auto table = ui::TableView::create({0, 0, 320, 200});
        table->setDataSource(rows);
        table->reloadData();
        // A nonzero starting offset shows whether any scroll happened.
        table->setContentOffset({0, 10});
        zel::scrollTo(*table, ui::TableViewScrollPosition::bottom, false);
        if (!c.target) {
            EXPECT_EQ(table->contentOffset().y, 10);
            continue;
        }
        const Rect last = table->rectForRow(*c.target);
        // Scrolling to the bottom position puts the bottom of the last row at the bottom of the
        // 200-point table, so the offset equals maxY − 200.
        EXPECT_NEAR(table->contentOffset().y, last.maxY() - 200, 1e-9);
    }
}

TEST(SearchBarTextField, IsTheBarsOwnField) {
    auto bar = ui::SearchBar::create({0, 0, 320, 56});
    EXPECT_EQ(zel::textField(*bar), bar->searchTextField());
}

TEST(ClearButton, IsASmallCustomButtonShownWhileEditingThatSendsClear) {
    auto field = ui::TextField::create({0, 0, 200, 34});
    const auto icon = zel::as1ptImage(Color::gray());
    // perform returns true when the selector is handled.
    ASSERT_TRUE(field->perform("modifyClearButtonWith:", {icon})) << "reachable by selector";
    auto button = std::dynamic_pointer_cast<ui::Button>(field->rightView());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->buttonType(), ui::ButtonType::custom);
    EXPECT_EQ(button->frame(), (Rect{0, 0, 17, 17}));
    EXPECT_EQ(button->contentMode(), ui::ContentMode::scaleAspectFit);
    EXPECT_EQ(button->image(ui::ControlState::normal), icon);
    EXPECT_EQ(field->rightViewMode(), ui::TextFieldViewMode::whileEditing);
    // The action must target the field with the selector clear:.
    EXPECT_EQ(button->actions(field.get(), ui::ControlEvents::touchUpInside),
              std::vector<std::string>{"clear:"});

    // A tap on the button asks the delegate and clears.
    auto yes = std::make_shared<ClearAnswer>(true);
    field->setDelegate(yes);
    field->setText("Fern");
    // The tap sends clear: to the field, which asks the delegate before clearing.
    button->sendActions(ui::ControlEvents::touchUpInside);
    EXPECT_EQ(field->text(), "");
}

TEST(ClearButton, ClearsOnlyWithADelegateThatSaysYes) {
    struct Case {
        const char* name;
        bool hasDelegate;
        std::optional<bool> answer;
        std::string text;
        int changes;
    };
    // Only a delegate that says yes empties the text, and only that case sends exactly one
    // editing-changed event.
    const Case cases[] = {
        {"no delegate", false, std::nullopt, "Fern", 0},
        {"does not answer", true, std::nullopt, "Fern", 0},
        {"says no", true, false, "Fern", 0},
        {"says yes", true, true, "", 1},
    };
    for (const auto& c : cases) {
        auto field = ui::TextField::create({0, 0, 200, 34});
        field->setText("Fern");
        auto listener = EditingListener::create();
        field->addTarget(listener, "textChanged:", ui::ControlEvents::editingChanged);
        auto delegate = std::make_shared<ClearAnswer>(c.answer);
        if (c.hasDelegate)
            field->setDelegate(delegate);
        // clear: is invoked directly, with the field itself as the sender.
        ASSERT_TRUE(field->perform("clear:", {std::shared_ptr<ui::Object>(field)})) << c.name;
        EXPECT_EQ(field->text(), c.text) << c.name;
        EXPECT_EQ(listener->changes, c.changes) << c.name;
    }
}

TEST(TextViewPlaceholder, StartsHiddenOverTextAndFollowsEveryBoundsChange) {
    // The placeholder starts hidden exactly when text is already present as it is added.
    for (const std::string text : {"", "Already written"}) {
        auto textView = ui::TextView::create({0, 0, 300, 120});
        textView->setText(text);
        zel::setPlaceholder(*textView, "Notes about this plant", graphics::Font::systemFont(15),
                            Color::gray());
        auto label = placeholderOf(*textView);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->isHidden(), !text.empty()) << text;
        EXPECT_EQ(label->font(), graphics::Font::systemFont(15));
        EXPECT_EQ(label->textColor(), Color::gray());
    }

    auto textView = ui::TextView::create({0, 0, 300, 120});
    zel::setPlaceholder(*textView, "Notes", graphics::Font::systemFont(15), Color::gray());
    auto label = placeholderOf(*textView);
    const double height = label->frame().size.height;
    // Default insets: 8 at the top, none at the sides; padding 5.
    EXPECT_EQ(label->frame(), (Rect{5, 6, 290, height}));

    // Later edits do not touch it: callers show and hide it by tag.
    textView->setText("Watered twice");
    EXPECT_FALSE(label->isHidden());

    textView->setTextContainerInset({12, 10, 8, 10});
    textView->textContainer()->setLineFragmentPadding(4);
    textView->setFrame({0, 0, 200, 80});
    // x is the 10 inset plus 4 of padding, which gives 14. The width is 200 − 2·14 = 172. As
    // before, y is two points below the top inset, here 12 → 10.
    EXPECT_EQ(label->frame(), (Rect{14, 10, 200 - 28, height}));
    textView->setBounds({0, 0, 180, 80});
    EXPECT_EQ(textView->bounds(), (Rect{0, 0, 180, 80}));
    // Setting the bounds alone re-lays out the label: 180 − 28 = 152.
    EXPECT_EQ(label->frame().size.width, 180 - 28) << "setting the bounds lays it out too";
}

TEST(TextViewPlaceholder, BoundsOfOtherTextViewsStayTheirOwn) {
    auto plain = ui::TextView::create({0, 0, 100, 50});
    plain->setText("A line of text");
    // On a text view without a placeholder, setting the bounds must still resize the text
    // container to the new width of 240.
    plain->setBounds({0, 0, 240, 90});
    EXPECT_EQ(plain->bounds(), (Rect{0, 0, 240, 90}));
    EXPECT_EQ(plain->textContainer()->size().width, 240) << "the text view's own update still runs";

    // A tagged view that is not a label is left alone.
    auto tagged = ui::View::create({1, 2, 3, 4});
    tagged->setTag(100);
    plain->addSubview(tagged);
    plain->setBounds({0, 0, 120, 60});
    // The view's frame is unchanged after the bounds change.
    EXPECT_EQ(tagged->frame(), (Rect{1, 2, 3, 4}));
}

TEST(CenterVertically, TopInsetCentresTheContentAndNeverGoesNegative) {
    struct Case {
        double viewHeight, contentHeight, zoom, top;
    };
    // The top inset is (viewHeight − contentHeight·zoom)/2, floored at 0. Case 1: (200 − 100)/2 =
    // 50. Case 2: 50·2 = 100, so again 50. Case 3: 100 − 300 is negative, so 0. The other three
    // insets are kept.
    const Case cases[] = {{200, 100, 1, 50}, {200, 50, 2, 50}, {100, 300, 1, 0}};
    for (const auto& c : cases) {
        auto textView = ui::TextView::create({0, 0, 300, c.viewHeight});
        textView->setContentInset({3, 4, 5, 6});
        textView->setContentSize({300, c.contentHeight});
        textView->setMaximumZoomScale(4);
        textView->setZoomScale(c.zoom);
        zel::centerVertically(*textView);
        EXPECT_EQ(textView->contentInset(), (graphics::EdgeInsets{c.top, 4, 5, 6}));
    }
}

TEST(LabelText, LineHeightReplacesTheAttributesAndLeavesFontAndColourToTheLabel) {
    auto label = ui::Label::create({0, 0, 200, 60});
    // The underline shows whether setLineHeight replaces the existing attributes or merges with
    // them.
    graphics::AttributedString marked("Old", {.underlineStyle = graphics::UnderlineStyle::single});
    label->setAttributedText(marked);
    label->setText("Two\nlines");
    zel::setLineHeight(*label, 1.4);
    const auto text = *label->attributedText();
    EXPECT_EQ(text.string(), "Two\nlines");
    // The string must come back as one run covering the whole text.
    ASSERT_EQ(text.runs().size(), 1u);
    const auto& attributes = text.runs().front().attributes;
    EXPECT_EQ(attributes.paragraphStyle->lineHeightMultiple, 1.4);
    EXPECT_FALSE(attributes.underlineStyle);

    auto empty = ui::Label::create();
    zel::setLineHeight(*empty, 2);
    // A label with no text still ends up with an attributed text, of length 0.
    EXPECT_EQ(empty->attributedText()->length(), 0u);
}

TEST(LabelText, FontAndColourSetAfterTheLineHeightShow) {
    auto label = ui::Label::create({0, 0, 200, 80});
    label->setText("HH");
    zel::setLineHeight(*label, 1.5);
    label->setFont(graphics::Font::systemFont(40));
    label->setTextColor(Color::blue());

    const graphics::Image image = ui::LayerRenderer::image(*label->layer(), 1);
    // Starting inkTop past the last row and inkBottom at −1 lets the first opaque pixel set both.
    int inkTop = image.pixelHeight(), inkBottom = -1;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        for (int x = 0; x < image.pixelWidth(); ++x) {
            const auto pixel = image.pixelColor(x, y)->components();
            // Pixels with alpha below 0.9, such as antialiased edges, are ignored.
            if (pixel.alpha < 0.9)
                continue;
            EXPECT_GT(pixel.blue, 0.9) << "ink at " << x << ", " << y << " is blue";
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y);
        }
    }
    // Capitals of 40 points stand about 28 points tall; of 17 points, 12.
    EXPECT_GT(inkBottom - inkTop, 24);
}

TEST(LabelText, TapsHitTheRangeUnderTheLaidOutText) {
    auto label = ui::Label::create({0, 0, 240, 40});
    label->setText("Hello world");
    label->setTextAlignment(ui::TextAlignment::center);
    auto tap = ui::TapGestureRecognizer::create();
    label->addGestureRecognizer(tap);
    // With centred alignment, the text starts at (240 − width)/2.
    const double textWidth = label->attributedText()->size().width;
    const double left = (240 - textWidth) / 2;

    struct Case {
        const char* name;
        double x, y;
        graphics::TextRange range;
        bool hit;
    };
    // {0, 5} covers "Hello", {6, 5} covers "world" and {0, 11} covers the whole string. A point
    // beside or above the text misses even the range nearest to it, and an empty range never hits.
    const Case cases[] = {
        {"on H", left + 3, 20, {0, 5}, true},
        {"on H, other word", left + 3, 20, {6, 5}, false},
        {"on d", left + textWidth - 3, 20, {6, 5}, true},
        {"right of the text", 238, 20, {0, 5}, false},
        {"left of the text", 1, 20, {6, 5}, false},
        {"left of the text, nearest range", 1, 20, {0, 5}, false},
        {"right of the text, nearest range", 238, 20, {6, 5}, false},
        {"far corner", 240, 40, {0, 11}, false},
        {"above the text", left + 3, 1, {0, 11}, false},
        {"far away", 1e300, -1e300, {0, 11}, false},
        {"empty range", left + 3, 20, {0, 0}, false},
    };
    for (const auto& c : cases) {
        // recognize sets the location of the tap that the helper then reads.
        ASSERT_TRUE(tap->recognize({c.x, c.y}));
        EXPECT_EQ(zel::didTapAttributedTextInLabel(*tap, *label, c.range), c.hit) << c.name;
    }

    auto blank = ui::Label::create({0, 0, 240, 40});
    // The same recognizer is moved to a label with no text.
    blank->addGestureRecognizer(tap);
    tap->recognize({10, 10});
    EXPECT_FALSE(zel::didTapAttributedTextInLabel(*tap, *blank, {0, 5})) << "no text";
}

TEST(ButtonAndStack, BackgroundColourPerStateAndEmptyingAStack) {
    auto button = ui::Button::create();
    // This sets a 1×1 image of the colour for the highlighted state only.
    zel::setBackgroundColor(*button, Color::green(), ui::ControlState::highlighted);
    auto image = button->backgroundImage(ui::ControlState::highlighted);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (graphics::Size{1, 1}));
    EXPECT_EQ(image->scale(), 1);
    EXPECT_EQ(*image->pixelColor(0, 0), Color::green());
    EXPECT_FALSE(button->hasOwnBackgroundImage(ui::ControlState::normal));

    auto a = ui::View::create();
    auto b = ui::View::create();
    auto stack = ui::StackView::create({a, b});
    auto extra = ui::View::create();
    // extra is a subview but not an arranged one, so it must survive the call.
    stack->addSubview(extra);
    zel::removeAllArrangedSubviews(*stack);
    EXPECT_TRUE(stack->arrangedSubviews().empty());
    // Arranged views are detached from the stack entirely, not just dropped from the arranged
    // list.
    EXPECT_EQ(a->superview(), nullptr);
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_EQ(stack->subviews(), std::vector<std::shared_ptr<ui::View>>{extra});
}

TEST(Rounded, HalvesAwayFromZeroAndDefinedAtTheEdgesOfTheFactor) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // Halves round away from zero: 0.125 → 0.13 and −2.5 → −3. 1.005 goes to 1.0 because its
    // binary double lies just below 1.005. Negative decimals round to tens: 1234.5 at −2 → 1200,
    // and 1250 → 1300. Extreme factors stay defined: 7 at 400 decimals stays 7, and 1234.5 at −400
    // gives 0.
    const Case cases[] = {
        {0.125, 2, 0.13}, {1.005, 2, 1.0},    {1234.5, -2, 1200}, {-2.5, 0, -3},
        {2.5, 0, 3},      {-0.125, 2, -0.13}, {1250, -2, 1300},   {3.14159, 3, 3.142},
        {7, 400, 7},      {1e300, 10, 1e300}, {1234.5, -400, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(zel::rounded(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    // Rounding −5 to −400 decimals gives zero with the negative sign kept.
    EXPECT_TRUE(std::signbit(zel::rounded(-5, -400)));
}
