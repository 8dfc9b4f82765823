/*
 * Tests the zel navigation bar styling helpers on both sides of system version 15. The
 * SystemVersion fixture sets the reported version from its parameter in SetUp, creates a fresh bar
 * after that, and restores the saved version in TearDown. appearances() tells each test which
 * branch to expect: appearance objects from 15.0 on, and the older bar properties before that. The
 * remaining tests cover the layer shadow, revert, and the depth-first search for the hairline
 * image view.
 */
#include "platform/ui/system/Device.h"
#include "testing/CaseNames.h"
#include "zelutils/uikit/NavigationBarStyling.h"

#include <gtest/gtest.h>

using namespace ui;
using graphics::Color;

namespace {

// Runs the test body with a reported system version, restored afterwards.
class SystemVersion : public ::testing::TestWithParam<const char*> {
protected:
    // The current version is saved before it is overridden, so TearDown can put it back.
    void SetUp() override {
        saved = Device::current().systemVersion();
        Device::current().setSystemVersion(GetParam());
        // The bar is created after the version is set, so it starts out under the version being
        // tested.
        bar = NavigationBar::create();
    }
    void TearDown() override { Device::current().setSystemVersion(saved); }
    // With the two parameters, "14.8" gives false and "15.0" gives true.
    bool appearances() const { return Device::current().isSystemVersionAtLeast(15, 0); }

    std::string saved;
    std::shared_ptr<NavigationBar> bar;
};

} // namespace

TEST_P(SystemVersion, TransparentLook) {
    // Presetting the shadow opacity shows whether the helper touches the layer: it stays at 0.5
    // from version 15 and drops to 0 before it.
    bar->layer()->setShadowOpacity(0.5f);
    zel::changeTransparency(*bar, zel::NavigationBar::Transparency::transparent());
    EXPECT_TRUE(bar->isTranslucent());
    if (appearances()) {
        EXPECT_EQ(bar->standardAppearance().backgroundColor, Color::clear());
        EXPECT_FALSE(bar->standardAppearance().hasBackgroundEffect);
        EXPECT_EQ(bar->standardAppearance().shadowColor, std::nullopt);
        ASSERT_TRUE(bar->scrollEdgeAppearance());
        // The scroll-edge appearance must equal the standard one, so the bar looks the same when
        // content is scrolled to its edge.
        EXPECT_EQ(*bar->scrollEdgeAppearance(), bar->standardAppearance());
        EXPECT_EQ(bar->barTintColor(), std::nullopt); // the older properties are left alone
        EXPECT_FLOAT_EQ(bar->layer()->shadowOpacity(), 0.5f);
    } else {
        EXPECT_EQ(bar->barTintColor(), Color::clear());
        EXPECT_EQ(bar->backgroundColor(), Color::clear());
        auto background = bar->backgroundImage(BarMetrics::defaultMetrics);
        ASSERT_TRUE(background);
        // The background image exists but has zero pixel width.
        EXPECT_EQ(background->pixelWidth(), 0); // an image without content
        ASSERT_TRUE(bar->shadowImage());
        // The shadow image is a 1×1-point image.
        EXPECT_EQ(bar->shadowImage()->size(), (graphics::Size{1, 1}));
        EXPECT_FLOAT_EQ(bar->layer()->shadowOpacity(), 0); // the layer shadow went
        EXPECT_FALSE(zel::findHairline(*bar)->isHidden());
        EXPECT_FALSE(bar->scrollEdgeAppearance());
    }
}

TEST_P(SystemVersion, OpaqueLook) {
    const Color paper(0.95, 0.9, 0.8);
    zel::changeTransparency(*bar, zel::NavigationBar::Transparency::opaque(paper));
    EXPECT_FALSE(bar->isTranslucent());
    if (appearances()) {
        EXPECT_EQ(bar->standardAppearance().backgroundColor, paper);
        EXPECT_EQ(bar->scrollEdgeAppearance(), bar->standardAppearance());
    } else {
        EXPECT_EQ(bar->barTintColor(), paper);
        EXPECT_EQ(bar->backgroundColor(), paper);
        auto background = bar->backgroundImage(BarMetrics::defaultMetrics);
        ASSERT_TRUE(background);
        // The background image is filled with the paper colour; red and blue are enough to tell it
        // apart from other colours.
        auto pixel = background->pixelColor(0, 0)->components();
        EXPECT_NEAR(pixel.red, 0.95, 0.01);
        EXPECT_NEAR(pixel.blue, 0.8, 0.01);
        auto shadow = bar->shadowImage()->pixelColor(0, 0)->components();
        // The shadow image must be opaque black: the RGB components sum to about 0 and alpha is 1.
        EXPECT_NEAR(shadow.red + shadow.green + shadow.blue, 0, 0.01);
        EXPECT_NEAR(shadow.alpha, 1, 0.01);
    }
}

TEST_P(SystemVersion, TitleTextAttributes) {
    auto font = graphics::Font::systemFont(18, graphics::FontWeight::semibold);
    zel::changeTitleTextAttributes(*bar, font, Color::label());
    const graphics::TextAttributes expected{.font = font, .foregroundColor = Color::label()};
    if (appearances()) {
        EXPECT_EQ(bar->standardAppearance().titleTextAttributes, expected);
        EXPECT_EQ(bar->scrollEdgeAppearance()->titleTextAttributes, expected);
        // From version 15, the older title property stays unset.
        EXPECT_FALSE(bar->titleTextAttributes());
    } else {
        EXPECT_EQ(bar->titleTextAttributes(), expected);
        // Before version 15, the appearance's title attributes stay untouched.
        EXPECT_TRUE(bar->standardAppearance().titleTextAttributes.isEmpty());
    }
}

// Each TEST_P runs twice, once with "14.8" and once with "15.0".
INSTANTIATE_TEST_SUITE_P(BothSidesOfVersion15, SystemVersion, ::testing::Values("14.8", "15.0"),
                         [](const auto& info) { return testing_support::readableName({info.param}); });

TEST(NavigationBarStyling, ShadowOnAndOff) {
    auto bar = NavigationBar::create();
    // The shadow is gray, with opacity 0.4, offset (0, 2) and radius 6.
    zel::addShadow(*bar, Color::gray(), 0.4f, {0, 2}, 6);
    EXPECT_EQ(bar->layer()->shadowColor(), Color::gray());
    EXPECT_FLOAT_EQ(bar->layer()->shadowOpacity(), 0.4f);
    EXPECT_EQ(bar->layer()->shadowOffset(), (graphics::Size{0, 2}));
    EXPECT_EQ(bar->layer()->shadowRadius(), 6);
    // removeShadow must reset all four values: the colour to clear and the rest to zero.
    zel::removeShadow(*bar);
    EXPECT_EQ(bar->layer()->shadowColor(), Color::clear());
    EXPECT_FLOAT_EQ(bar->layer()->shadowOpacity(), 0);
    EXPECT_EQ(bar->layer()->shadowOffset(), (graphics::Size{0, 0}));
    EXPECT_EQ(bar->layer()->shadowRadius(), 0);
}

TEST(NavigationBarStyling, RevertClearsTheOlderProperties) {
    auto bar = NavigationBar::create();
    const std::string saved = Device::current().systemVersion();
    // Version 14.0 is in force only while the transparency is set, so the older properties get
    // filled in; the real version is back before revert runs.
    Device::current().setSystemVersion("14.0");
    zel::changeTransparency(*bar, zel::NavigationBar::Transparency::opaque(Color::red()));
    Device::current().setSystemVersion(saved);
    zel::revert(*bar);
    EXPECT_EQ(bar->barTintColor(), std::nullopt);
    EXPECT_FALSE(bar->isTranslucent());
    EXPECT_FALSE(bar->shadowImage());
    EXPECT_FALSE(bar->backgroundImage(BarMetrics::defaultMetrics));
    EXPECT_EQ(bar->backgroundColor(), std::nullopt);
}

TEST(Hairline, TheBarsShadowLineIsFoundHiddenAndShown) {
    auto bar = NavigationBar::create();
    // The bar is laid out before the search, as in each hairline test on a real bar.
    bar->layoutIfNeeded();
    auto hairline = zel::findHairline(*bar);
    ASSERT_TRUE(hairline);
    // The hairline found in a fresh bar is at most one point high.
    EXPECT_LE(hairline->bounds().height(), 1);
    zel::hideBottomHairline(*bar);
    EXPECT_TRUE(hairline->isHidden());
    zel::showBottomHairline(*bar);
    EXPECT_FALSE(hairline->isHidden());
}

TEST(Hairline, SearchIsDepthFirstForImageViewsAtMostOnePointHigh) {
    auto root = View::create({0, 0, 100, 44});
    auto tall = ImageView::create(graphics::Rect{0, 0, 100, 2});
    auto branch = View::create({0, 0, 100, 44});
    auto deep = ImageView::create(graphics::Rect{0, 43, 100, 1});
    auto later = ImageView::create(graphics::Rect{0, 44, 100, 0.5});
    // The tall view is 2 points high and so skipped. deep sits inside branch and is reached before
    // later, its 0.5-point-high sibling, because the search descends into each subview in order.
    root->addSubview(tall);
    root->addSubview(branch);
    branch->addSubview(deep);
    root->addSubview(later);
    EXPECT_EQ(zel::findHairline(*root), deep);

    deep->removeFromSuperview();
    later->removeFromSuperview();
    // Once both thin views are gone, only the 2-point view is left, which is too high, so the
    // search finds nothing.
    EXPECT_EQ(zel::findHairline(*root), nullptr);
}

TEST(Hairline, ABarWithoutOneIsLeftAsItIs) {
    auto bar = NavigationBar::create();
    bar->layoutIfNeeded();
    auto hairline = zel::findHairline(*bar);
    // At 3 points high, the former hairline no longer qualifies.
    hairline->setFrame({0, 44, 320, 3}); // too high to count
    // The hidden state of a nested subview is recorded so the test can show that hiding does
    // nothing when no hairline is found.
    auto before = bar->subviews().front()->subviews().front()->isHidden();
    zel::hideBottomHairline(*bar);
    EXPECT_EQ(zel::findHairline(*bar), nullptr);
    EXPECT_EQ(bar->subviews().front()->subviews().front()->isHidden(), before);
}
