/*
 * Checks Path geometry through its public results: arcs and quadratic curves by their start, end,
 * midpoint and bounds, closed shapes by which points they contain, and trimming by where the
 * shortened stroke begins and ends. Most tests build a Path with a constructor such as arc, rect
 * or roundedRect, or with move followed by add calls. They then read elements(), currentPoint(),
 * bounds(), length() or contains(). The helpers compare within a tolerance and find a path's
 * midpoint by length.
 */
#include "platform/graphics/Path.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace graphics;

namespace {

constexpr double pi = std::numbers::pi;

// Each axis is checked on its own, so a failure names the coordinate that is off.
void expectNear(Point actual, Point expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Compares the four edges rather than origin and size, each within the tolerance.
void expectNear(const Rect& actual, const Rect& expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.minX(), expected.minX(), tolerance);
    EXPECT_NEAR(actual.minY(), expected.minY(), tolerance);
    EXPECT_NEAR(actual.maxX(), expected.maxX(), tolerance);
    EXPECT_NEAR(actual.maxY(), expected.maxY(), tolerance);
}

// trimmed takes fractions of the whole length, so (0, 0.5) keeps the first half and its current
// point is the midpoint by length; value() throws if the trimmed path has no current point.
Point halfway(const Path& path) {
    return path.trimmed(0, 0.5).currentPoint().value();
}

} // namespace

// y-down: "clockwise" runs through increasing angles, so from 0 to pi/2 it passes
// below the centre (+y) and the other way it goes round through the top.
TEST(PathArc, ClockwiseFlagChoosesTheWayRound) {
    const double r = 10;
    // With r = 10, d ≈ 7.071 is each coordinate of a point at 45° on the circle, used for the
    // midpoints of quarter and three-quarter arcs.
    const double d = r * std::sqrt(0.5);
    struct Case {
        const char* name;
        double start, end;
        bool clockwise;
        Point begin, finish, middle;
        // Bounds are {x, y, width, height}: the anticlockwise three-quarter arc from 0 passes the
        // top, the left and the bottom, so it fills the whole box {-10, -10, 20, 20}.
        Rect bounds;
    } cases[] = {
        {"quarter clockwise", 0, pi / 2, true, {10, 0}, {0, 10}, {d, d}, {0, 0, 10, 10}},
        {"three quarters anticlockwise", 0, pi / 2, false, {10, 0}, {0, 10}, {-d, -d}, {-10, -10, 20, 20}},
        {"three quarters clockwise, end before start",
         pi / 2,
         0,
         true,
         {0, 10},
         {10, 0},
         {-d, -d},
         {-10, -10, 20, 20}},
        // From the left, clockwise on screen climbs over the top.
        {"half clockwise through the top", pi, 0, true, {-10, 0}, {10, 0}, {0, -10}, {-10, -10, 20, 10}},
        {"half anticlockwise through the bottom", pi, 0, false, {-10, 0}, {10, 0}, {0, 10}, {-10, 0, 20, 10}},
        {"full circle anticlockwise", 0, 2 * pi, false, {10, 0}, {10, 0}, {-10, 0}, {-10, -10, 20, 20}},
        {"full circle from the top",
         -pi / 2,
         3 * pi / 2,
         true,
         {0, -10},
         {0, -10},
         {0, 10},
         {-10, -10, 20, 20}},
        {"full turn starting at the top",
         3 * pi / 2,
         7 * pi / 2,
         true,
         {0, -10},
         {0, -10},
         {0, 10},
         {-10, -10, 20, 20}},
    };
    // The last two cases shift both angles by 2π and expect the same circle, so only the angles'
    // positions and their difference decide the result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Path arc = Path::arc({0, 0}, r, c.start, c.end, c.clockwise);
        // The arc opens its own subpath, so its first element is a moveTo at the start angle, e.g.
        // start π gives (-10, 0).
        ASSERT_EQ(arc.elements().front().type, Path::ElementType::moveTo);
        expectNear(arc.elements().front().points[0], c.begin);
        expectNear(arc.currentPoint().value(), c.finish);
        // Midpoint and bounds get a looser tolerance because the arc is drawn with cubics rather
        // than exact circle points.
        expectNear(halfway(arc), c.middle, 1e-3);
        expectNear(arc.bounds(), c.bounds, 1e-3);
    }
}

TEST(PathArc, StaysOnTheCircleAndJoinsAnOpenSubpathWithALine) {
    Path path;
    path.move({-20, 0});
    // With (-20, 0) already current, the arc is joined by a lineTo to its start, centre plus
    // radius at angle 0, which is (35, 30).
    path.addArc({30, 30}, 5, 0, pi, true);
    ASSERT_EQ(path.elements()[1].type, Path::ElementType::lineTo);
    expectNear(path.elements()[1].points[0], {35, 30});
    Path arc = Path::arc({30, 30}, 5, 0, pi, true);
    for (double f : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        Point p = arc.trimmed(0, f).currentPoint().value();
        // A cubic per quarter turn strays from the circle by under 0.03 % of the radius.
        EXPECT_NEAR(std::hypot(p.x - 30, p.y - 30), 5, 5 * 3e-4) << f;
    }
    // A full circle of radius 10 is about 62.83 long; the cubic approximation keeps the length
    // within 0.01.
    EXPECT_NEAR(Path::arc({0, 0}, 10, 0, 2 * pi, true).length(), 2 * pi * 10, 1e-2);
}

TEST(PathQuadCurve, BecomesTheCubicWithControlsAtTwoThirds) {
    struct Case {
        Point start, control, end;
    } cases[] = {
        {{0, 4}, {2.75, 4}, {5.5, 0}}, {{5.5, 16}, {2.75, 12}, {0, 12}}, {{-3, 7}, {10, -20}, {4, 4}}};
    for (const auto& c : cases) {
        Path path;
        path.move(c.start);
        // The end comes before the control in addQuadCurve's arguments.
        path.addQuadCurve(c.end, c.control);
        // The quadratic is stored as a single curveTo after the move, not as an element type of
        // its own.
        ASSERT_EQ(path.elements().size(), 2u);
        const auto& cubic = path.elements()[1];
        ASSERT_EQ(cubic.type, Path::ElementType::curveTo);
        // For start (0, 4), control (2.75, 4) and end (5.5, 0), the controls are (1.833, 4) and
        // (3.667, 2.667).
        expectNear(cubic.points[0], {c.start.x + 2.0 / 3 * (c.control.x - c.start.x),
                                     c.start.y + 2.0 / 3 * (c.control.y - c.start.y)});
        expectNear(cubic.points[1], {c.end.x + 2.0 / 3 * (c.control.x - c.end.x),
                                     c.end.y + 2.0 / 3 * (c.control.y - c.end.y)});
        expectNear(cubic.points[2], c.end);
        // The cubic passes through the quadratic's points.
        for (double t : {0.25, 0.5, 0.75}) {
            double u = 1 - t;
            // Bernstein form of the quadratic, compared against the cubic's form at the same t.
            Point quadratic{u * u * c.start.x + 2 * u * t * c.control.x + t * t * c.end.x,
                            u * u * c.start.y + 2 * u * t * c.control.y + t * t * c.end.y};
            const auto& p = cubic.points;
            Point onCubic{
                u * u * u * c.start.x + 3 * u * u * t * p[0].x + 3 * u * t * t * p[1].x + t * t * t * p[2].x,
                u * u * u * c.start.y + 3 * u * u * t * p[0].y + 3 * u * t * t * p[1].y + t * t * t * p[2].y};
            expectNear(onCubic, quadratic);
        }
    }
}

TEST(PathQuadCurve, SmoothCornerShapeFillsItsFrame) {
    // The joint between a progress bar and its marker: open, filled as if closed.
    Path corner;
    corner.move({0, 0});
    corner.addLine({0, 4});
    corner.addQuadCurve({5.5, 0}, {2.75, 4});
    // The curve already ends at (5.5, 0), so this line only adds a zero-length segment; the same
    // holds after the second curve.
    corner.addLine({5.5, 0});
    corner.addLine({5.5, 16});
    corner.addQuadCurve({0, 12}, {2.75, 12});
    corner.addLine({0, 12});
    expectNear(corner.bounds(), {0, 0, 5.5, 16});
    // 8 high where it meets the bar (x = 0), the full 16 at the marker (x = 5.5).
    for (Point inside : {Point{0.2, 8}, Point{1, 4.5}, Point{1, 11.5}, Point{5.3, 0.5}, Point{5.3, 15.5}})
        EXPECT_TRUE(corner.contains(inside)) << inside.x << "," << inside.y;
    // Points above the top curve, below the bottom curve or right of x = 5.5 are outside; the
    // implied closing edge from (0, 12) to (0, 0) overlaps the first line, so the left side is
    // filled only from y = 4 to 12.
    for (Point outside : {Point{0.5, 2}, Point{0.5, 14}, Point{6, 8}})
        EXPECT_FALSE(corner.contains(outside)) << outside.x << "," << outside.y;
}

TEST(PathRoundedRect, OnlyTheChosenCornersAreRounded) {
    const Rect box{0, 0, 40, 8};
    struct Case {
        RectCorner corners;
        bool topLeft, topRight, bottomLeft, bottomRight; // corner pixel filled?
    } cases[] = {
        {RectCorner::topLeft | RectCorner::bottomLeft, false, true, false, true},
        {RectCorner::topRight | RectCorner::bottomRight, true, false, true, false},
        {RectCorner::topRight | RectCorner::bottomLeft, true, false, false, true},
        {RectCorner::allCorners, false, false, false, false},
        {RectCorner::none, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.corners));
        // The corner sample (0.3, 0.3) lies about 5.23 from the radius-4 arc's centre (4, 4), so a
        // rounded corner leaves it out while a square one covers it.
        Path path = Path::roundedRect(box, c.corners, {4, 4});
        expectNear(path.bounds(), box);
        EXPECT_EQ(path.contains({0.3, 0.3}), c.topLeft);
        EXPECT_EQ(path.contains({39.7, 0.3}), c.topRight);
        EXPECT_EQ(path.contains({0.3, 7.7}), c.bottomLeft);
        EXPECT_EQ(path.contains({39.7, 7.7}), c.bottomRight);
        // The centre is inside whatever corners are chosen.
        EXPECT_TRUE(path.contains({20, 4}));
    }
}

TEST(PathRoundedRect, RadiusIsLimitedToHalfTheShorterSide) {
    // A bar 6.67 wide with the radius of half the whole width: fully rounded ends.
    Path bar = Path::roundedRect({0, 0, 6.67, 60}, 30);
    expectNear(bar.bounds(), {0, 0, 6.67, 60});
    EXPECT_TRUE(bar.contains({3.335, 0.2}));
    EXPECT_FALSE(bar.contains({0.3, 0.5}));
    EXPECT_TRUE(bar.contains({0.3, 30}));
}

TEST(PathShapes, RectAndEllipseStartPointsAndDirection) {
    // The rectangle starts at its top-left and runs along the top first; the perimeter is 2 × (100
    // + 50) = 300, so 100/300 of it ends at the top-right.
    Path rect = Path::rect({10, 20, 100, 50});
    expectNear(rect.elements().front().points[0], {10, 20});
    expectNear(rect.elements()[1].points[0], {110, 20});
    EXPECT_NEAR(rect.length(), 300, 1e-9);
    // A quarter of the perimeter in, the stroke has run along the top edge.
    expectNear(rect.trimmed(0, 100.0 / 300).currentPoint().value(), {110, 20});
    Path side = rect.trimmed(100.0 / 300, 150.0 / 300);
    expectNear(side.elements().front().points[0], {110, 20});
    expectNear(side.currentPoint().value(), {110, 70});

    // The ellipse starts at its right midpoint and its first quarter runs downward to the bottom
    // midpoint.
    Path oval = Path::ellipse({0, 0, 40, 20});
    expectNear(oval.elements().front().points[0], {40, 10});
    expectNear(oval.elements()[1].points[2], {20, 20}); // first quarter runs down
    expectNear(oval.bounds(), {0, 0, 40, 20});
    EXPECT_TRUE(oval.contains({20, 10}));
    EXPECT_FALSE(oval.contains({1, 1}));
}

TEST(PathShapes, FillRulesDifferForNestedSubpaths) {
    Path frame = Path::rect({0, 0, 10, 10});
    // The inner square turns the same way as the frame, so (5, 5) has winding 2: nonZero fills it,
    // evenOdd counts two crossings and leaves it empty.
    frame.addRect({3, 3, 4, 4});
    EXPECT_TRUE(frame.contains({5, 5}, FillRule::nonZero));
    EXPECT_FALSE(frame.contains({5, 5}, FillRule::evenOdd));
    EXPECT_TRUE(frame.contains({1, 1}, FillRule::evenOdd));
}

TEST(PathShapes, TransformMovesEveryPoint) {
    Path oval = Path::ellipse({0, 0, 10, 10});
    // Points are scaled before they are translated: the ellipse's end point (10, 5) becomes (2 ×
    // 10 + 5, 5 + 5) = (25, 10).
    Path moved = oval.applying(AffineTransform::translation(5, 5).scaledBy(2, 1));
    expectNear(moved.bounds(), {5, 5, 20, 10});
    EXPECT_TRUE(moved.contains({15, 10}));
    EXPECT_FALSE(oval.contains({15, 10}));
    expectNear(moved.currentPoint().value(), {25, 10});
}

TEST(PathShapes, EmptyAndDegenerateCases) {
    Path empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.bounds(), Rect::zero());
    EXPECT_FALSE(empty.contains({0, 0}));
    EXPECT_EQ(empty.currentPoint(), std::nullopt);
    EXPECT_TRUE(empty.trimmed(0, 1).isEmpty());
    // A start fraction past the end fraction gives an empty path, not a reversed one.
    EXPECT_TRUE(Path::rect({0, 0, 10, 10}).trimmed(0.6, 0.4).isEmpty());
    // A line without a current point starts there instead of failing.
    Path line;
    line.addLine({3, 4});
    expectNear(line.currentPoint().value(), {3, 4});
    // Closing returns to the subpath's start.
    Path open;
    open.move({1, 1});
    open.addLine({5, 1});
    open.close();
    expectNear(open.currentPoint().value(), {1, 1});
}
