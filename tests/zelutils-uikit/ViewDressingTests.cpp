/*
 * Tests zel helpers that dress views and layers: gradient directions, corner masks, corner radius,
 * borders, triangles, shadows, dashed lines, gradient layers, image capture, safe-area reads, bulk
 * hiding and a rounded font. Many checks render the layer tree with LayerRenderer at a chosen
 * scale. They then sample pixels through colorAt, which turns point coordinates into pixel indices
 * using the image's scale. The ScreenScale fixture records the main screen's scale when it is
 * constructed and restores it in TearDown, so a test that changes the scale does not affect later
 * tests. The safe-area test resets the shared Application at its start and end.
 */
#include "platform/ui/layer/GradientLayer.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/layer/ShapeLayer.h"
#include "platform/ui/system/Screen.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"
#include "tests/zelutils-uikit/ColorNear.h"
#include "zelutils/uikit/view/ViewAppearance.h"
#include "zelutils/uikit/view/ViewDecoration.h"
#include "zelutils/uikit/view/ViewLayout.h"

#include <gtest/gtest.h>

using graphics::Color;
using graphics::Point;
using graphics::RectCorner;
using zel::GradientDirection;
using zel::View::CornerRadiusSide;

namespace {

// The straight-alpha colour at a point (in points) of an image.
Color colorAt(const graphics::Image& image, double x, double y) {
    // The casts truncate toward zero. At scale 2, point 39.5 becomes pixel 79, the last column of
    // a 40-point image. The optional from pixelColor is dereferenced, so callers must stay inside
    // the image.
    return *image.pixelColor(static_cast<int>(x * image.scale()), static_cast<int>(y * image.scale()));
}

// The 0.01 threshold counts nearly transparent edge pixels as clear.
bool isClear(const Color& color) {
    return color.alpha() < 0.01;
}

class ScreenScale : public testing::Test {
protected:
    void TearDown() override { ui::Screen::main().setScale(m_scale); }

private:
    // Read when the fixture is constructed, before the test body changes the scale.
    double m_scale = ui::Screen::main().scale();
};

} // namespace

// Points are in the unit square with (0, 0) at top-left and (1, 1) at bottom-right. Edge
// directions use the midpoint 0.5 of the other axis.
TEST(GradientDirection, EndsAreTheUnitSquarePointsOfEachDirection) {
    struct Case {
        GradientDirection direction;
        Point start;
        Point end;
    };
    const Case cases[] = {
        {GradientDirection::topToBottom, {0.5, 0}, {0.5, 1}},
        {GradientDirection::bottomToTop, {0.5, 1}, {0.5, 0}},
        {GradientDirection::leftToRight, {0, 0.5}, {1, 0.5}},
        {GradientDirection::rightToLeft, {1, 0.5}, {0, 0.5}},
        {GradientDirection::topLeftToBottomRight, {0, 0}, {1, 1}},
        {GradientDirection::topRightToBottomLeft, {1, 0}, {0, 1}},
        {GradientDirection::bottomLeftToTopRight, {0, 1}, {1, 0}},
        {GradientDirection::bottomRightToTopLeft, {1, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zel::startPoint(c.direction), c.start) << static_cast<int>(c.direction);
        EXPECT_EQ(zel::endPoint(c.direction), c.end) << static_cast<int>(c.direction);
    }
}

// The masks are bit sums: topLeft 1, topRight 2, bottomLeft 4, bottomRight 8. For example, left is
// 1 + 4 = 5, bottomLeftAndTopRight is 4 + 2 = 6, and exceptTopLeft is 15 − 1 = 14.
TEST(CornerRadiusSide, EachSideMasksItsCorners) {
    const std::pair<CornerRadiusSide, int> cases[] = {
        {CornerRadiusSide::bottomLeft, 4},
        {CornerRadiusSide::bottomRight, 8},
        {CornerRadiusSide::topLeft, 1},
        {CornerRadiusSide::topRight, 2},
        {CornerRadiusSide::left, 5},
        {CornerRadiusSide::right, 10},
        {CornerRadiusSide::top, 3},
        {CornerRadiusSide::bottom, 12},
        {CornerRadiusSide::all, 15},
        {CornerRadiusSide::bottomLeftAndTopRight, 6},
        {CornerRadiusSide::exceptTopLeft, 14},
        {CornerRadiusSide::exceptTopRight, 13},
        {CornerRadiusSide::exceptBottomLeft, 11},
        {CornerRadiusSide::exceptBottomRight, 7},
    };
    for (const auto& [side, mask] : cases)
        EXPECT_EQ(static_cast<int>(zel::View::cornerSide(side)), mask) << static_cast<int>(side);
}

TEST(ViewAppearance, CornerRadiusMasksExactlyWhenPositive) {
    auto view = ui::View::create({0, 0, 40, 40});
    // The getter returns the radius as set, even −2, but masksToBounds is on only for positive
    // values, so 0 and −2 leave it off.
    for (double radius : {8.0, 0.0, -2.0, 0.5}) {
        zel::setCornerRadius(*view, radius);
        EXPECT_EQ(zel::cornerRadius(*view), radius);
        EXPECT_EQ(view->layer()->masksToBounds(), radius > 0) << radius;
    }
}

TEST(ViewAppearance, BorderColorIgnoresNoneAndWidthIsTheLayers) {
    auto view = ui::View::create({0, 0, 40, 40});
    zel::setBorderColor(*view, Color::red());
    // A nullopt colour is ignored by the setter, so red stays. Clearing the colour directly on the
    // layer is read back as nullopt, so the getter reads the layer.
    zel::setBorderColor(*view, std::nullopt);
    EXPECT_EQ(zel::borderColor(*view), Color::red());
    view->layer()->setBorderColor(std::nullopt);
    EXPECT_EQ(zel::borderColor(*view), std::nullopt);
    zel::setBorderWidth(*view, 2.5);
    EXPECT_EQ(view->layer()->borderWidth(), 2.5);
    EXPECT_EQ(zel::borderWidth(*view), 2.5);
}

TEST(ViewAppearance, RoundCornersRoundsOnlyTheSideAndLeavesMaskingAlone) {
    auto view = ui::View::create({0, 0, 40, 40});
    view->setBackgroundColor(Color::blue());
    // This sets maskedCorners and cornerRadius but, unlike setCornerRadius, leaves masksToBounds
    // off.
    zel::roundCorners(*view, CornerRadiusSide::bottomLeftAndTopRight, 10);
    EXPECT_EQ(view->layer()->maskedCorners(), RectCorner::topRight | RectCorner::bottomLeft);
    EXPECT_EQ(view->layer()->cornerRadius(), 10);
    EXPECT_FALSE(view->layer()->masksToBounds());

    // The background is rounded at the two corners only.
    auto image = ui::LayerRenderer::image(*view->layer(), 2);
    // Samples are taken half a point in from each corner: the two rounded corners are clear, the
    // two square ones blue.
    EXPECT_TRUE(isClear(colorAt(image, 39.5, 0.5))); // top right
    EXPECT_TRUE(isClear(colorAt(image, 0.5, 39.5))); // bottom left
    EXPECT_TRUE(isNear(colorAt(image, 0.5, 0.5), Color::blue()));
    EXPECT_TRUE(isNear(colorAt(image, 39.5, 39.5), Color::blue()));

    // A sublayer reaching over a rounded corner still shows there: nothing clips.
    auto patch = ui::Layer::create();
    // The patch covers the top-right 10 × 10 corner, which the background leaves clear.
    patch->setFrame({30, 0, 10, 10});
    patch->setBackgroundColor(Color::green());
    view->layer()->addSublayer(patch);
    EXPECT_TRUE(isNear(colorAt(ui::LayerRenderer::image(*view->layer(), 2), 39.5, 0.5), Color::green()));
}

TEST(ViewAppearance, TriangleDownTakesTheBackgroundColourAndClearsTheView) {
    auto view = ui::View::create({0, 0, 40, 30});
    view->setBackgroundColor(Color::red());
    auto existing = ui::Layer::create();
    view->layer()->addSublayer(existing);
    // The view's background colour moves to the triangle's fill, and the triangle is inserted
    // below the existing sublayer.
    zel::drawTriangleDown(*view);

    EXPECT_EQ(view->backgroundColor(), Color::clear());
    auto triangle = std::dynamic_pointer_cast<ui::ShapeLayer>(view->layer()->sublayers().front());
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->fillColor(), Color::red());
    EXPECT_EQ(view->layer()->sublayers().back(), existing);

    // Corners (0, 0), (40, 0) and (20, 20): red inside, clear outside.
    auto image = ui::LayerRenderer::image(*view->layer(), 2);
    struct Probe {
        double x, y;
        bool red;
    };
    // The sides run from the top corners to (20, 20), so at height y the red span is from x = y to
    // 40 − y. At y = 2 it spans 2..38, holding 5 and 35. At y = 10 it spans 10..30, excluding
    // them. At y = 1.9 it spans 1.9..38.1, excluding 1 and 39.
    const Probe probes[] = {
        {20, 1, true},  {20, 19, true},  {5, 2, true},    {35, 2, true},   {20, 21, false},
        {5, 10, false}, {35, 10, false}, {20, 28, false}, {1, 1.9, false}, {39, 1.9, false},
    };
    for (const auto& probe : probes) {
        const Color pixel = colorAt(image, probe.x, probe.y);
        // A tolerance of 0.05 allows for edge blending. Every non-red probe must also be clear,
        // not some other colour.
        EXPECT_EQ(isNear(pixel, Color::red(), 0.05), probe.red) << probe.x << ", " << probe.y;
        if (!probe.red) {
            EXPECT_TRUE(isClear(pixel)) << probe.x << ", " << probe.y;
        }
    }

    // A view without a background colour gets a triangle without fill.
    auto bare = ui::View::create({0, 0, 40, 30});
    zel::drawTriangleDown(*bare);
    auto unfilled = std::dynamic_pointer_cast<ui::ShapeLayer>(bare->layer()->sublayers().front());
    EXPECT_EQ(unfilled->fillColor(), std::nullopt);
}

TEST_F(ScreenScale, SketchShadowRadiusIsTheBlurOverTheScreenScale) {
    struct Case {
        double scale;
        double blur;
        double radius;
    };
    // Each case expects the radius to be the blur over the screen scale: 6 / 3 = 2, 6 / 2 = 3 and
    // 5 / 1 = 5.
    const Case cases[] = {{3, 6, 2}, {2, 6, 3}, {1, 5, 5}};
    for (const auto& c : cases) {
        ui::Screen::main().setScale(c.scale);
        auto layer = ui::Layer::create();
        zel::applySketchShadow(*layer, Color::black(), 0.16f, 0, 4, c.blur, 0);
        EXPECT_DOUBLE_EQ(layer->shadowRadius(), c.radius) << c.scale;
        EXPECT_EQ(layer->shadowOpacity(), 0.16f);
        EXPECT_EQ(layer->shadowOffset(), (graphics::Size{0, 4}));
        EXPECT_EQ(layer->shadowColor(), Color::black());
    }
}

TEST(ViewAppearance, SketchShadowSpreadGrowsTheBoundsAndZeroClearsThePath) {
    auto layer = ui::Layer::create();
    layer->setFrame({10, 10, 100, 50});
    zel::applySketchShadow(*layer, Color::black(), 0.2f, 0, 2, 4, 3);
    ASSERT_TRUE(layer->shadowPath());
    // A spread of 3 widens the layer's 100 × 50 bounds by 3 on each side, giving origin −3, −3 and
    // size 106 × 56. The path is in the layer's own coordinates, so the frame origin 10, 10 does
    // not appear.
    EXPECT_EQ(layer->shadowPath()->bounds(), (graphics::Rect{-3, -3, 106, 56}));
    zel::applySketchShadow(*layer, Color::black(), 0.2f, 0, 2, 4, 0);
    EXPECT_FALSE(layer->shadowPath());
}

TEST(ViewAppearance, DashedLayersAreRemovedByNameKeepingTheOthersInOrder) {
    auto view = ui::View::create({0, 0, 120, 80});
    auto first = ui::Layer::create();
    first->setName("first");
    view->layer()->addSublayer(first);
    // The sublayers become first, border "a", unnamed, line "b" and a second border "a" appended
    // last, so index 1 is the gray border and index 3 the line.
    zel::makeDashedBorder(*view, "a", 2, Color::clear(), Color::gray(), std::vector<double>{4, 2}, 12);
    auto unnamed = ui::Layer::create();
    view->layer()->addSublayer(unnamed);
    zel::makeDashedLine(*view, "b", {0, 40}, {120, 40}, 1, std::nullopt, Color::black(), std::nullopt);
    zel::makeDashedBorder(*view, "a", 1, std::nullopt, Color::red(), std::nullopt, 0);

    auto border = std::dynamic_pointer_cast<ui::ShapeLayer>(view->layer()->sublayers()[1]);
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->name(), "a");
    // The border layer matches the view's bounds and sits at its centre, (120 / 2, 80 / 2).
    EXPECT_EQ(border->bounds(), (graphics::Rect{0, 0, 120, 80}));
    EXPECT_EQ(border->position(), (Point{60, 40}));
    EXPECT_EQ(border->lineJoin(), graphics::LineJoin::round);
    EXPECT_EQ(border->lineDashPattern(), (std::vector<double>{4, 2}));
    EXPECT_EQ(border->strokeColor(), Color::gray());
    auto line = std::dynamic_pointer_cast<ui::ShapeLayer>(view->layer()->sublayers()[3]);
    ASSERT_NE(line, nullptr);
    // A horizontal line from (0, 40) to (120, 40) has zero-height bounds. A nullopt dash pattern
    // stays nullopt.
    EXPECT_EQ(line->path()->bounds(), (graphics::Rect{0, 40, 120, 0}));
    EXPECT_EQ(line->lineDashPattern(), std::nullopt);

    // Both layers named "a" go, and the rest keep their order. An unknown name removes nothing.
    zel::removeDashedBorderLine(*view, "a");
    const std::vector<std::shared_ptr<ui::Layer>> expected{first, unnamed, line};
    EXPECT_EQ(view->layer()->sublayers(), expected);
    zel::removeDashedBorderLine(*view, "missing");
    EXPECT_EQ(view->layer()->sublayers(), expected);
}

TEST(ViewAppearance, GradientLayerGoesBeneathEverythingOverTheLaidOutBounds) {
    auto view = ui::View::create({0, 0, 100, 40});
    auto existing = ui::Layer::create();
    view->layer()->addSublayer(existing);
    zel::addGradientLayer(*view, {Color::red(), Color::blue()}, std::vector<double>{0, 0.8},
                          GradientDirection::leftToRight);
    // The gradient is inserted first, below the existing sublayer, and its frame matches the
    // view's bounds.
    auto gradient = std::dynamic_pointer_cast<ui::GradientLayer>(view->layer()->sublayers().front());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->frame(), (graphics::Rect{0, 0, 100, 40}));
    EXPECT_EQ(gradient->startPoint(), (Point{0, 0.5}));
    EXPECT_EQ(gradient->endPoint(), (Point{1, 0.5}));
    EXPECT_EQ(gradient->locations(), (std::vector<double>{0, 0.8}));
    EXPECT_EQ(view->layer()->sublayers().back(), existing);

    auto image = ui::LayerRenderer::image(*view->layer(), 1);
    // The second location 0.8 falls at x = 80, so x = 90 is already solid blue.
    EXPECT_TRUE(isNear(colorAt(image, 0.5, 20), Color::red(), 0.03));
    EXPECT_TRUE(isNear(colorAt(image, 90, 20), Color::blue(), 0.03));
}

TEST(ViewAppearance, GradientLayerOfAViewPlacedByConstraintsFillsItsSettledBounds) {
    auto parent = ui::View::create({0, 0, 200, 100});
    auto child = ui::View::create();
    parent->addSubview(child);
    zel::pinToSuperView(*child);
    // The child has no frame of its own, only constraints. The gradient still gets the settled 200
    // × 100 size without an explicit layoutIfNeeded in the test.
    zel::addGradientLayer(*child, {Color::red(), Color::blue()}, std::nullopt,
                          GradientDirection::topToBottom);
    auto gradient = std::dynamic_pointer_cast<ui::GradientLayer>(child->layer()->sublayers().front());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(child->frame(), (graphics::Rect{0, 0, 200, 100}));
    EXPECT_EQ(gradient->frame(), (graphics::Rect{0, 0, 200, 100}));
}

TEST(ViewAppearance, CircularGradientShowsOnlyTheRingInTheLeftSquare) {
    auto view = ui::View::create({0, 0, 100, 60});
    auto below = ui::Layer::create();
    view->layer()->addSublayer(below);
    zel::addCircularGradientLayer(*view, {Color::green(), Color::green()}, std::nullopt,
                                  GradientDirection::topToBottom, 4);
    // Unlike addGradientLayer, the circular gradient is appended last, above the existing
    // sublayer.
    auto gradient = std::dynamic_pointer_cast<ui::GradientLayer>(view->layer()->sublayers().back());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->frame(), (graphics::Rect{0, 0, 100, 60}));
    auto ring = std::dynamic_pointer_cast<ui::ShapeLayer>(gradient->mask());
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->lineWidth(), 4);
    EXPECT_EQ(ring->fillColor(), Color::clear());
    EXPECT_EQ(ring->strokeColor(), Color::black());
    // The circle is a square of the view's height, 60, at the left edge.
    const graphics::Rect circle = ring->path()->bounds();
    EXPECT_NEAR(circle.origin.x, 0, 1e-9);
    EXPECT_NEAR(circle.origin.y, 0, 1e-9);
    EXPECT_NEAR(circle.size.width, 60, 1e-9);
    EXPECT_NEAR(circle.size.height, 60, 1e-9);

    // Diameter 60 at the left: the ring is seen on the circle, nowhere else.
    auto image = ui::LayerRenderer::image(*view->layer(), 2);
    struct Probe {
        double x, y;
        bool ring;
    };
    // The stroke of width 4 is centred on radius 30 around (30, 30), so green shows between 28 and
    // 32 from the centre. For example, (30, 1) at distance 29 and (59, 30) at 29 are green, while
    // (30, 6) at 24 and (63, 30) at 33 are not.
    const Probe probes[] = {
        {30, 1, true},   {1, 30, true},   {59, 30, true}, {30, 59, true}, {30, 30, false},
        {80, 30, false}, {63, 30, false}, {30, 6, false}, {95, 2, false},
    };
    for (const auto& probe : probes)
        EXPECT_EQ(isNear(colorAt(image, probe.x, probe.y), Color::green(), 0.1), probe.ring)
            << probe.x << ", " << probe.y;
}

TEST_F(ScreenScale, AsImageRendersTheViewAtTheScreenScale) {
    // At scale 3, the 30 × 20-point view renders to 90 × 60 pixels.
    ui::Screen::main().setScale(3);
    auto view = ui::View::create({5, 5, 30, 20});
    view->setBackgroundColor(Color::white());
    auto badge = ui::View::create({10, 5, 10, 10});
    badge->setBackgroundColor(Color::red());
    view->addSubview(badge);

    auto image = zel::asImage(*view);
    EXPECT_EQ(image.scale(), 3);
    EXPECT_EQ(image.pixelWidth(), 90);
    EXPECT_EQ(image.pixelHeight(), 60);
    EXPECT_TRUE(isNear(colorAt(image, 2, 2), Color::white()));
    EXPECT_TRUE(isNear(colorAt(image, 15, 10), Color::red()));
    // The badge's edge falls on whole pixels at this scale.
    EXPECT_TRUE(isNear(*image.pixelColor(29, 30), Color::white()));
    EXPECT_TRUE(isNear(*image.pixelColor(30, 30), Color::red()));
    // The file is written relative to the working directory. Success is an optional holding a
    // value.
    ASSERT_TRUE(image.writePNG("as-image.png").has_value());
}

TEST(ViewAppearance, SafeAreaBottomHeightReadsTheForegroundKeyWindow) {
    // Reset leaves no scenes, so there is no key window and the height is 0.
    ui::Application::shared().reset();
    EXPECT_EQ(zel::View::safeAreaBottomHeight(), 0);

    auto background = ui::WindowScene::create(ui::WindowScene::ActivationState::background);
    ui::Application::shared().connect(background);
    auto hidden = ui::Window::create(background);
    hidden->setWindowSafeAreaInsets({0, 0, 21, 0});
    hidden->makeKeyAndVisible();
    EXPECT_EQ(zel::View::safeAreaBottomHeight(), 0) << "a background scene's window does not count";

    auto active = ui::WindowScene::create();
    ui::Application::shared().connect(active);
    auto plain = ui::Window::create(active);
    EXPECT_EQ(zel::View::safeAreaBottomHeight(), 0) << "the active scene has no key window yet";
    auto key = ui::Window::create(active);
    // The insets read as top, left, bottom, right, and 34 is the bottom.
    key->setWindowSafeAreaInsets({47, 0, 34, 0});
    key->makeKeyAndVisible();
    EXPECT_EQ(zel::View::safeAreaBottomHeight(), 34);
    ui::Application::shared().reset();
}

TEST(ViewAppearance, SafeAreaHeightIsTheGuidesHeight) {
    auto window = ui::Window::create(graphics::Rect{0, 0, 390, 844});
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto view = ui::View::create({0, 0, 390, 844});
    window->addSubview(view);
    // Inside a window, the guide removes the top and bottom insets: 844 − 47 − 34 = 763.
    EXPECT_EQ(zel::safeAreaHeight(*view), 844 - 47 - 34);
    auto loose = ui::View::create({0, 0, 100, 50});
    // A view outside any window reports its own height.
    EXPECT_EQ(zel::safeAreaHeight(*loose), 50);
}

TEST(ViewAppearance, SetAllViewsHiddenAndRoundedFont) {
    auto a = ui::View::create();
    auto b = ui::View::create();
    b->setHidden(true);
    // Every view gets the flag regardless of its earlier state.
    zel::setAllViewsHidden({a, b}, true);
    EXPECT_TRUE(a->isHidden() && b->isHidden());
    zel::setAllViewsHidden({a, b}, false);
    EXPECT_FALSE(a->isHidden() || b->isHidden());

    const auto font = zel::Font::rounded(15, graphics::FontWeight::semibold);
    EXPECT_EQ(font.pointSize(), 15);
    EXPECT_EQ(font.weight(), graphics::FontWeight::semibold);
    // The rounded design may be unavailable, in which case the plain system font of the same size
    // and weight is expected.
    const auto expected = graphics::Font::systemFont(15, graphics::FontWeight::semibold)
                              .withDesign(graphics::FontDesign::rounded)
                              .value_or(graphics::Font::systemFont(15, graphics::FontWeight::semibold));
    EXPECT_EQ(font, expected);
}
