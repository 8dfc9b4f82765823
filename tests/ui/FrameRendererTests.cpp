/*
 * Checks that a FrameRenderer, which keeps its last frame and redraws only where a change shows,
 * gives the same pixels as LayerRenderer::image drawing the whole layer tree at the same scale and
 * media time. Each test builds a fresh Stage, draws once, applies changes, draws again at a later
 * time and compares the kept pixels byte by byte with a whole render through expectSameFrame. The
 * summed area of the returned redrawn rectangles tells whether a frame was drawn in part, whole or
 * not at all.
 */
#include "platform/graphics/Path.h"
#include "platform/ui/animation/BasicAnimation.h"
#include "platform/ui/animation/KeyframeAnimation.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/layer/FrameRenderer.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/layer/ShapeLayer.h"
#include "platform/ui/view/View.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ui;
using graphics::Color;

namespace {

// Device pixels per point: the 200 by 300 root becomes a 400 by 600 frame, so a whole frame is
// 240000 pixels and "in part" means under 120000.
constexpr double scale = 2;
// Media times of the frames: the first, then one per step.
constexpr double firstFrame = 100;

// A small screen: a label, a card with a shadow and a badge on it, a box,
// a shape in a group, and a dot whose animation runs from the first frame
// for a second.
struct Stage {
    std::shared_ptr<View> root = View::create({0, 0, 200, 300});
    std::shared_ptr<Label> title = Label::create({10, 10, 150, 30});
    std::shared_ptr<View> card = View::create({20, 60, 100, 60});
    std::shared_ptr<View> badge = View::create({70, 10, 20, 20});
    std::shared_ptr<View> box = View::create({140, 150, 40, 40});
    std::shared_ptr<View> group = View::create({20, 200, 80, 80});
    std::shared_ptr<ShapeLayer> shape = ShapeLayer::create();
    std::shared_ptr<View> dot = View::create({10, 140, 16, 16});

    Stage() {
        root->setBackgroundColor(Color::white());
        title->setText("Before");
        root->addSubview(title);
        card->setBackgroundColor(Color(0.2, 0.4, 0.9));
        card->layer()->setCornerRadius(10);
        card->layer()->setShadowColor(Color::black());
        card->layer()->setShadowOpacity(0.5f);
        card->layer()->setShadowOffset({0, 4});
        card->layer()->setShadowRadius(8);
        root->addSubview(card);
        badge->setBackgroundColor(Color::systemRed());
        card->addSubview(badge);
        box->setBackgroundColor(Color(0.9, 0.5, 0.1));
        root->addSubview(box);
        shape->setFrame({10, 10, 60, 60});
        shape->setPath(graphics::Path::ellipse({0, 0, 60, 60}));
        shape->setFillColor(Color(0.1, 0.7, 0.3));
        group->layer()->addSublayer(shape);
        root->addSubview(group);
        dot->setBackgroundColor(Color::black());
        // The dot's x slides from 18 to 180 between media times 100 and 101; the cases step time
        // by 0.4, so at 100.4 and 100.8 it is still moving and by 101.2 it has ended, and every
        // case's first step changes the frame where the dot is, "nothing changed" included.
        auto slide = BasicAnimation::create("position.x");
        slide->fromValue = 18.0;
        slide->toValue = 180.0;
        slide->duration = 1;
        slide->beginTime = firstFrame;
        dot->layer()->addAnimation(*slide, "slide");
        root->addSubview(dot);
    }
};

using Step = std::function<void(Stage&)>;

// One scenario: changes applied one after another, each followed by a drawn frame that is checked.
struct Case {
    const char* name;
    std::vector<Step> steps;
    // Whether each step's frame is drawn again only in part.
    bool inPart;
};

// The bytes of two frames differ by at most a step of rounding anywhere.
void expectSameFrame(const graphics::PixelBuffer& kept, const graphics::Image& whole,
                     const std::string& what) {
    // Without a bitmap in the whole render there is nothing to compare, so the check stops here.
    ASSERT_TRUE(whole.bitmap()) << what;
    const graphics::PixelBuffer& expected = *whole.bitmap();
    ASSERT_EQ(kept.width(), expected.width()) << what;
    ASSERT_EQ(kept.height(), expected.height()) << what;
    int different = 0;
    std::string first;
    for (int y = 0; y < kept.height(); ++y) {
        // Rows are found through each buffer's own stride, which can be wider than the pixels;
        // only the first width times 4 bytes of a row are compared.
        const std::uint8_t* a = kept.bytes().data() + y * kept.stride();
        const std::uint8_t* b = expected.bytes().data() + y * expected.stride();
        for (int x = 0; x < kept.width() * 4; ++x) {
            // A byte may differ by up to 2 for rounding; larger differences are counted. Byte 13
            // of a row, for example, belongs to device pixel 3.
            if (std::abs(int(a[x]) - int(b[x])) > 2) {
                // Only the first differing pixel is recorded, so the failure message names one
                // place.
                if (different++ == 0)
                    first = "(" + std::to_string(x / 4) + ", " + std::to_string(y) + ")";
            }
        }
    }
    EXPECT_EQ(different, 0) << what << ": stale or wrong bytes, the first at device pixel " << first;
}

// Sums the rectangles' areas without removing overlaps, so an overlap counts twice and a set of
// rectangles covering the frame more than once would exceed the whole.
double area(const std::vector<graphics::Rect>& areas) {
    double sum = 0;
    for (const auto& rect : areas)
        sum += rect.width() * rect.height();
    return sum;
}

} // namespace

// After each change the kept frame, drawn again only where the change shows,
// equals the whole tree drawn anew.
TEST(FrameRenderer, KeptFrameEqualsAWholeRenderAfterEachChange) {
    // Cases with inPart true expect each step's redrawn area under half the frame; removing or
    // adding a sublayer is expected to redraw the whole frame.
    const std::vector<Case> cases = {
        {"nothing changed", {[](Stage&) {}}, true},
        {"a label's text changed",
         {[](Stage& s) { s.title->setText("After, and longer"); }, [](Stage& s) { s.title->setText("A"); }},
         true},
        {"a view moved",
         {[](Stage& s) {
              // Both the box's old place and its new one must be drawn again, or a stale copy of
              // the box would stay in the kept frame.
              s.box->setFrame({100, 230, 40, 40});
          },
          [](Stage& s) {
              s.box->setFrame({150, 20, 40, 40});
          }},
         true},
        {"a layer hidden, then shown",
         {[](Stage& s) { s.box->setHidden(true); }, [](Stage& s) { s.box->setHidden(false); }},
         true},
        {"a shadowed layer moved",
         {[](Stage& s) {
              // The card's shadow lies outside its frame, so the redrawn area must cover the
              // shadow at both the old and the new place.
              s.card->setFrame({40, 90, 100, 60});
          },
          [](Stage& s) {
              s.card->setFrame({30, 200, 100, 60});
          }},
         true},
        {"a sublayer of a shadowed layer changed",
         {[](Stage& s) { s.badge->setBackgroundColor(Color::systemGreen()); },
          [](Stage& s) {
              // The badge now spans x 90 to 110 and y 40 to 70, past the card's 100 by 60 bounds.
              s.badge->setFrame({90, 40, 20, 30});
          }},
         true},
        {"a layer moved into a shadow and out",
         {[](Stage& s) {
              // The card's bottom is at 120 and its shadow falls 4 points lower with an 8-point
              // radius, so a box from y 124 to 132 lies where the shadow falls.
              s.box->setFrame({30, 124, 30, 8});
          },
          [](Stage& s) {
              s.box->setFrame({150, 250, 40, 40});
          }},
         true},
        {"a shadow's radius and offset changed",
         {[](Stage& s) {
             // A larger radius and offset widen the shadow's reach; the redraw must cover both the
             // old and the new extent.
             s.card->layer()->setShadowRadius(16);
             s.card->layer()->setShadowOffset({6, 10});
         }},
         true},
        {"a shape's path changed",
         {[](Stage& s) {
             // The new path runs from x -5 to 85, past the shape's 60-point frame on both sides,
             // so the area to redraw must come from the path, not the frame.
             s.shape->setPath(graphics::Path::rect({-5, 20, 90, 20}));
         }},
         true},
        {"a group faded and turned",
         {[](Stage& s) { s.group->setAlpha(0.5); },
          [](Stage& s) { s.group->layer()->setSublayerTransform(graphics::AffineTransform::rotation(0.4)); }},
         true},
        {"an animation running, then ended", {[](Stage&) {}, [](Stage&) {}, [](Stage&) {}}, true},
        {"a sublayer removed", {[](Stage& s) { s.box->removeFromSuperview(); }}, false},
        {"a sublayer added",
         {[](Stage& s) {
             auto added = View::create({60, 240, 30, 30});
             added->setBackgroundColor(Color::systemPurple());
             s.root->addSubview(added);
         }},
         false},
    };
    // Each case gets a fresh Stage and renderer so no kept frame carries over between cases.
    for (const Case& test : cases) {
        Stage screen;
        FrameRenderer frames;
        double time = firstFrame;
        // Nothing is kept before the first draw, so its redrawn areas must add up to the whole
        // frame.
        auto first = frames.draw(*screen.root->layer(), scale, time);
        ASSERT_TRUE(first.pixels) << test.name;
        const double whole = double(first.pixels->width()) * first.pixels->height();
        EXPECT_EQ(area(first.redrawn), whole) << test.name << ": the first frame is drawn whole";
        int step = 0;
        for (const Step& change : test.steps) {
            change(screen);
            // Steps land at media times 100.4, 100.8, 101.2 and so on, across and past the dot's
            // slide.
            time += 0.4;
            const std::string what = std::string(test.name) + ", step " + std::to_string(++step);
            auto frame = frames.draw(*screen.root->layer(), scale, time);
            ASSERT_TRUE(frame.pixels) << what;
            // The reference is drawn from scratch at the same media time, so animated values agree
            // between the two frames.
            expectSameFrame(*frame.pixels, LayerRenderer::image(*screen.root->layer(), scale, time), what);
            if (test.inPart)
                EXPECT_LT(area(frame.redrawn), whole / 2) << what << ": drawn again in part";
            else
                EXPECT_EQ(area(frame.redrawn), whole) << what << ": drawn whole";
        }
    }
}

// With the dot's animation removed nothing changes between media times 100 and 101, so the second
// draw reports no redrawn rectangles yet still returns the kept pixels.
TEST(FrameRenderer, AStillTreeIsNotDrawnAgain) {
    Stage screen;
    screen.dot->layer()->removeAllAnimations();
    FrameRenderer frames;
    frames.draw(*screen.root->layer(), scale, firstFrame);
    auto again = frames.draw(*screen.root->layer(), scale, firstFrame + 1);
    ASSERT_TRUE(again.pixels);
    EXPECT_TRUE(again.redrawn.empty());
}

// A new scale, then a new root size, must each give a whole correct frame: 200 points at scale 3
// are 600 pixels wide, 220 points are 660.
TEST(FrameRenderer, AnotherScaleOrSizeDrawsTheWholeFrame) {
    Stage screen;
    FrameRenderer frames;
    frames.draw(*screen.root->layer(), scale, firstFrame);
    auto sharper = frames.draw(*screen.root->layer(), 3, firstFrame);
    ASSERT_TRUE(sharper.pixels);
    EXPECT_EQ(sharper.pixels->width(), 600);
    expectSameFrame(*sharper.pixels, LayerRenderer::image(*screen.root->layer(), 3, firstFrame), "scale 3");

    screen.root->setFrame({0, 0, 220, 280});
    auto resized = frames.draw(*screen.root->layer(), 3, firstFrame);
    ASSERT_TRUE(resized.pixels);
    EXPECT_EQ(resized.pixels->width(), 660);
    expectSameFrame(*resized.pixels, LayerRenderer::image(*screen.root->layer(), 3, firstFrame), "resized");
}

// A turn in steps (an activity indicator's) changes the frame only when it
// steps; the frames between draw nothing.
TEST(FrameRenderer, AnAnimationInStepsIsDrawnOnlyWhenItSteps) {
    Stage screen;
    auto turn = KeyframeAnimation::create("transform.rotation");
    turn->values = {0.0, 0.5, 1.0, 1.5};
    // Discrete mode holds one of the four values at a time instead of blending; the test expects
    // 100.01 and 100.2 to fall in the same step and 100.3 in the next.
    turn->calculationMode = KeyframeAnimation::CalculationMode::discrete;
    turn->duration = 1;
    turn->repeatCount = Animation::repeatForever;
    turn->beginTime = firstFrame;
    screen.badge->layer()->addAnimation(*turn, "turn");
    // Without the dot's slide the badge's turn is the only thing that changes between frames.
    screen.dot->layer()->removeAllAnimations();
    FrameRenderer frames;
    frames.draw(*screen.root->layer(), scale, firstFrame + 0.01);
    auto within = frames.draw(*screen.root->layer(), scale, firstFrame + 0.2);
    ASSERT_TRUE(within.pixels);
    EXPECT_TRUE(within.redrawn.empty()) << "the same step";
    auto stepped = frames.draw(*screen.root->layer(), scale, firstFrame + 0.3);
    ASSERT_TRUE(stepped.pixels);
    EXPECT_FALSE(stepped.redrawn.empty()) << "the next step";
    expectSameFrame(*stepped.pixels, LayerRenderer::image(*screen.root->layer(), scale, firstFrame + 0.3),
                    "after a step");
}
