/*
 * Checks the HUD box geometry and the measuring of status text. forText turns an optional measured
 * text size into the box size, the label frame and the centre of the animation above the label.
 * measure sizes text in a font, wrapping it at 250 points and no longer growing once the box is
 * full.
 */
#include "zelutils/hud/HUDLayout.h"

#include <gtest/gtest.h>

using zel::HUDLayout;

TEST(HUDLayout, BoxGrowsAroundTheTextWithTheWidthFloorAndTheContentAboveIt) {
    // Without text the box is a 120-point square with the content in its middle and no label.
    const auto none = HUDLayout::forText(std::nullopt);
    EXPECT_EQ(none.boxSize, (graphics::Size{120, 120}));
    EXPECT_FALSE(none.labelFrame);
    EXPECT_EQ(none.contentCenter, (graphics::Point{60, 60}));

    // A short text: the width floor of 120 applies; the text sits 45 below the middle.
    const auto small = HUDLayout::forText(graphics::Size{37.2, 17.9});
    // The height is 120 plus the text height rounded up: 120 + 18 = 138. The label is centred:
    // (120 - 37.2) / 2 = 41.4. Its centre sits at 69 + 45, so its top is 114 - 8.95 = 105.05.
    EXPECT_EQ(small.boxSize, (graphics::Size{120, 138}));
    ASSERT_TRUE(small.labelFrame);
    EXPECT_NEAR(small.labelFrame->origin.x, 41.4, 1e-9);
    EXPECT_NEAR(small.labelFrame->origin.y, 105.05, 1e-9);
    EXPECT_EQ(small.labelFrame->size, (graphics::Size{37.2, 17.9}));
    EXPECT_EQ(small.contentCenter, (graphics::Point{60, 55}));

    // A wide text: 60 points wider than its rounded-up width; the label keeps the unrounded measures.
    const auto wide = HUDLayout::forText(graphics::Size{200.4, 40.2});
    // The width is 201 + 60 = 261 and the height 120 + 41 = 161; the label x is (261 - 200.4) / 2
    // = 30.3, and its top is 80.5 + 45 - 20.1 = 105.4.
    EXPECT_EQ(wide.boxSize, (graphics::Size{261, 161}));
    EXPECT_NEAR(wide.labelFrame->origin.x, 30.3, 1e-9);
    EXPECT_NEAR(wide.labelFrame->origin.y, 105.4, 1e-9);
    EXPECT_EQ(wide.contentCenter, (graphics::Point{130.5, 55}));
}

// The bounds on one word are loose; the long sentence must wrap within 250 points, and three
// explicit lines measure about three word heights, within one point.
TEST(HUDLayout, MeasuringWrapsWithinTwoHundredFiftyPoints) {
    const auto font = graphics::Font::systemFont(14);
    const auto word = HUDLayout::measure("Saving", font);
    EXPECT_GT(word.width, 20);
    EXPECT_LT(word.width, 80);
    const auto paragraph = HUDLayout::measure(
        "Your plants are being synchronised with the garden; this can take a little while", font);
    EXPECT_LE(paragraph.width, 250);
    EXPECT_GT(paragraph.height, 2 * word.height); // it wrapped onto more lines
    const auto lines = HUDLayout::measure("One\nTwo\nThree", font);
    EXPECT_NEAR(lines.height, 3 * word.height, 1.0);
}

// Takes 300,000-character texts, both prose and one unbroken word; 2,000 characters already fill
// the box, and longer prefixes must measure exactly the same.
TEST(HUDLayout, AStatusFarLongerThanTheBoxMeasuresAsTheLinesThatFit) {
    const auto font = graphics::Font::systemFont(14);
    std::string prose;
    while (prose.size() < 300'000)
        prose += "Syncing the garden, plant by plant. ";
    // One word, broken between characters.
    const std::string word(300'000, 'x');
    for (const std::string& status : {prose, word}) {
        // Once the box is full, more text changes nothing.
        const auto full = HUDLayout::measure(status.substr(0, 2'000), font);
        EXPECT_GT(full.width, 200);
        EXPECT_LE(full.width, 250);
        EXPECT_GT(full.height, 200);
        EXPECT_LE(full.height, 250);
        for (std::size_t length : {std::size_t{100'000}, status.size()})
            EXPECT_EQ(HUDLayout::measure(status.substr(0, length), font), full) << length << " characters";
    }
}
