#include "platform/foundation/time/ManualClock.h"
#include "platform/graphics/Path.h"
#include "platform/ui/animation/BasicAnimation.h"
#include "platform/ui/layer/GradientLayer.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/layer/ShapeLayer.h"
#include "platform/ui/view/View.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace ui;
using namespace std::chrono_literals;
using graphics::Color;

namespace {

// Colour of the upright pixel at a point, for an image of scale `scale`.
Color pixel(const graphics::Image& image, double x, double y, double scale) {
    return *image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

void expectColor(const Color& actual, const Color& expected, double tolerance, const char* where) {
    auto a = actual.components(), e = expected.components();
    EXPECT_NEAR(a.red, e.red, tolerance) << where;
    EXPECT_NEAR(a.green, e.green, tolerance) << where;
    EXPECT_NEAR(a.blue, e.blue, tolerance) << where;
    EXPECT_NEAR(a.alpha, e.alpha, tolerance) << where;
}

// A card over a gradient: rounded corners, a border and a soft shadow.
std::shared_ptr<View> makeScene() {
    auto scene = View::create({0, 0, 240, 160});
    auto gradient = GradientLayer::create();
    gradient->setFrame(scene->bounds());
    gradient->setColors({Color(0.1, 0.3, 0.9), Color(0.9, 0.3, 0.5)});
    gradient->setStartPoint({0, 0});
    gradient->setEndPoint({1, 1});
    scene->layer()->addSublayer(gradient);

    auto card = View::create({50, 35, 140, 90});
    card->setBackgroundColor(Color::white());
    card->layer()->setCornerRadius(20);
    card->layer()->setBorderWidth(4);
    card->layer()->setBorderColor(Color(0.1, 0.6, 0.2));
    card->layer()->setShadowColor(Color::black());
    card->layer()->setShadowOpacity(0.6f);
    card->layer()->setShadowOffset({0, 8});
    card->layer()->setShadowRadius(10);
    scene->addSubview(card);

    auto dot = ShapeLayer::create();
    dot->setFrame({50, 25, 40, 40});
    dot->setPath(graphics::Path::ellipse({0, 0, 40, 40}));
    dot->setFillColor(Color(1, 0.6, 0));
    card->layer()->addSublayer(dot);
    return scene;
}

} // namespace

TEST(LayerRender, RoundedCardWithBorderAndShadowOverAGradient) {
    auto scene = makeScene();
    const double scale = 2;
    graphics::Image image = LayerRenderer::image(*scene->layer(), scale);
    ASSERT_EQ(image.pixelWidth(), 480);
    ASSERT_EQ(image.pixelHeight(), 320);
    // Kept beside the test program for a look by eye.
    ASSERT_TRUE(image.writePNG("layer-tree.png").has_value());

    expectColor(pixel(image, 70, 100, scale), Color::white(), 0.01, "card");
    expectColor(pixel(image, 120, 80, scale), Color(1, 0.6, 0), 0.01, "orange dot");
    expectColor(pixel(image, 120, 36.5, scale), Color(0.1, 0.6, 0.2), 0.02, "border on the top edge");
    // The corner is cut: outside the 20-point radius the gradient shows.
    auto corner = pixel(image, 51.5, 36.5, scale).components();
    EXPECT_LT(corner.green, 0.5) << "gradient, not the green border, in the cut corner";
    // The shadow darkens the gradient below the card, more near the card.
    auto gradientBelow = pixel(image, 120, 140, scale).components();
    auto shadowed = pixel(image, 120, 130, scale).components();
    auto farCorner = pixel(image, 5, 5, scale).components();
    EXPECT_LT(shadowed.red + shadowed.green + shadowed.blue,
              gradientBelow.red + gradientBelow.green + gradientBelow.blue);
    EXPECT_NEAR(farCorner.blue, 0.89, 0.02); // the gradient alone, out of the shadow's reach
}

TEST(LayerRender, StrokeTrimMaskAndPresentationTime) {
    auto host = Layer::create();
    host->setFrame({0, 0, 100, 100});
    auto ring = ShapeLayer::create();
    ring->setFrame({0, 0, 100, 100});
    ring->setPath(graphics::Path::arc({50, 50}, 40, -std::numbers::pi / 2, 3 * std::numbers::pi / 2, true));
    ring->setFillColor(std::nullopt);
    ring->setStrokeColor(Color::black());
    ring->setLineWidth(6);
    ring->setStrokeEnd(0.25); // the quarter from the top clockwise to the right
    host->addSublayer(ring);

    graphics::Image drawn = LayerRenderer::image(*host);
    EXPECT_GT(
        pixel(drawn, 50 + 40 * std::cos(-std::numbers::pi / 4), 50 + 40 * std::sin(-std::numbers::pi / 4), 1)
            .alpha(),
        0.9);
    EXPECT_LT(pixel(drawn, 10, 50, 1).alpha(), 0.1);

    // At a media time the stroke end animation draws the whole ring.
    const double now = 5;
    foundation::Clock::install(foundation::ManualClock::create({}, 5s));
    auto grow = BasicAnimation::create("strokeEnd");
    grow->fromValue = 0.0;
    grow->toValue = 1.0;
    grow->duration = 1;
    ring->addAnimation(*grow, "animation");
    graphics::Image late = LayerRenderer::image(*host, 1, now + 0.999);
    EXPECT_GT(pixel(late, 10, 50, 1).alpha(), 0.9);
    foundation::Clock::install(nullptr);

    // A mask keeps only what lies under its opaque parts.
    auto masked = Layer::create();
    masked->setFrame({0, 0, 20, 20});
    masked->setBackgroundColor(Color::red());
    auto mask = ShapeLayer::create();
    mask->setFrame({0, 0, 20, 20});
    mask->setPath(graphics::Path::rect({0, 0, 10, 20}));
    masked->setMask(mask);
    graphics::Image half = LayerRenderer::image(*masked);
    EXPECT_GT(pixel(half, 5, 10, 1).alpha(), 0.99);
    EXPECT_LT(pixel(half, 15, 10, 1).alpha(), 0.01);
}

TEST(LayerRender, SublayerTransformTurnsAboutTheCentre) {
    auto cell = Layer::create();
    cell->setFrame({0, 0, 20, 20});
    cell->setSublayerTransform(graphics::AffineTransform::rotation(std::numbers::pi / 2));
    auto bar = Layer::create();
    bar->setFrame({8, 0, 4, 10}); // the upper half of a vertical bar
    bar->setBackgroundColor(Color::black());
    cell->addSublayer(bar);
    graphics::Image image = LayerRenderer::image(*cell);
    // A quarter turn clockwise moves the bar to the right half.
    EXPECT_GT(pixel(image, 15, 10, 1).alpha(), 0.9);
    EXPECT_LT(pixel(image, 10, 3, 1).alpha(), 0.1);
}

// A layer scaled to nothing, as a pulse is at its start, draws nothing and
// leaves the rest of the tree drawn.
TEST(LayerRender, LayerScaledToNothingHidesOnlyItself) {
    auto root = View::create({0, 0, 40, 20});
    auto collapsed = Layer::create();
    collapsed->setFrame({0, 0, 20, 20});
    collapsed->setBackgroundColor(Color(0, 0, 1));
    collapsed->setTransform(graphics::AffineTransform::scale(0, 0));
    auto flattened = Layer::create();
    flattened->setFrame({0, 0, 20, 20});
    flattened->setSublayerTransform(graphics::AffineTransform::scale(1, 0));
    auto inside = Layer::create();
    inside->setFrame({0, 0, 20, 20});
    inside->setBackgroundColor(Color(0, 0, 1));
    flattened->addSublayer(inside);
    auto after = Layer::create();
    after->setFrame({20, 0, 20, 20});
    after->setBackgroundColor(Color(1, 0, 0));
    root->layer()->addSublayer(collapsed);
    root->layer()->addSublayer(flattened);
    root->layer()->addSublayer(after);

    auto image = LayerRenderer::image(*root->layer(), 2);
    EXPECT_EQ(pixel(image, 10, 10, 2).alpha(), 0);
    expectColor(pixel(image, 30, 10, 2), Color(1, 0, 0), 0.01, "the layer drawn after them");
}
