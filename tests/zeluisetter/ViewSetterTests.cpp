/*
 * Tests the zelui setters that apply to any view: each one sets a view or layer property and
 * returns the same view by reference, and passing nullopt clears an optional property. Further
 * tests cover the cornerRadius masking rule and the text view's own cornerRadius, which differs
 * from the common one reached through View. They also check that a mixed chain keeps the label's
 * type and applies in order, and how applySketchShadow turns blur and spread into layer values.
 * The SketchShadow fixture saves and restores the main screen's scale, because the shadow radius
 * depends on it and that screen is shared by every test.
 */
#include "platform/graphics/Path.h"
#include "platform/ui/system/Screen.h"
#include "zeluisetter/ZelUISetter.h"

#include <gtest/gtest.h>

namespace {

TEST(CommonSetters, EachSetterSetsItsPropertyAndReturnsTheView) {
    struct Case {
        const char* name;
        std::function<ui::View&(ui::View&)> apply;
        std::function<bool(const ui::View&)> holds;
    };
    const std::vector<Case> cases = {
        {"contentMode",
         [](auto& v) -> decltype(auto) { return v | zelui::contentMode(ui::ContentMode::scaleAspectFit); },
         [](const auto& v) { return v.contentMode() == ui::ContentMode::scaleAspectFit; }} // namespace
        ,
        {"backgroundColor",
         [](auto& v) -> decltype(auto) { return v | zelui::backgroundColor(graphics::Color::green()); },
         [](const auto& v) { return v.backgroundColor() == graphics::Color::green(); }},
        {"backgroundColor absent",
         [](auto& v) -> decltype(auto) {
             // Setting green first and then nullopt shows that nullopt clears the colour rather
             // than being ignored.
             return v | zelui::backgroundColor(graphics::Color::green()) |
                    zelui::backgroundColor(std::nullopt);
         },
         [](const auto& v) { return !v.backgroundColor(); }},
        {"alpha", [](auto& v) -> decltype(auto) { return v | zelui::alpha(0.4); },
         [](const auto& v) { return std::abs(v.alpha() - 0.4) < 1e-6; }},
        {"isHidden", [](auto& v) -> decltype(auto) { return v | zelui::isHidden(true); },
         [](const auto& v) { return v.isHidden(); }},
        {"isAccessibilityElement",
         [](auto& v) -> decltype(auto) { return v | zelui::isAccessibilityElement(true); },
         [](const auto& v) { return v.isAccessibilityElement(); }},
        {"accessibilityIdentifier",
         [](auto& v) -> decltype(auto) { return v | zelui::accessibilityIdentifier("card"); },
         [](const auto& v) { return v.accessibilityIdentifier() == "card"; }},
        {"accessibilityIdentifier absent",
         [](auto& v) -> decltype(auto) {
             return v | zelui::accessibilityIdentifier("card") | zelui::accessibilityIdentifier(std::nullopt);
         },
         [](const auto& v) { return !v.accessibilityIdentifier(); }},
        {"isUserInteractionEnabled",
         [](auto& v) -> decltype(auto) { return v | zelui::isUserInteractionEnabled(false); },
         [](const auto& v) { return !v.isUserInteractionEnabled(); }},
        {"clipsToBounds", [](auto& v) -> decltype(auto) { return v | zelui::clipsToBounds(true); },
         [](const auto& v) { return v.clipsToBounds(); }},
        {"masksToBounds", [](auto& v) -> decltype(auto) { return v | zelui::masksToBounds(true); },
         [](const auto& v) { return v.layer()->masksToBounds(); }},
        {"borderColor",
         [](auto& v) -> decltype(auto) { return v | zelui::borderColor(graphics::Color::blue()); },
         [](const auto& v) { return v.layer()->borderColor() == graphics::Color::blue(); }},
        {"borderWidth", [](auto& v) -> decltype(auto) { return v | zelui::borderWidth(2); },
         [](const auto& v) { return v.layer()->borderWidth() == 2; }},
        {"isOpaque", [](auto& v) -> decltype(auto) { return v | zelui::isOpaque(true); },
         [](const auto& v) { return v.isOpaque(); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case gets a new 100 by 50 view, so earlier setters cannot leak into later checks.
        auto view = ui::View::create({0, 0, 100, 50});
        EXPECT_EQ(&testCase.apply(*view), view.get());
        EXPECT_TRUE(testCase.holds(*view));
    }
}

TEST(CommonSetters, CornerRadiusTurnsMaskingOnExactlyForAPositiveRadius) {
    struct Case {
        double radius;
        bool masks;
    };
    // Radii 8 and 0.5 are expected to mask and 0 and -2 not to, so masking is on exactly when the
    // radius is above zero.
    for (const Case testCase : {Case{8, true}, Case{0, false}, Case{-2, false}, Case{0.5, true}}) {
        SCOPED_TRACE(testCase.radius);
        auto view = ui::View::create();
        *view | zelui::masksToBounds(!testCase.masks);
        EXPECT_EQ(&(*view | zelui::cornerRadius(testCase.radius)), view.get());
        // The radius is expected to be stored as given, even when it is negative.
        EXPECT_EQ(view->layer()->cornerRadius(), testCase.radius);
        EXPECT_EQ(view->layer()->masksToBounds(), testCase.masks);
    }
}

TEST(CommonSetters, TextViewCornerRadiusSetsOnlyTheRadiusWhileTheCommonOneAlsoMasks) {
    auto textView = ui::TextView::create();
    *textView | zelui::cornerRadius(8);
    EXPECT_EQ(textView->layer()->cornerRadius(), 8);
    EXPECT_FALSE(textView->layer()->masksToBounds());

    // Binding the text view as a View selects the common cornerRadius, which also turns masking
    // on.
    ui::View& asView = *textView;
    asView | zelui::cornerRadius(6);
    EXPECT_EQ(textView->layer()->cornerRadius(), 6);
    EXPECT_TRUE(textView->layer()->masksToBounds());
}

TEST(CommonSetters, ChainOfCommonAndClassSettersAppliesBothInOrderToTheSameLabel) {
    auto label = ui::Label::create();
    // The chain's type is the label's own: a label setter may follow a common one.
    ui::Label& chained = *label | zelui::cornerRadius(8) | zelui::text("Water today") | zelui::alpha(0.5) |
                         zelui::textColor(graphics::Color::systemGreen()) | zelui::cornerRadius(0);
    // The chain ends on the same label, so the label setters between the common ones found the
    // right type.
    EXPECT_EQ(&chained, label.get());
    EXPECT_EQ(label->text(), "Water today");
    EXPECT_EQ(label->textColor(), graphics::Color::systemGreen());
    EXPECT_DOUBLE_EQ(label->alpha(), 0.5);
    // The last radius wins, so the order held.
    EXPECT_EQ(label->layer()->cornerRadius(), 0);
    // The final radius of 0 also switched masking off again, after the first radius of 8 turned it
    // on.
    EXPECT_FALSE(label->layer()->masksToBounds());
}

class SketchShadow : public testing::Test {
protected:
    // The main screen's scale is saved here and put back in TearDown, because the tests change it
    // and later tests must not see that change.
    void SetUp() override { m_scale = ui::Screen::main().scale(); }
    void TearDown() override { ui::Screen::main().setScale(m_scale); }

private:
    double m_scale = 0;
};

TEST_F(SketchShadow, SetsColourOpacityOffsetAndRadiusFromBlurOverScreenScale) {
    ui::Screen::main().setScale(3);
    auto view = ui::View::create({0, 0, 100, 50});
    // The arguments are colour, opacity 0.25, offset x 2 and y 4, blur 6 and spread 0; at scale 3
    // the radius is 6 / 3 = 2.
    auto& returned = *view | zelui::applySketchShadow(graphics::Color::red(), 0.25f, 2, 4, 6, 0);

    EXPECT_EQ(&returned, view.get());
    const auto& layer = *view->layer();
    EXPECT_EQ(layer.shadowColor(), graphics::Color::red());
    EXPECT_FLOAT_EQ(layer.shadowOpacity(), 0.25f);
    EXPECT_EQ(layer.shadowOffset(), (graphics::Size{2, 4}));
    EXPECT_DOUBLE_EQ(layer.shadowRadius(), 2);
    // A spread of 0 leaves no shadow path.
    EXPECT_FALSE(layer.shadowPath().has_value());

    ui::Screen::main().setScale(2);
    *view | zelui::applySketchShadow(graphics::Color::red(), 0.25f, 2, 4, 6, 0);
    // At scale 2 the same blur of 6 gives 6 / 2 = 3, so the radius is worked out from the scale at
    // call time.
    EXPECT_DOUBLE_EQ(view->layer()->shadowRadius(), 3);
}

TEST_F(SketchShadow, SpreadGrowsTheBoundsIntoAPathAndZeroSpreadClearsIt) {
    auto view = ui::View::create({10, 20, 100, 50});
    *view | zelui::applySketchShadow(graphics::Color::black(), 0.2f, 0, 2, 4, 4);
    ASSERT_TRUE(view->layer()->shadowPath().has_value());
    // The path uses the bounds, not the frame: the origin is 0,0 and not 10,20, and the 100 by 50
    // size grows by the spread of 4 on each side to give {-4, -4, 108, 58}.
    EXPECT_EQ(*view->layer()->shadowPath(), graphics::Path::rect({-4, -4, 108, 58}));

    // Taken at call time: a later resize leaves the path as it was.
    view->setFrame({10, 20, 200, 50});
    EXPECT_EQ(*view->layer()->shadowPath(), graphics::Path::rect({-4, -4, 108, 58}));

    *view | zelui::applySketchShadow(graphics::Color::black(), 0.2f, 0, 2, 4, 0);
    // Calling again with zero spread removes the path set earlier instead of keeping it.
    EXPECT_FALSE(view->layer()->shadowPath().has_value());
}

} // namespace
