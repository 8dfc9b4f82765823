/*
 * Checks the intrinsic content size of labels, buttons, image views, text fields and text views.
 * It also checks that views placed only by position constraints take that size as their frame.
 * Expected sizes come from each view's sizeThatFits or from measured text plus padding. A helper
 * puts a view in a 1000-point parent with leading and top constraints and lays it out. Other tests
 * change text and fonts and check that size and frame follow, and cover empty content and text
 * views that do or do not scroll.
 */
#include "platform/graphics/ImageContext.h"
#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/controls/text/TextView.h"
#include "platform/ui/view/ImageView.h"

#include <cmath>
#include <gtest/gtest.h>

using graphics::Rect;
using graphics::Size;

namespace {

// Makes an image of the given size for the image view to report as its own size.
graphics::Image blankImage(Size size) {
    auto canvas = graphics::ImageContext::create(size, 1);
    return canvas->makeImage();
}

// Places the view at (x, y) inside a large parent with only two constraints,
// so that its size comes from its content alone.
std::shared_ptr<ui::View> placeByConstraints(const std::shared_ptr<ui::View>& view, double x, double y) {
    auto parent = ui::View::create({0, 0, 1000, 1000});
    parent->addSubview(view);
    // Turned off so the frame comes from the two constraints and the content size, not from an
    // autoresizing mask.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({view->leadingAnchor().constraintEqualTo(parent->leadingAnchor(), x),
                                    view->topAnchor().constraintEqualTo(parent->topAnchor(), y)});
    // The view's frame is resolved by this layout pass; the parent is returned so the caller can
    // hold it and lay it out again.
    parent->layoutIfNeeded();
    return parent;
}

} // namespace

TEST(IntrinsicSize, ContentSizesControlsPlacedByConstraints) {
    auto label = ui::Label::create();
    label->setText("Monstera deliciosa");
    auto button = ui::Button::create(ui::ButtonType::system);
    button->setTitle("Water now", ui::ControlState::normal);
    // The two 10s are the horizontal insets, which make the button 20 points wider than its title
    // label, as the last check expects.
    button->setContentEdgeInsets({4, 10, 4, 10});
    auto image = ui::ImageView::create(blankImage({24, 16}));
    auto field = ui::TextField::create();
    field->setPlaceholder("Plant name");
    field->setBorderStyle(ui::TextBorderStyle::roundedRect);

    struct Case {
        const char* name;
        std::shared_ptr<ui::View> view;
        Size expected;
    };
    // sizeThatFits with an empty size gives the natural size, which the intrinsic size must match.
    const Size labelSize = label->sizeThatFits({});
    const Size buttonSize = button->sizeThatFits({});
    // The rounded border keeps the text 7 points from every edge.
    auto placeholder = ui::Label::create();
    placeholder->setText("Plant name");
    // A placeholder measuring w points wide gives w + 14; the height is the 17-point system font's
    // line height rounded up, plus 14.
    const Size placeholderSize{placeholder->sizeThatFits({}).width + 14,
                               std::ceil(graphics::Font::systemFont(17).lineHeight()) + 14};
    const Case cases[] = {
        {"label", label, labelSize},
        {"button", button, buttonSize},
        {"image view", image, {24, 16}},
        {"text field", field, placeholderSize},
    };
    // For each view: a positive intrinsic size equal to the expected one, and a frame at (7, 9) of
    // exactly that size once only its position is constrained.
    for (const auto& c : cases) {
        const Size intrinsic = c.view->intrinsicContentSize();
        EXPECT_GT(intrinsic.width, 0) << c.name;
        EXPECT_GT(intrinsic.height, 0) << c.name;
        EXPECT_EQ(intrinsic, c.expected) << c.name;
        // parent is held for the iteration so the view stays in a superview while its frame is
        // read.
        auto parent = placeByConstraints(c.view, 7, 9);
        EXPECT_EQ(c.view->frame(), (Rect{{7, 9}, c.expected})) << c.name;
    }
    EXPECT_EQ(buttonSize.width, button->titleLabel()->sizeThatFits({}).width + 20);
}

TEST(IntrinsicSize, FollowsTheContentAndLaysTheSuperviewOutAgain) {
    auto label = ui::Label::create();
    label->setText("Fern");
    auto parent = placeByConstraints(label, 0, 0);
    const Rect before = label->frame();
    // Changing the text must mark the superview for layout so the constraint-driven frame can
    // grow.
    label->setText("Fern, watered every third day");
    EXPECT_TRUE(parent->needsLayout());
    parent->layoutIfNeeded();
    EXPECT_GT(label->frame().width(), before.width());
    // A larger font with the same text makes the label taller on the next layout.
    label->setFont(graphics::Font::systemFont(34));
    parent->layoutIfNeeded();
    EXPECT_GT(label->frame().height(), before.height());

    // The field shows its text in place of the placeholder, its font sets its height.
    auto field = ui::TextField::create();
    field->setPlaceholder("A very long placeholder for a plant name");
    const double placeholderWidth = field->intrinsicContentSize().width;
    // "Fern" is narrower than the placeholder, so the width now follows the text shown.
    field->setText("Fern");
    EXPECT_LT(field->intrinsicContentSize().width, placeholderWidth);
    const double height = field->intrinsicContentSize().height;
    field->setFont(graphics::Font::systemFont(30));
    EXPECT_GT(field->intrinsicContentSize().height, height);
}

TEST(IntrinsicSize, EmptyContentAndScrollingTextViews) {
    // An empty label measures zero, unlike an image view with no image, which has no intrinsic
    // metric in either direction.
    EXPECT_EQ(ui::Label::create()->intrinsicContentSize(), (Size{0, 0}));
    EXPECT_EQ(ui::ImageView::create(Rect{0, 0, 5, 5})->intrinsicContentSize(),
              (Size{ui::View::noIntrinsicMetric, ui::View::noIntrinsicMetric}));

    // A scrolling text view has no size of its own; one that does not scroll
    // is as tall as its text at its width.
    auto notes = ui::TextView::create({0, 0, 200, 50});
    notes->setText("Water the fern.\nTurn the monstera.\nMist the calathea.");
    EXPECT_EQ(notes->intrinsicContentSize(),
              (Size{ui::View::noIntrinsicMetric, ui::View::noIntrinsicMetric}));
    // With scrolling off, the height equals the content height laid out at the view's 200-point
    // width, while the width stays without a metric.
    notes->setScrollEnabled(false);
    EXPECT_EQ(notes->intrinsicContentSize().width, ui::View::noIntrinsicMetric);
    EXPECT_EQ(notes->intrinsicContentSize().height, notes->contentSize().height);
    EXPECT_GT(notes->contentSize().height, 3 * 12 + 16);
}
