/*
 * Tests Rect and AffineTransform. A rectangle with a negative size is measured by its standardised
 * form, and containment is half-open. Transforms compose so that the operation added last acts on
 * a point first. Results involving rotation go through tolerance helpers, while exact sums and
 * halvings use EXPECT_EQ.
 */
#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/Rect.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace graphics;

namespace {

// A tolerance of 1e-9 absorbs the rounding of sines and cosines in rotations.
void expectEqualUpToRounding(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// Origin and size as they are, not only the area covered: a flipped rectangle
// must come back with a positive size.
void expectEqualUpToRounding(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9);
}

} // namespace

// Rect{10, 20, -4, -6} standardises to origin (6, 14) and size (4, 6). minX is 10 - 4, and midX
// lies halfway between 6 and 10. offsetBy returns the standardised rectangle moved by (1, 1).
TEST(Rect, NegativeSizeIsMeasuredOnTheStandardisedRectangle) {
    Rect r{10, 20, -4, -6};
    EXPECT_EQ(r.minX(), 6);
    EXPECT_EQ(r.maxX(), 10);
    EXPECT_EQ(r.midX(), 8);
    EXPECT_EQ(r.minY(), 14);
    EXPECT_EQ(r.maxY(), 20);
    EXPECT_EQ(r.width(), 4);
    EXPECT_EQ(r.height(), 6);
    EXPECT_EQ(r.standardized(), (Rect{6, 14, 4, 6}));
    EXPECT_EQ(r.offsetBy(1, 1), (Rect{7, 15, 4, 6}));
}

// insetBy(dx, dy) moves both opposite edges inward, so the width is 100 - 2 * 10 = 80. EdgeInsets
// move each side on its own: 100 - 20 - 20 = 60 across and 60 - 10 - 10 = 40 down.
TEST(Rect, InsetsShrinkAndNegativeInsetsGrow) {
    Rect r{0, 0, 100, 60};
    EXPECT_EQ(r.insetBy(10, 5), (Rect{10, 5, 80, 50}));
    EXPECT_EQ(r.insetBy(-2, -3), (Rect{-2, -3, 104, 66}));
    EXPECT_EQ(r.insetBy(EdgeInsets{.top = 10, .left = 20, .bottom = 10, .right = 20}),
              (Rect{20, 10, 60, 40}));
}

// A point on a maximum edge, with x or y equal to 10, is outside, while a point on a minimum edge
// is inside. A rectangle reaching x = 11 is not contained.
TEST(Rect, ContainsIsHalfOpen) {
    Rect r{0, 0, 10, 10};
    struct Case {
        Point point;
        bool inside;
    } cases[] = {
        {{0, 0}, true}, {{9.99, 9.99}, true}, {{10, 5}, false}, {{5, 10}, false}, {{-0.01, 5}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(r.contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    EXPECT_TRUE(r.contains(Rect{0, 0, 10, 10}));
    EXPECT_FALSE(r.contains(Rect{1, 1, 10, 1}));
}

// integral grows a rectangle to the whole numbers around it. x from 0.4 to 2.6 becomes 0 to 3, and
// y from 1.6 to 1.9 becomes 1 to 2. From -0.5 to 0.5 becomes -1 to 1.
TEST(Rect, UnionIntersectionAndIntegral) {
    Rect a{0, 0, 10, 10};
    Rect b{5, -5, 10, 10};
    EXPECT_EQ(a.unionWith(b), (Rect{0, -5, 15, 15}));
    EXPECT_EQ(a.intersection(b), (Rect{5, 0, 5, 5}));
    EXPECT_TRUE(a.intersects(b));
    EXPECT_EQ(a.intersection(Rect{20, 20, 1, 1}), std::nullopt);
    // Touching edges meet in an empty rectangle, which does not count as intersecting.
    EXPECT_FALSE(a.intersects(Rect{10, 0, 5, 5}));
    EXPECT_EQ((Rect{0.4, 1.6, 2.2, 0.3}).integral(), (Rect{0, 1, 3, 1}));
    EXPECT_EQ((Rect{-0.5, -1.5, 1, 1}).integral(), (Rect{-1, -2, 2, 2}));
}

// translation(10, 0).rotatedBy(quarter) first rotates (1, 0) to (0, 1), then translates it to (10,
// 1). concatenating instead applies the receiver first, so the scale leaves (0, 0) in place and
// the translation gives (1, 1).
TEST(AffineTransform, OperationsActBeforeTheReceiver) {
    const double quarter = std::numbers::pi / 2;
    struct Case {
        const char* name;
        AffineTransform transform;
        Point input;
        Point expected;
    } cases[] = {
        {"translate", AffineTransform::translation(3, 4), {1, 1}, {4, 5}},
        {"scale", AffineTransform::scale(2, -1), {1, 1}, {2, -1}},
        // y-down: a quarter turn takes +x onto +y, clockwise on screen.
        {"rotate", AffineTransform::rotation(quarter), {1, 0}, {0, 1}},
        {"rotate then translate", AffineTransform::translation(10, 0).rotatedBy(quarter), {1, 0}, {10, 1}},
        {"translate then scale", AffineTransform::scale(2, 2).translatedBy(1, 1), {0, 0}, {2, 2}},
        {"concat applies the receiver first",
         AffineTransform::scale(2, 2).concatenating(AffineTransform::translation(1, 1)),
         {0, 0},
         {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectEqualUpToRounding(c.transform.apply(c.input), c.expected);
    }
}

// scale(0, 1) has determinant zero and so no inverse. t concatenated with its inverse is close to
// the identity and must itself be invertible.
TEST(AffineTransform, InverseUndoesAndSingularHasNone) {
    auto t = AffineTransform::translation(5, -3).rotatedBy(0.7).scaledBy(2, 3);
    auto inverse = t.inverted();
    ASSERT_TRUE(inverse);
    expectEqualUpToRounding(inverse->apply(t.apply(Point{7, 11})), Point{7, 11});
    EXPECT_TRUE(t.concatenating(*inverse).inverted());
    EXPECT_EQ(AffineTransform::scale(0, 1).inverted(), std::nullopt);
    EXPECT_TRUE(AffineTransform::identity().isIdentity());
}

// Rotating the unit square by 45 degrees puts its corners at x from -half to half and y from 0 to
// 2 * half, and the result is that bounding box. A negative scale takes x 1 to 3 onto -3 to -1,
// still with a positive width.
TEST(AffineTransform, RectMapsToTheBoundsOfItsCorners) {
    auto t = AffineTransform::rotation(std::numbers::pi / 4);
    const double half = std::sqrt(2.0) / 2;
    expectEqualUpToRounding(t.apply(Rect{0, 0, 1, 1}), Rect{-half, 0, 2 * half, 2 * half});
    expectEqualUpToRounding(AffineTransform::scale(-1, 1).apply(Rect{1, 0, 2, 1}), Rect{-3, 0, 2, 1});
    // Sizes ignore the translation.
    EXPECT_EQ(AffineTransform::translation(9, 9).scaledBy(2, 1).apply(Size{3, 4}), (Size{6, 4}));
}
