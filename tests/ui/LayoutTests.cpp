/*
 * Tests view layout: constraints activated through anchors and solved by layoutIfNeeded, intrinsic
 * content sizes, safe-area guides and autoresizing masks, then view-tree order, tags, point
 * conversion, hit testing and transformed frames. Each constraint test turns off
 * translatesAutoresizingMaskIntoConstraints, activates anchors, lays out and checks frames worked
 * out from the constants. Badge gives a fixed intrinsic size so content-driven sizing can be
 * checked with known numbers.
 */
#include "platform/ui/view/View.h"
#include "platform/ui/window/Window.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace ui;
using graphics::Rect;
using graphics::Size;

namespace {

// A view whose content has a natural size, as a label's text has.
class Badge : public View {
public:
    // The constructor is private, so create is the way to make a Badge.
    static std::shared_ptr<Badge> create(Size natural) { return adopt(new Badge(natural)); }
    // Returns the size given at creation whatever the frame; layout falls back on it where
    // constraints leave a dimension open.
    Size intrinsicContentSize() const override { return m_natural; }

private:
    explicit Badge(Size natural)
        : m_natural(natural) {}
    Size m_natural;
};

} // namespace

TEST(Layout, EdgesPinnedToTheSuperviewFollowItsSize) {
    auto parent = View::create({0, 0, 300, 200});
    auto child = View::create({5, 5, 10, 10});
    parent->addSubview(child);
    // Without this, the frame given at creation would also become constraints alongside the
    // anchors below.
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Trailing is written parent-minus-child so a positive 16 insets the child; in the 300 by 200
    // parent this gives x 16, y 8, width 300-32=268 and height 200-8=192.
    LayoutConstraint::activate({child->topAnchor().constraintEqualTo(parent->topAnchor(), 8),
                                child->leadingAnchor().constraintEqualTo(parent->leadingAnchor(), 16),
                                parent->trailingAnchor().constraintEqualTo(child->trailingAnchor(), 16),
                                child->bottomAnchor().constraintEqualTo(parent->bottomAnchor())});
    // The activated constraints are held by the parent, which holds both ends, not by the child.
    EXPECT_EQ(child->constraints().size(), 0u);
    EXPECT_EQ(parent->constraints().size(), 4u);
    parent->layoutIfNeeded();
    EXPECT_EQ(child->frame(), Rect(16, 8, 268, 192));

    parent->setFrame({0, 0, 100, 50});
    parent->layoutIfNeeded();
    // Width 100-32=68 and height 50-8=42 follow the new parent size.
    EXPECT_EQ(child->frame(), Rect(16, 8, 68, 42));

    // Leaving the superview takes the constraints that tie the child to it away.
    child->removeFromSuperview();
    EXPECT_TRUE(parent->constraints().empty());
}

TEST(Layout, LayingOutAViewSettlesTheConstraintsOfItsAncestorsFirst) {
    // A grandchild whose frame waits on two levels of constraints above it.
    auto root = View::create({0, 0, 300, 200});
    auto card = View::create();
    auto chip = View::create();
    root->addSubview(card);
    card->addSubview(chip);
    // Card is inset 10 within root, chip 5 within card, on all four sides.
    for (const auto& [view, parent, inset] : {std::tuple{card, root, 10.0}, std::tuple{chip, card, 5.0}}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        LayoutConstraint::activate({view->topAnchor().constraintEqualTo(parent->topAnchor(), inset),
                                    view->leadingAnchor().constraintEqualTo(parent->leadingAnchor(), inset),
                                    parent->trailingAnchor().constraintEqualTo(view->trailingAnchor(), inset),
                                    parent->bottomAnchor().constraintEqualTo(view->bottomAnchor(), inset)});
    }
    // Only chip is laid out, yet card's frame must be solved first: root 300 by 200 gives card 280
    // by 180, then chip 270 by 170.
    chip->layoutIfNeeded();
    EXPECT_EQ(card->frame(), Rect(10, 10, 280, 180));
    EXPECT_EQ(chip->frame(), Rect(5, 5, 270, 170));

    root->setFrame({0, 0, 100, 60});
    chip->layoutIfNeeded();
    // Root 100 by 60 makes card 80 by 40 and chip 70 by 30.
    EXPECT_EQ(chip->frame(), Rect(5, 5, 70, 30));
}

TEST(Layout, ContentSizesTheViewWhereConstraintsLeaveItOpen) {
    // The way a view measures its width: pinned at top, bottom and left in a
    // container of unbounded width, its width comes from its content.
    auto container = View::create({10, 20, std::numeric_limits<double>::max(), 60});
    auto card = View::create();
    auto badge = Badge::create({42, 18});
    card->addSubview(badge);
    badge->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The badge's natural width 42 plus 12 on each side makes the card 66 wide.
    LayoutConstraint::activate({badge->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 12),
                                card->trailingAnchor().constraintEqualTo(badge->trailingAnchor(), 12),
                                badge->centerYAnchor().constraintEqualTo(card->centerYAnchor())});
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(card);
    LayoutConstraint::activate({container->topAnchor().constraintEqualTo(card->topAnchor()),
                                container->bottomAnchor().constraintEqualTo(card->bottomAnchor()),
                                container->leftAnchor().constraintEqualTo(card->leftAnchor())});
    card->setNeedsLayout();
    container->layoutIfNeeded();
    // The card sits at 0,0 in the container's own coordinates, though the container is at 10,20;
    // its height 60 comes from top and bottom pins, and the badge is centred at (60-18)/2=21.
    EXPECT_EQ(card->frame(), Rect(0, 0, 66, 60));
    EXPECT_EQ(badge->frame(), Rect(12, 21, 42, 18));
    // Fitting to a zero size yields the same 66 from the content.
    EXPECT_EQ(card->systemLayoutSizeFitting({0, 0}).width, 66);
}

TEST(Layout, InequalitiesAndConstantSizes) {
    auto parent = View::create({0, 0, 200, 100});
    // A natural width of 400 is wider than the parent allows.
    auto child = Badge::create({400, 10});
    parent->addSubview(child);
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    LayoutConstraint::activate(
        {child->leadingAnchor().constraintEqualTo(parent->leadingAnchor(), 10),
         child->trailingAnchor().constraintLessThanOrEqualTo(parent->trailingAnchor(), -10),
         child->heightAnchor().constraintEqualToConstant(30),
         child->centerYAnchor().constraintEqualTo(parent->centerYAnchor())});
    parent->layoutIfNeeded();
    // The inequality caps width at 200-10-10=180, the constant height 30 replaces the natural 10,
    // and centring gives y (100-30)/2=35.
    EXPECT_EQ(child->frame(), Rect(10, 35, 180, 30));
}

TEST(Layout, SafeAreaGuideInsetsFromTheWindowEdges) {
    auto window = Window::create(Rect{0, 0, 390, 844});
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto content = View::create({0, 0, 390, 844});
    window->addSubview(content);
    auto child = View::create();
    content->addSubview(child);
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto& guide = content->safeAreaLayoutGuide();
    LayoutConstraint::activate({child->topAnchor().constraintEqualTo(guide->topAnchor()),
                                child->bottomAnchor().constraintEqualTo(guide->bottomAnchor()),
                                child->leadingAnchor().constraintEqualTo(guide->leadingAnchor()),
                                child->trailingAnchor().constraintEqualTo(guide->trailingAnchor())});
    window->layoutIfNeeded();
    // Height is 844-47-34=763; the child already lies inside the safe area, so its own top inset
    // is 0.
    EXPECT_EQ(child->frame(), Rect(0, 47, 390, 763));
    EXPECT_EQ(child->safeAreaInsets().top, 0);
}

TEST(Layout, AutoresizingSharesTheChangeAmongFlexibleParts) {
    auto parent = View::create({0, 0, 100, 100});
    auto stretched = View::create({10, 10, 80, 20});
    stretched->setAutoresizingMask(AutoresizingMask::flexibleWidth);
    auto pinnedRight = View::create({70, 10, 20, 20});
    pinnedRight->setAutoresizingMask(AutoresizingMask::flexibleLeftMargin);
    parent->addSubview(stretched);
    parent->addSubview(pinnedRight);
    // The parent grows 100 wide: stretched, with only a flexible width, takes it all, 80 to 180;
    // pinnedRight, with only a flexible left margin, moves from 70 to 170 and keeps width 20.
    parent->setFrame({0, 0, 200, 100});
    EXPECT_EQ(stretched->frame(), Rect(10, 10, 180, 20));
    EXPECT_EQ(pinnedRight->frame(), Rect(170, 10, 20, 20));
}

TEST(ViewTree, OrderTagsAndConversions) {
    auto root = View::create({0, 0, 200, 200});
    auto a = View::create({10, 10, 50, 50});
    auto b = View::create({100, 100, 50, 50});
    root->addSubview(a);
    root->addSubview(b);
    // b moves ahead of a among the subviews, and its layer moves to the front of the sublayers
    // too.
    root->sendSubviewToBack(b);
    ASSERT_EQ(root->subviews().size(), 2u);
    EXPECT_EQ(root->subviews().front(), b);
    EXPECT_EQ(root->layer()->sublayers().front(), b->layer());
    auto inner = View::create({5, 5, 10, 10});
    inner->setTag(7);
    a->addSubview(inner);
    EXPECT_EQ(root->viewWithTag(7), inner);
    // Inner's (1,1) is (16,16) in root, through a at (10,10) and inner at (5,5); b's origin at
    // (100,100) leaves (-84,-84).
    EXPECT_EQ(inner->convert(graphics::Point{1, 1}, b.get()), (graphics::Point{-84, -84}));
    EXPECT_EQ(root->hitTest({16, 16}), inner);
    inner->setUserInteractionEnabled(false);
    // With interaction off, inner no longer takes the hit, so its parent a does.
    EXPECT_EQ(root->hitTest({16, 16}), a);
    // A view cannot become its own ancestor's parent.
    inner->addSubview(root);
    EXPECT_EQ(root->superview(), nullptr);
}

TEST(ViewGeometry, FrameFollowsTransformAroundTheCentre) {
    auto view = View::create({0, 0, 100, 50});
    view->setTransform(graphics::AffineTransform::scale(0.5, 0.5));
    // Halving about the centre (50,25) leaves a 50 by 25 frame at (25,12.5), while bounds and
    // center keep their untransformed values.
    EXPECT_EQ(view->frame(), Rect(25, 12.5, 50, 25));
    EXPECT_EQ(view->bounds(), Rect(0, 0, 100, 50));
    EXPECT_EQ(view->center(), (graphics::Point{50, 25}));
}
