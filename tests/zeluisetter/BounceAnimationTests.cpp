#include "platform/foundation/runloop/RunLoop.h"
#include "zeluisetter/ButtonSetters.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const graphics::AffineTransform shrunk = graphics::AffineTransform::scale(0.9, 0.9);

TEST(BounceAnimation, StartsAfterTheCurrentTurnAndCallsTheCompletionOnceAfterTwiceTheDuration) {
    auto button = ui::Button::create();
    int completions = 0;
    bool sawShrunk = false;
    const auto start = std::chrono::steady_clock::now();
    zelui::bounceAnimation(*button, 0.1, [&] {
        ++completions;
        EXPECT_EQ(button->transform(), graphics::AffineTransform::identity());
    });
    // Deferred to the main queue: nothing has changed yet.
    EXPECT_EQ(button->transform(), graphics::AffineTransform::identity());

    ASSERT_TRUE(foundation::RunLoop::main().runUntil(
        [&] {
            sawShrunk = sawShrunk || button->transform() == shrunk;
            return completions > 0;
        },
        5s));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(sawShrunk);
    EXPECT_GE(elapsed, 190ms) << "both halves of 0.1 s ran";
    foundation::RunLoop::main().runFor(100ms);
    EXPECT_EQ(completions, 1);
}

TEST(BounceAnimation, WithoutACompletionJustAnimatesAndKeepsTheButtonAlive) {
    std::weak_ptr<ui::Button> weak;
    bool sawShrunk = false;
    {
        auto button = ui::Button::create();
        weak = button;
        zelui::bounceAnimation(*button, 0.05);
    }
    ASSERT_FALSE(weak.expired()) << "the bounce holds the button";
    ASSERT_TRUE(foundation::RunLoop::main().runUntil(
        [&] {
            auto button = weak.lock();
            sawShrunk = sawShrunk || (button && button->transform() == shrunk);
            return weak.expired();
        },
        5s));
    EXPECT_TRUE(sawShrunk);
}

} // namespace
