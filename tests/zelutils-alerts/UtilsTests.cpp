/*
 * Tests three standalone helpers from zel::Utils: the key-window lookup over the shared
 * application's scenes, the builder that joins a text, a blank and an image attachment into one
 * attributed string, and the device UUID generator. The key-window test builds scenes in several
 * activation states and checks which window counts at each step. The other two tests need no
 * application state.
 */
#include "platform/graphics/ImageRenderer.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"
#include "zelutils/hud/UtilsAttributedText.h"
#include "zelutils/hud/UtilsIdentifier.h"
#include "zelutils/hud/UtilsKeyWindow.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

using graphics::AttributedString;
using graphics::Font;
using ui::WindowScene;

namespace {

graphics::Image imageOfHeight(double height) {
    // A square image whose side is height, at scale 1, so its height in points equals the
    // argument.
    graphics::ImageRenderer renderer({height, height}, {.scale = 1});
    return renderer.image([&](graphics::GraphicsContext& context) {
        context.fill(graphics::Rect{0, 0, height, height}, graphics::Color::systemBlue());
    });
}

} // namespace

TEST(KeyWindow, IsTheKeyWindowOfTheFirstForegroundActiveScene) {
    auto& application = ui::Application::shared();
    application.reset();
    EXPECT_EQ(zel::Utils::keyWindow(), nullptr); // no scene

    auto background = WindowScene::create(WindowScene::ActivationState::background);
    application.connect(background);
    auto hidden = ui::Window::create(background);
    hidden->makeKey();
    // A key window does not count while its scene is in the background.
    EXPECT_EQ(zel::Utils::keyWindow(), nullptr); // key, but not in a foreground-active scene

    auto active = WindowScene::create(WindowScene::ActivationState::foregroundActive);
    application.connect(active);
    auto first = ui::Window::create(active);
    auto second = ui::Window::create(active);
    EXPECT_EQ(zel::Utils::keyWindow(), nullptr); // the active scene has no key window
    second->makeKey();
    EXPECT_EQ(zel::Utils::keyWindow(), second);

    // Dropping the scene to foreground-inactive is enough to lose the result, even though second
    // is still the key window.
    active->setActivationState(WindowScene::ActivationState::foregroundInactive);
    EXPECT_EQ(zel::Utils::keyWindow(), nullptr);
    // Reset so that no scenes carry over into other tests.
    application.reset();
}

TEST(ImageInsertedAttributedText, PlacesTextBlankAndImageByUtf16Positions) {
    const Font font = Font::systemFont(14);
    const graphics::Image image = imageOfHeight(30);
    // The offset that centres the text against the image: for a 30-point image and a 14-point font
    // it is (30 − 14) × 0.5 = 8, minus half the font's descender.
    const double offset = (30 - 14) * 0.5 - font.descender() * 0.5;
    const AttributedString blank(" ");
    const AttributedString picture(graphics::TextAttachment{.image = image});

    struct Case {
        const char* text;
        bool textFirst;
        std::vector<const AttributedString*> parts; // nullptr: the text with font and offset
    };
    for (const Case& c :
         {Case{"Fern", true, {nullptr, &blank, &picture}}, Case{"Fern", false, {&picture, &blank, nullptr}},
          Case{"Fern 🌱", true, {nullptr, &blank, &picture}}, Case{"🌱🌱", false, {&picture, &blank, nullptr}},
          Case{"", true, {&picture}}, Case{"", false, {&picture}}}) {
        SCOPED_TRACE(std::string(c.text) + (c.textFirst ? " first" : " last"));
        AttributedString expected;
        for (const AttributedString* part : c.parts)
            expected.append(part ? *part
                                 : AttributedString(c.text, {.font = font, .baselineOffset = offset}));
        const AttributedString result =
            zel::Utils::imageInsertedAttributedText(c.text, image, font, 14, c.textFirst);
        EXPECT_EQ(result, expected);
    }
    // "Fern 🌱" is 7 UTF-16 units: the blank at 7, the image at 8, after the whole emoji.
    const AttributedString withEmoji =
        zel::Utils::imageInsertedAttributedText("Fern 🌱", image, font, 14, true);
    // 7 units of text, 1 blank and 1 attachment make 9.
    ASSERT_EQ(withEmoji.length(), 9u);
    EXPECT_TRUE(withEmoji.attributes(8).attachment);
    EXPECT_TRUE(withEmoji.attributes(7).isEmpty());
    EXPECT_EQ(withEmoji.attributes(6).baselineOffset, offset);
}

TEST(RandomUUID, CanonicalUpperCaseVersionFourAndNewEveryCall) {
    // Upper-case hex in 8-4-4-4-12 groups, with version digit 4 and a variant digit from 8 to B.
    const std::regex canonical("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string uuid = zel::Utils::getRandomUUIDForDevice();
        ASSERT_EQ(uuid.size(), 36u);
        ASSERT_TRUE(std::regex_match(uuid, canonical)) << uuid;
        seen.insert(uuid);
    }
    // 1000 calls must give 1000 different values; any repeat would make the set smaller.
    EXPECT_EQ(seen.size(), 1000u);
}
