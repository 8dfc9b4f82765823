/*
 * Drives the shared ProgressHUD through its static operations and checks the view tree it builds
 * in the fixture's window. Operations are posted to the main queue: nothing changes until
 * `drain()` runs them, and `advance()` moves the clock that fires fades and auto-dismiss timers.
 * The helpers sort the HUD into one of three states: hidden with every part gone, fading out, or
 * shown steadily. The tests use these states to follow layout against measured text, timing,
 * posting order, replacement of content in an open box, keyboard notifications, icons and the
 * progress ring. A compile-time check also shows that the internal teardown and layout steps
 * cannot be called from outside.
 */
#include "HUDFixture.h"
#include "platform/ui/event/NotificationCenter.h"
#include "platform/ui/event/SystemNotifications.h"
#include "platform/ui/view/ActivityIndicatorView.h"
#include "testing/TemporaryDirectory.h"
#include "zelutils/hud/HUDLayout.h"

#include <cmath>

using namespace std::chrono_literals;
using zel::ProgressHUD;

namespace {

// The box's steady transform scale once the fade-in has set its model values.
constexpr double shownScale = 1 / 1.4;

class ProgressHUDTest : public HUDFixture {
protected:
    // Hidden means every part has been released and no timer is pending, not merely that alpha is
    // 0.
    bool isHidden() const {
        return hud().alpha() == 0 && !hud().viewBackground() && !hud().toolbarHUD() && !hud().labelStatus() &&
               !hud().viewAnimation() && !hud().viewAnimatedIcon() && !hud().staticImageView() &&
               !hud().viewProgress() && !hud().hasPendingTimer();
    }
    // The box is fading out: its model alpha and scale are already the end of the fade.
    bool isFadingOut() const {
        // Checks the model values, not the presentation, so it holds for the whole 150 ms
        // fade-out. The value 0.3 is the scale the fade-out ends at.
        return hud().alpha() == 1 && hud().toolbarHUD() && hud().toolbarHUD()->alpha() == 0 &&
               std::abs(hud().toolbarHUD()->transform().a - 0.3) < 1e-9;
    }
    bool isShownSteadily() const {
        // Steady means the HUD and box alpha are 1 and the box sits at the shown scale.
        return hud().alpha() == 1 && hud().toolbarHUD() && hud().toolbarHUD()->alpha() == 1 &&
               std::abs(hud().toolbarHUD()->transform().a - shownScale) < 1e-9;
    }
    // Returns the last subview that is not the label. The concurrency check pairs this with a
    // count of exactly two subviews.
    std::shared_ptr<ui::View> contentInBox() const {
        std::shared_ptr<ui::View> found;
        for (const auto& view : hud().toolbarHUD()->subviews()) {
            if (view != hud().labelStatus())
                found = view;
        }
        return found;
    }
};

} // namespace

TEST_F(ProgressHUDTest, ShowWithoutTextGivesTheBareBoxAndLetsTouchesThrough) {
    ProgressHUD::show(std::nullopt, true);
    // The show is only posted at this point, so the HUD still counts as hidden until drain() runs
    // it.
    EXPECT_TRUE(isHidden()); // posted, not run yet
    drain();

    ASSERT_TRUE(hud().toolbarHUD());
    const auto& box = *hud().toolbarHUD();
    EXPECT_EQ(box.bounds(), (graphics::Rect{0, 0, 120, 120}));
    // (195, 422) is where the box sits with no keyboard. The keyboard test below moves it from
    // there and back.
    EXPECT_EQ(box.center(), (graphics::Point{195, 422}));
    EXPECT_EQ(box.layer()->cornerRadius(), 10);
    EXPECT_TRUE(box.clipsToBounds());
    EXPECT_EQ(box.backgroundColor(), graphics::Color::systemGray6());
    EXPECT_EQ(hud().viewAnimation()->center(), (graphics::Point{60, 60}));
    EXPECT_EQ(contentInBox(), hud().viewAnimation());
    EXPECT_TRUE(hud().labelStatus()->isHidden());
    // A non-blocking show gets a clear backdrop that ignores touches. It still covers the whole
    // window.
    EXPECT_EQ(hud().viewBackground()->backgroundColor(), graphics::Color::clear());
    EXPECT_FALSE(hud().viewBackground()->isUserInteractionEnabled());
    EXPECT_EQ(hud().viewBackground()->superview(), window);
    EXPECT_EQ(hud().viewBackground()->frame(), window->bounds());
    EXPECT_FALSE(hud().hasPendingTimer());

    // The platform's large indicator, in the animation colour, spinning, enlarged.
    ASSERT_EQ(hud().viewAnimation()->subviews().size(), 1u);
    auto indicator =
        std::dynamic_pointer_cast<ui::ActivityIndicatorView>(hud().viewAnimation()->subviews()[0]);
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->style(), ui::ActivityIndicatorView::Style::large);
    EXPECT_EQ(indicator->color(), graphics::Color::lightGray());
    EXPECT_TRUE(indicator->isAnimating());
    // The large platform indicator is drawn 1.6 times its own size.
    EXPECT_EQ(indicator->transform(), graphics::AffineTransform::scale(1.6, 1.6));

    // The fade-in: from alpha 0 and scale 1.4 to alpha 1 and 1/1.4 over 0.15 s.
    EXPECT_EQ(hud().alpha(), 1);
    EXPECT_TRUE(isShownSteadily());
    // The model alpha is already 1 while the presentation opacity climbs from 0 at the show to 1
    // after 0.15 s.
    EXPECT_NEAR(std::get<double>(*box.layer()->presentationValue("opacity", mediaNow())), 0, 1e-9);
    EXPECT_NEAR(std::get<double>(*box.layer()->presentationValue("opacity", mediaNow() + 0.15)), 1, 1e-9);
}

TEST_F(ProgressHUDTest, BlockingShowUsesTheBackdropColourAndSwallowsTouches) {
    // The backdrop colour and touch swallowing apply only to a blocking show (second argument
    // false).
    ProgressHUD::setColorBackground(graphics::Color(0, 0, 0, 0.2));
    ProgressHUD::show("Wait", false);
    drain();
    EXPECT_EQ(hud().viewBackground()->backgroundColor(), graphics::Color(0, 0, 0, 0.2));
    EXPECT_TRUE(hud().viewBackground()->isUserInteractionEnabled());
}

TEST_F(ProgressHUDTest, BoxAndLabelFollowTheMeasuredText) {
    ProgressHUD::setFontStatus(graphics::Font::systemFont(14));
    // No text hides the label. An empty text keeps the label visible but without text. Both give
    // the bare 120 x 120 box.
    const std::optional<std::string> texts[] = {
        std::nullopt, "", "Saving", "Watering\nthe ferns\nnow",
        "A status long enough that it has to wrap onto a second line"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.value_or("(none)"));
        ProgressHUD::show(text, true);
        drain();
        const auto& label = *hud().labelStatus();
        const auto& box = *hud().toolbarHUD();
        EXPECT_EQ(label.isHidden(), !text.has_value()); // an empty text keeps the label, blank
        if (!text || text->empty()) {
            EXPECT_FALSE(label.text());
            EXPECT_EQ(box.bounds().size, (graphics::Size{120, 120}));
            EXPECT_EQ(hud().viewAnimation()->center(), (graphics::Point{60, 60}));
            continue;
        }
        const graphics::Size measured = zel::HUDLayout::measure(*text, graphics::Font::systemFont(14));
        EXPECT_EQ(label.frame().size, measured);
        // Worked example: a measured width of 50.2 gives ceil 51 + 60 = 111, which is raised to
        // the 120 minimum. The height is ceil(h) + 120 with no minimum.
        EXPECT_EQ(box.bounds().width(), std::max(std::ceil(measured.width) + 60, 120.0));
        EXPECT_EQ(box.bounds().height(), std::ceil(measured.height) + 120);
        EXPECT_NEAR(label.frame().origin.x, (box.bounds().width() - measured.width) / 2, 1e-9);
        // The label is centred horizontally and sits 45 points below the vertical centre, under
        // the animation, which is centred at y = 55.
        EXPECT_NEAR(label.frame().origin.y, (box.bounds().height() - measured.height) / 2 + 45, 1e-9);
        EXPECT_EQ(hud().viewAnimation()->center(), (graphics::Point{box.bounds().width() / 2, 55}));
        EXPECT_EQ(label.font(), graphics::Font::systemFont(14));
        EXPECT_EQ(label.textColor(), graphics::Color::label());
        EXPECT_EQ(label.numberOfLines(), 0);
    }
}

TEST_F(ProgressHUDTest, AutoDismissWaitsForTheTextOrTheGivenDelay) {
    struct Case {
        std::optional<std::string> text;
        std::optional<double> delay;
        std::chrono::milliseconds expected;
    };
    // The delay is 1250 ms plus 30 ms per character: "Ten chars!" gives 1250 + 300 = 1550, and the
    // three emoji give 1250 + 90 = 1340. An explicit delay replaces the formula: 5.0 gives 5000
    // ms.
    const Case cases[] = {
        {"Ten chars!", std::nullopt, 1550ms},
        {"Ten chars!", 5.0, 5000ms},
        {"", std::nullopt, 1250ms},
        {std::nullopt, std::nullopt, 1250ms},
        {"🌱🌱👍🏽", std::nullopt, 1340ms}, // three characters, however many bytes
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text.value_or("(none)"));
        ProgressHUD::showSucceed(test.text, false, test.delay);
        drain();
        ASSERT_TRUE(hud().hasPendingTimer());
        // One millisecond early the box is still steady. The fade starts at exactly the expected
        // time, and 150 ms later the HUD is fully torn down.
        advance(test.expected - 1ms);
        EXPECT_TRUE(isShownSteadily());
        advance(1ms);
        EXPECT_TRUE(isFadingOut());
        advance(150ms);
        EXPECT_TRUE(isHidden());
    }
}

TEST_F(ProgressHUDTest, OperationsRunOnTheMainQueueInPostingOrder) {
    // Posted operations run in posting order: show then remove leaves nothing, while remove then
    // show leaves the HUD shown.
    ProgressHUD::show("first", true);
    ProgressHUD::remove();
    drain();
    EXPECT_TRUE(isHidden());

    ProgressHUD::remove();
    ProgressHUD::show("second", true);
    drain();
    EXPECT_TRUE(isShownSteadily());
    EXPECT_EQ(hud().labelStatus()->text(), "second");

    ProgressHUD::show("third", true);
    ProgressHUD::dismiss();
    drain();
    EXPECT_EQ(hud().labelStatus()->text(), "third");
    EXPECT_TRUE(isFadingOut());
    // The fade-out lasts 150 ms. At 149 ms the box still exists, and at 150 ms everything is
    // released.
    advance(149ms);
    EXPECT_TRUE(hud().toolbarHUD());
    advance(1ms);
    EXPECT_TRUE(isHidden());

    // Hidden: both do nothing.
    ProgressHUD::dismiss();
    ProgressHUD::remove();
    drain();
    advance(1s);
    EXPECT_TRUE(isHidden());
}

TEST_F(ProgressHUDTest, SecondShowReplacesTheContentInPlaceAndCancelsTheTimer) {
    ProgressHUD::showSucceed("Saved", false, 3.0);
    drain();
    advance(500ms);
    auto box = hud().toolbarHUD();
    auto icon = hud().viewAnimatedIcon();
    ASSERT_TRUE(icon && icon->superview() == box);
    // The box layer's animation keys are recorded, so the second show can be checked for not
    // starting another fade-in.
    const auto animationsBefore = box->layer()->animationKeys();

    ProgressHUD::show("Working", true);
    drain();
    EXPECT_EQ(hud().toolbarHUD(), box);
    EXPECT_TRUE(isShownSteadily());
    EXPECT_EQ(box->layer()->animationKeys(), animationsBefore); // no second fade-in
    EXPECT_FALSE(hud().hasPendingTimer());
    // The success icon is detached from the box but kept on the HUD, while the indicator takes its
    // place.
    EXPECT_FALSE(icon->superview()); // detached, kept
    EXPECT_EQ(hud().viewAnimatedIcon(), icon);
    EXPECT_EQ(contentInBox(), hud().viewAnimation());
    EXPECT_EQ(hud().labelStatus()->text(), "Working");

    // The cancelled auto-dismiss never fires.
    advance(10s);
    EXPECT_TRUE(isShownSteadily());
}

// A show posted while the fade-out runs wins: the HUD comes back and the end
// of the overtaken fade-out leaves it alone.
TEST_F(ProgressHUDTest, ShowDuringTheFadeOutStaysShown) {
    ProgressHUD::show("Loading", true);
    drain();
    ProgressHUD::dismiss();
    drain();
    ASSERT_TRUE(isFadingOut());
    // Midway through the 150 ms fade-out.
    advance(50ms);
    ProgressHUD::show("Still loading", true);
    drain();
    EXPECT_TRUE(isShownSteadily());
    advance(1s);
    EXPECT_TRUE(isShownSteadily());
    ASSERT_TRUE(hud().labelStatus());
    EXPECT_EQ(hud().labelStatus()->text(), "Still loading");
    EXPECT_EQ(hud().viewBackground()->superview(), window);
    const auto box = hud().toolbarHUD()->layer();
    // The presentation opacity is back at 1 immediately, so the overtaken fade-out no longer
    // drives the box.
    EXPECT_NEAR(std::get<double>(*box->presentationValue("opacity", mediaNow())), 1, 1e-9);

    // It still dismisses normally afterwards; so does a removal during a fade-out.
    ProgressHUD::dismiss();
    drain();
    advance(150ms);
    EXPECT_TRUE(isHidden());
    // All four are posted before one drain. The final show wins, and neither the dismiss's fade
    // nor the removal disturbs it afterwards.
    ProgressHUD::show("Again", true);
    ProgressHUD::dismiss();
    ProgressHUD::remove();
    ProgressHUD::show("And again", true);
    drain();
    advance(1s);
    EXPECT_TRUE(isShownSteadily());
}

TEST_F(ProgressHUDTest, KeyboardMovesTheBoxAboveItAndBackWithItsDuration) {
    ProgressHUD::show("Typing", true);
    drain();
    const auto& box = *hud().toolbarHUD();
    auto center = [&](double time) {
        return std::get<graphics::Point>(*box.layer()->presentationValue("position", time));
    };

    // The keyboard top at y = 544 leaves 544 points. The box centres at half of that, 272, and
    // moves there over the notification's 0.25 s.
    ui::NotificationCenter::defaultCenter().post(
        ui::keyboardWillShowNotification, nullptr,
        {{ui::keyboardFrameEndUserInfoKey, graphics::Rect{0, 544, 390, 300}},
         {ui::keyboardAnimationDurationUserInfoKey, 0.25}});
    EXPECT_EQ(box.center(), (graphics::Point{195, 272})); // halfway up what the keyboard leaves
    EXPECT_NEAR(center(mediaNow() + 0.25).y, 272, 1e-9);
    // At 0.1 s the presentation is still below its target, which shows the move is animated rather
    // than immediate.
    EXPECT_GT(center(mediaNow() + 0.1).y, 272);
    advance(250ms); // the keyboard is up

    ui::NotificationCenter::defaultCenter().post(
        ui::keyboardWillHideNotification, nullptr,
        {{ui::keyboardFrameEndUserInfoKey, graphics::Rect{0, 844, 390, 300}},
         {ui::keyboardAnimationDurationUserInfoKey, 0.4}});
    EXPECT_EQ(box.center(), (graphics::Point{195, 422}));
    // Moving back down takes the 0.4 s given by the hide notification, so at 0.3 s the box is
    // still above 422.
    EXPECT_LT(center(mediaNow() + 0.3).y, 422); // still on its way over the keyboard's 0.4 s
    EXPECT_NEAR(center(mediaNow() + 0.4).y, 422, 1e-9);

    // An orientation change places the box by the keyboard found on screen: none here.
    ui::NotificationCenter::defaultCenter().post(
        ui::keyboardWillShowNotification, nullptr,
        {{ui::keyboardFrameEndUserInfoKey, graphics::Rect{0, 544, 390, 300}}});
    EXPECT_EQ(box.center(), (graphics::Point{195, 272}));
    // The orientation change ignores the last notification and recomputes from the keyboard found
    // on screen, which here is none.
    ui::NotificationCenter::defaultCenter().post(ui::deviceOrientationDidChangeNotification);
    EXPECT_EQ(box.center(), (graphics::Point{195, 422}));

    // Entries missing or of another type count as nothing: no height, no duration.
    ui::NotificationCenter::defaultCenter().post(ui::keyboardDidShowNotification, nullptr,
                                                 {{ui::keyboardFrameEndUserInfoKey, std::string("tall")}});
    EXPECT_EQ(box.center(), (graphics::Point{195, 422}));

    // Once hidden the HUD no longer listens.
    ProgressHUD::remove();
    drain();
    ui::NotificationCenter::defaultCenter().post(
        ui::keyboardWillShowNotification, nullptr,
        {{ui::keyboardFrameEndUserInfoKey, graphics::Rect{0, 544, 390, 300}}});
    EXPECT_TRUE(isHidden());
    // Once removed, the HUD ignores keyboard notifications, and keyboardHeight reports 0.
    EXPECT_EQ(hud().keyboardHeight(), 0); // no keyboard window classes on this platform
}

TEST_F(ProgressHUDTest, AnimatedIconWaitsForTheFadeInOnlyWhenTheHUDWasHidden) {
    // Reads the begin time of the first stroke layer's animation inside the animated icon.
    auto strokeBegin = [&] {
        return hud().viewAnimatedIcon()->layer()->sublayers().front()->animation("animation")->beginTime;
    };
    ProgressHUD::showSucceed(std::nullopt, true, std::nullopt);
    drain();
    // From hidden, the stroke starts 0.25 s after the show.
    EXPECT_NEAR(strokeBegin(), mediaNow() + 0.25, 1e-9);
    advance(300ms);
    ProgressHUD::showAdded(std::nullopt, true, std::nullopt);
    drain();
    // When the HUD is already shown, the stroke starts at once. The "added" icon has two stroke
    // layers in a 70 x 70 view.
    EXPECT_NEAR(strokeBegin(), mediaNow(), 1e-9);
    EXPECT_EQ(hud().viewAnimatedIcon()->layer()->sublayers().size(), 2u);
    EXPECT_EQ(hud().viewAnimatedIcon()->bounds(), (graphics::Rect{0, 0, 70, 70}));
}

TEST_F(ProgressHUDTest, AlertIconShowsItsSymbolTintedOrTheIndicatorWithoutOne) {
    ProgressHUD::setColorAnimation(graphics::Color(1, 0, 0, 1));
    // The colour is read when the call is made. The blue set before drain must not reach the
    // image, which the pixel scan below checks.
    ProgressHUD::show("Liked", zel::AlertIcon::like, true, std::nullopt);
    // Changing the colour after the call does not recolour the image built by it.
    ProgressHUD::setColorAnimation(graphics::Color(0, 0, 1, 1));
    drain();
    ASSERT_TRUE(hud().staticImageView());
    EXPECT_EQ(contentInBox(), hud().staticImageView());
    EXPECT_EQ(hud().staticImageView()->contentMode(), ui::ContentMode::scaleAspectFit);
    EXPECT_EQ(hud().staticImageView()->bounds(), (graphics::Rect{0, 0, 60, 60}));
    const graphics::Image& image = *hud().staticImageView()->image();
    EXPECT_EQ(image.renderingMode(), graphics::RenderingMode::alwaysOriginal);
    bool sawInk = false;
    // Every pixel that is more than half opaque must be red within 0.02. sawInk makes sure the
    // image is not blank.
    for (int y = 0; y < image.pixelHeight(); ++y) {
        for (int x = 0; x < image.pixelWidth(); ++x) {
            auto pixel = image.pixelColor(x, y)->components();
            if (pixel.alpha > 0.5) {
                sawInk = true;
                EXPECT_NEAR(pixel.red, 1, 0.02);
                EXPECT_NEAR(pixel.blue, 0, 0.02);
            }
        }
    }
    EXPECT_TRUE(sawInk);
    EXPECT_TRUE(hud().hasPendingTimer());

    // Theme icons can be missing: then the indicator shows, still auto-dismissing.
    testing_support::TemporaryDirectory noThemes;
    testing_support::ScopedEnvironmentVariable dataDirs("XDG_DATA_DIRS", noThemes.path().c_str());
    ProgressHUD::show("Shuffled", zel::AlertIcon::shuffle, true, std::nullopt);
    drain();
    EXPECT_EQ(contentInBox(), hud().viewAnimation());
    EXPECT_TRUE(hud().hasPendingTimer());
}

TEST_F(ProgressHUDTest, SuccessAndErrorUseTheirDefaultImagesUnlessGivenOne) {
    ProgressHUD::showSuccess("Done", std::nullopt, true, std::nullopt);
    drain();
    EXPECT_EQ(hud().staticImageView()->image(), ProgressHUD::imageSuccess());
    ProgressHUD::showError("Oops", std::nullopt, true, std::nullopt);
    drain();
    EXPECT_EQ(hud().staticImageView()->image(), ProgressHUD::imageError());
    // An image passed to showError replaces the default image.
    const auto own = *graphics::Image::systemNamed("star.fill");
    ProgressHUD::showError("Oops", own, true, 2.0);
    drain();
    EXPECT_EQ(hud().staticImageView()->image(), own);
}

TEST_F(ProgressHUDTest, ProgressRingKeepsItsColourUntilTheNextProgressShowAfterHiding) {
    ProgressHUD::setColorProgress(graphics::Color::systemPink());
    // A progress show without text hides the label and starts no auto-dismiss timer.
    ProgressHUD::showProgress(0.3, true);
    drain();
    auto ring = hud().viewProgress();
    ASSERT_TRUE(ring);
    EXPECT_EQ(contentInBox(), ring);
    EXPECT_EQ(ring->bounds(), (graphics::Rect{0, 0, 70, 70}));
    EXPECT_EQ(ring->center(), (graphics::Point{60, 60}));
    EXPECT_TRUE(hud().labelStatus()->isHidden());
    EXPECT_EQ(ring->progress(), 0.3);
    EXPECT_FALSE(hud().hasPendingTimer());

    // While the HUD stays shown, the ring is reused and keeps the pink it was built with. The new
    // mint colour only applies after hiding, when a fresh ring is built.
    ProgressHUD::setColorProgress(graphics::Color::systemMint());
    ProgressHUD::showProgress("Uploading", 0.6, true);
    drain();
    EXPECT_EQ(hud().viewProgress(), ring);
    EXPECT_EQ(ring->color(), graphics::Color::systemPink());
    EXPECT_EQ(ring->center(), (graphics::Point{hud().toolbarHUD()->bounds().width() / 2, 55}));
    // 0.6 is shown as the text "60%".
    EXPECT_EQ(ring->labelPercentage()->text(), "60%");

    ProgressHUD::dismiss();
    drain();
    advance(150ms);
    ProgressHUD::showProgress(0.1, true);
    drain();
    EXPECT_EQ(hud().viewProgress()->color(), graphics::Color::systemMint());
}

// The steps behind the type-level operations belong to the HUD alone: called
// from outside, they would leave it between states (torn down yet visible).
template <class HUD> constexpr bool tearDownReachable = requires(HUD& hud) {
    hud.tearDown();
};
template <class HUD> constexpr bool hideAnimatedReachable = requires(HUD& hud) {
    hud.hideAnimated();
};
template <class HUD> constexpr bool updateHUDSizeReachable = requires(HUD& hud) {
    hud.updateHUDSize();
};
template <class HUD> constexpr bool setupPositionReachable = requires(HUD& hud) {
    hud.setupPosition(nullptr);
};

// Each of the four steps must be unreachable through ProgressHUD from outside the class.
TEST(ProgressHUDInterface, InternalStepsAreNotPartOfIt) {
    EXPECT_FALSE(tearDownReachable<ProgressHUD>);
    EXPECT_FALSE(hideAnimatedReachable<ProgressHUD>);
    EXPECT_FALSE(updateHUDSizeReachable<ProgressHUD>);
    EXPECT_FALSE(setupPositionReachable<ProgressHUD>);
}
