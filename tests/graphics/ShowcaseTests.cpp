// Draws one picture of the library's pieces for a person to look at:
// graphics-showcase.png beside the test program's working directory.
#include "platform/graphics/ImageRenderer.h"
#include "platform/graphics/TextLayout.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>

using namespace graphics;

TEST(Showcase, WritesAPictureToCheckByEye) {
    constexpr double pi = std::numbers::pi;
    const Size size{360, 226};
    Image picture = ImageRenderer(size, {.scale = 2}).image([&](GraphicsContext& context) {
        context.fill(Rect{{0, 0}, size}, Color::white());

        // A card: a rounded rectangle filled with a gradient from top left to bottom right.
        Path card = Path::roundedRect({12, 12, 200, 120}, 16);
        {
            GraphicsContext::StateSaver saved(context);
            context.clip(card);
            context.drawLinearGradient(LinearGradient{{Color{0.118, 0.192, 0.258}, Color::systemTeal()}},
                                       {12, 12}, {212, 132});
        }
        context.stroke(card, Color::black().withAlphaComponent(0.3), {.lineWidth = 1});

        // Text on the card: a heading and a wrapped line with an underlined word.
        AttributedString heading(
            "Fern", {.font = Font::systemFont(22, FontWeight::semibold), .foregroundColor = Color::white()});
        heading.draw(context, Point{28, 24});
        AttributedString detail(
            "is very thirsty! Water it today.",
            {.font = Font::systemFont(13), .foregroundColor = Color::white().withAlphaComponent(0.8)});
        detail.addAttributes({.foregroundColor = Color::white(), .underlineStyle = UnderlineStyle::single},
                             {26, 5});
        detail.draw(context, Rect{28, 56, 170, 60});

        // A progress ring: the full circle thin, a clockwise arc from the top over two thirds.
        Point centre{280, 72};
        context.stroke(Path::arc(centre, 40, -pi / 2, 3 * pi / 2, true), Color::systemGray4(),
                       {.lineWidth = 3});
        context.stroke(Path::arc(centre, 35, -pi / 2, 3 * pi / 2, true).trimmed(0, 2.0 / 3),
                       Color::systemBlue(), {.lineWidth = 7, .lineCap = LineCap::round});
        AttributedString percent(
            "66%", {.font = Font::systemFont(15, FontWeight::bold), .foregroundColor = Color::systemBlue()});
        Size percentSize = percent.size();
        percent.draw(context, Point{centre.x - percentSize.width / 2, centre.y - percentSize.height / 2});

        // A progress bar with a left part rounded on the left and a rest rounded on the right.
        context.fill(
            Path::roundedRect({12, 150, 90, 8}, RectCorner::topLeft | RectCorner::bottomLeft, {4, 4}),
            Color::systemGreen());
        context.fill(
            Path::roundedRect({104, 150, 108, 8}, RectCorner::topRight | RectCorner::bottomRight, {4, 4}),
            Color::systemGray3());

        // Symbols, tinted, in two rows.
        const char* names[] = {"checkmark",
                               "xmark",
                               "multiply",
                               "info.circle",
                               "exclamationmark.triangle",
                               "exclamationmark.triangle.fill",
                               "heart.fill",
                               "doc.fill",
                               "bookmark.fill",
                               "moon.fill",
                               "star.fill",
                               "flag.fill",
                               "envelope.fill",
                               "questionmark.diamond.fill",
                               "bolt.fill",
                               "shuffle",
                               "eject.fill",
                               "creditcard.fill",
                               "rotate.right.fill",
                               "hand.thumbsup.fill",
                               "hand.thumbsdown.fill",
                               "hand.raised.fill",
                               "cart.fill",
                               "magnifyingglass"};
        int index = 0;
        for (const char* name : names) {
            Rect slot{12 + (index % 12) * 28.0, 170 + (index / 12) * 26.0, 20, 20};
            if (auto symbol = Image::systemNamed(name))
                symbol->withTintColor(Color::systemOrange()).draw(context, slot);
            ++index;
        }
    });
    auto file = std::filesystem::current_path() / "graphics-showcase.png";
    ASSERT_TRUE(picture.writePNG(file));
    auto read = Image::readPNG(file, 2);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), size);
}
