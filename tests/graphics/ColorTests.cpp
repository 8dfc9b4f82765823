/*
 * Checks the stored components of named colours, and that withAlphaComponent and fromWhite build
 * colours, all by exact comparison.
 */
#include "platform/graphics/Color.h"

#include <gtest/gtest.h>

using namespace graphics;

// The comparison is exact, so each expected value is written as the same division, such as 122 /
// 255.0, that must give the stored double.
TEST(Color, ComponentsOfNamedColours) {
    struct Case {
        const char* name;
        Color color;
        Color::Components expected;
    } cases[] = {
        {"clear", Color::clear(), {0, 0, 0, 0}},
        {"white", Color::white(), {1, 1, 1, 1}},
        {"lightGray", Color::lightGray(), {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}},
        {"systemBlue", Color::systemBlue(), {0, 122 / 255.0, 1, 1}},
        {"systemGray6", Color::systemGray6(), {242 / 255.0, 242 / 255.0, 247 / 255.0, 1}},
        {"secondaryLabel", Color::secondaryLabel(), {60 / 255.0, 60 / 255.0, 67 / 255.0, 0.6}},
        {"systemBackground", Color::systemBackground(), {1, 1, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.color.components(), c.expected) << c.name;
}

TEST(Color, AlphaComponentReplacesOnlyAlpha) {
    Color tint{0.118, 0.192, 0.258, 1};
    Color faded = tint.withAlphaComponent(0.4);
    EXPECT_EQ(faded.components(), (Color::Components{0.118, 0.192, 0.258, 0.4}));
    EXPECT_EQ(faded.alpha(), 0.4);
    EXPECT_NE(faded, tint);
    // Restoring alpha 1 must give a colour equal to the original, so the colour components pass
    // through withAlphaComponent unchanged.
    EXPECT_EQ(faded.withAlphaComponent(1), tint);
    EXPECT_EQ(Color::fromWhite(0.5, 0.25), (Color{0.5, 0.5, 0.5, 0.25}));
}
