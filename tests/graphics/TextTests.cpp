/*
 * Checks fonts, text measuring, layout hit-testing, paragraph styles and attributed strings
 * against one another rather than against fixed pixel values. Most expectations come from the
 * font's own line height or from measuring a shorter string, so they hold for whatever system font
 * is installed. Drawn cases go through render, which draws an attributed string into an image at a
 * chosen scale, and inkBounds, which turns that image back into a rectangle in points. Comparing
 * those rectangles with measured ones checks that drawing agrees with measuring.
 */
#include "platform/foundation/text/Utf16.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/graphics/TextLayout.h"
#include "platform/graphics/TextMeasuring.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

using namespace graphics;

namespace {

// Uses the line fragment origin option, so the rectangle starts at the top-left of the first line
// rather than at the baseline. The default zero size measures without a limit, as the huge-size
// case below expects.
Rect measure(std::string_view text, const Font& font, Size maxSize = {}) {
    return boundingRect(text, maxSize, StringDrawingOptions::usesLineFragmentOrigin, {.font = font});
}

// The rectangle, in points, of the pixels with any ink.
std::optional<Rect> inkBounds(const Image& image) {
    // Starts with an inverted box, left at the width and right at -1, so the first inked pixel
    // sets all four edges. If right is still -1 afterwards, no pixel passed the threshold.
    int left = image.pixelWidth(), top = image.pixelHeight(), right = -1, bottom = -1;
    // A pixel counts as ink only above 0.25 alpha, which keeps faint antialiasing at glyph edges
    // out of the box.
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x)
            if (image.pixelColor(x, y)->alpha() > 0.25) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return std::nullopt;
    double s = image.scale();
    // Edges are inclusive pixel indexes, hence the +1; dividing by scale gives points. For
    // example, pixels 3 to 8 at scale 2 give x 1.5 and width 3.
    return Rect{left / s, top / s, (right + 1 - left) / s, (bottom + 1 - top) / s};
}

// Draws into a rectangle the size of the image, so alignment and wrapping use its full width.
// Scale only changes pixel density, not the size in points.
Image render(const AttributedString& text, Size size, double scale) {
    return ImageRenderer(size, {.scale = scale}).image([&](GraphicsContext& context) {
        text.draw(context, Rect{{0, 0}, size});
    });
}

} // namespace

TEST(Font, SystemFontMetricsFollowTheSize) {
    Font body = Font::systemFont(15);
    EXPECT_EQ(body.pointSize(), 15);
    EXPECT_EQ(body.weight(), FontWeight::regular);
    EXPECT_GT(body.ascender(), 10);
    EXPECT_LT(body.descender(), -2);
    // Line height is exactly the ascender minus the negative descender, with nothing added between
    // lines.
    EXPECT_DOUBLE_EQ(body.lineHeight(), body.ascender() - body.descender());
    Font twice = body.withSize(30);
    // Metrics scale linearly with point size.
    EXPECT_NEAR(twice.ascender(), 2 * body.ascender(), 0.01);
    EXPECT_NEAR(twice.lineHeight(), 2 * body.lineHeight(), 0.01);
    // A line of text is one line height tall.
    EXPECT_NEAR(measure("Fern", body).height(), body.lineHeight(), 0.01);
}

TEST(Font, WeightsDesignsAndNamedFamilies) {
    // Bold glyphs measure wider than light ones at the same size, which shows the weight reaches
    // the face actually used.
    EXPECT_GT(measure("Watering", Font::systemFont(15, FontWeight::bold)).width(),
              measure("Watering", Font::systemFont(15, FontWeight::light)).width());
    EXPECT_EQ(Font::boldSystemFont(9), Font::systemFont(9, FontWeight::bold));
    // The rounded design is offered only when a rounded family is installed, and
    // keeps the size and weight.
    if (auto rounded = Font::systemFont(14, FontWeight::semibold).withDesign(FontDesign::rounded)) {
        EXPECT_EQ(rounded->pointSize(), 14);
        EXPECT_EQ(rounded->weight(), FontWeight::semibold);
        // The rounded face's family must be found again by name, so its family name belongs to an
        // installed font.
        EXPECT_TRUE(Font::named(rounded->familyName(), 14));
    }
    // Asking for the standard design leaves the font unchanged.
    EXPECT_EQ(Font::systemFont(14).withDesign(FontDesign::standard), Font::systemFont(14));
    EXPECT_FALSE(Font::named("No Such Family", 12));
    // DejaVu Sans must be installed; the ASSERT stops the test here if it is not, before the
    // optional is dereferenced.
    auto dejaVu = Font::named("DejaVu Sans", 12);
    ASSERT_TRUE(dejaVu);
    EXPECT_EQ(dejaVu->familyName(), "DejaVu Sans");
}

TEST(TextMeasuring, SizesFollowTextFontAndLines) {
    Font font = Font::systemFont(14);
    double line = font.lineHeight();
    // Each case pairs a smaller and a larger measurement and names which dimensions must grow.
    // Growth must exceed one point, so rounding noise cannot pass as growth.
    struct Case {
        const char* name;
        Rect smaller, larger;
        bool wider, taller;
    } cases[] = {
        {"more letters are wider", measure("W", font), measure("WWW", font), true, false},
        {"a larger font is wider and taller", measure("Fern", font), measure("Fern", font.withSize(28)), true,
         true},
        {"a second line is taller", measure("Fern", font), measure("Fern\nFig", font), false, true},
        {"wrapping at a width is taller", measure("water the fern", font),
         measure("water the fern and the fig today", font, {60, 0}), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.wider) {
            EXPECT_GT(c.larger.width(), c.smaller.width() + 1);
        }
        if (c.taller) {
            EXPECT_GT(c.larger.height(), c.smaller.height() + 1);
        }
    }
    // Wrapping at 60 points must never exceed that width and must give a whole number of lines, at
    // least three.
    Rect wrapped = measure("water the fern and the fig today", font, {60, 0});
    EXPECT_LE(wrapped.width(), 60);
    // Dividing by the line height, rounding and multiplying back checks that the height is a whole
    // number of lines. A height of 2.5 lines rounds to 3 and is half a line off, which fails.
    EXPECT_NEAR(wrapped.height(), std::round(wrapped.height() / line) * line, 0.01);
    EXPECT_GE(wrapped.height() / line, 3 - 0.01);
    EXPECT_NEAR(measure("Fern\nFig", font).height(), 2 * line, 0.01);
    // A maximum height keeps the lines that fit, at least one.
    EXPECT_NEAR(measure("water the fern and the fig today", font, {60, line * 2.5}).height(), 2 * line, 0.01);
    EXPECT_NEAR(measure("water the fern and the fig today", font, {60, 1}).height(), line, 0.01);
    // Measures are fractional and start at the origin.
    Rect box = measure("Fern", font, {250, 250});
    EXPECT_EQ(box.origin, (Point{0, 0}));
    // Empty text measures to the zero rectangle, not to one empty line.
    EXPECT_EQ(measure("", font), Rect::zero());
    // Without the line fragment option the origin is the baseline.
    Rect onBaseline = boundingRect("Fern", {}, StringDrawingOptions::none, {.font = font});
    // Here the rectangle is in baseline coordinates, so its top sits one ascender above the
    // origin, with half a point of slack.
    EXPECT_NEAR(onBaseline.minY(), -font.ascender(), 0.5);
}

TEST(TextMeasuring, NonsenseSizesGiveDefinedResults) {
    Font font = Font::systemFont(14);
    double huge = std::numeric_limits<double>::max();
    // The largest finite size means no limit, as an unlimited width does.
    EXPECT_EQ(measure("Water the fern", font, {huge, huge}), measure("Water the fern", font));
    // Negative limits also count as no limit.
    EXPECT_EQ(measure("Water the fern", font, {-5, -5}), measure("Water the fern", font));
    // Negative, zero, NaN and largest-double font sizes must all give finite boxes. The size is
    // streamed into the message so a failure names it.
    for (double size : {-3.0, 0.0, std::numeric_limits<double>::quiet_NaN(), huge}) {
        Rect box = measure("Fern", font.withSize(size));
        EXPECT_TRUE(std::isfinite(box.width()) && std::isfinite(box.height())) << size;
    }
    // A baseline offset of the largest double must not turn the height into infinity or NaN.
    AttributedString raised("Fern", {.font = font, .baselineOffset = huge});
    EXPECT_TRUE(std::isfinite(raised.boundingRect({100, 100}).height()));
}

TEST(TextMeasuring, SameAtEveryScale) {
    AttributedString text("Water the fern", {.font = Font::systemFont(15, FontWeight::semibold)});
    Rect measured = text.boundingRect({400, 400});
    TextLayout layout(text, {.size = {400, 400}});
    Rect before = layout.usedRect();
    ImageRenderer({200, 40}, {.scale = 3}).image([&](GraphicsContext& context) {
        layout.draw(context, {0, 0});
    });
    // Drawing the layout into a scale-3 context must leave its used rectangle as it was, so layout
    // metrics do not depend on the context drawn into.
    EXPECT_EQ(layout.usedRect(), before);
    // The layout's used size equals what boundingRect measured for the same 400-point container.
    EXPECT_EQ(before.size, measured.size);

    // inkBounds returns points, so the images at scales 1 and 3 can be compared directly.
    auto one = inkBounds(render(text, {200, 40}, 1));
    auto three = inkBounds(render(text, {200, 40}, 3));
    ASSERT_TRUE(one && three);
    // The ink agrees to within a pixel of the coarser picture.
    EXPECT_NEAR(one->width(), three->width(), 1.0);
    EXPECT_NEAR(one->minX(), three->minX(), 1.0);
    // The ink may reach at most one point past the measured width.
    EXPECT_LE(three->maxX(), measured.width() + 1);
}

TEST(TextLayout, CharacterIndexAtAPoint) {
    Font font = Font::systemFont(20);
    double line = font.lineHeight();
    // Measures a prefix on its own, giving the x where the next character starts on the line.
    auto widthOf = [&](std::string_view prefix) { return measure(prefix, font).width(); };
    // The expected hit holds a UTF-16 unit index, a character index and whether the point lay on
    // the text, as the emoji case shows: after "a🌱" the unit index is 3 but the character index is
    // 2. For the family emoji, the joined sequence spans 8 units yet counts as one character.
    struct Case {
        const char* name;
        const char* text;
        Point point;
        CharacterHit expected;
    } cases[] = {
        {"first letter", "Hello world", {2, line / 2}, {0, 0, true}},
        {"second word", "Hello world", {widthOf("Hello ") + 2, line / 2}, {6, 6, true}},
        {"left of the text", "Hello world", {-5, line / 2}, {0, 0, false}},
        {"past the end of the line", "Hello world", {widthOf("Hello world") + 30, line / 2}, {10, 10, false}},
        {"second line", "ab\ncd", {widthOf("c") + 1, line * 1.5}, {4, 4, true}},
        {"below the last line", "ab\ncd", {1, line * 5}, {3, 3, false}},
        // An emoji is two UTF-16 units and one character.
        {"after an emoji", "a🌱b", {widthOf("a🌱") + 1, line / 2}, {3, 2, true}},
        {"on the emoji", "a🌱b", {widthOf("a") + 2, line / 2}, {1, 1, true}},
        // A base letter with a combining accent is one character.
        {"after a combining accent", "e\u0301x", {widthOf("e\u0301") + 1, line / 2}, {2, 1, true}},
        {"after a family emoji",
         "👨‍👩‍👧z",
         {widthOf("👨‍👩‍👧") + 1, line / 2},
         {8, 1, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh layout in a 400-point square, wide enough that none of the texts
        // wraps.
        TextLayout layout(AttributedString(c.text, {.font = font}), {.size = {400, 400}});
        EXPECT_EQ(layout.characterIndex(c.point), c.expected);
    }
    // An empty layout answers index 0 and a miss rather than failing.
    EXPECT_EQ(TextLayout(AttributedString()).characterIndex({5, 5}), (CharacterHit{0, 0, false}));
}

TEST(TextLayout, LinesLimitsAndPadding) {
    AttributedString text("water the fern and the fig and the palm today", {.font = Font::systemFont(14)});
    double line = Font::systemFont(14).lineHeight();
    TextLayout wrapped(text, {.size = {80, 0}});
    // At 80 points, this sentence needs at least four lines.
    EXPECT_GE(wrapped.lineCount(), 4);
    TextLayout two(text, {.size = {80, 0}, .maximumNumberOfLines = 2});
    EXPECT_EQ(two.lineCount(), 2);
    // The line limit caps both the count and the used height, which is exactly two line heights.
    EXPECT_NEAR(two.usedRect().height(), 2 * line, 0.01);
    // Tail truncation without a line count keeps the paragraph on one line.
    TextLayout truncated(text, {.size = {80, 0}, .lineBreakMode = LineBreakMode::byTruncatingTail});
    EXPECT_EQ(truncated.lineCount(), 1);
    // The single truncated line stays within the 80-point width.
    EXPECT_LE(truncated.usedRect().width(), 80);
    TextLayout truncatedTwo(
        text, {.size = {80, 0}, .maximumNumberOfLines = 2, .lineBreakMode = LineBreakMode::byTruncatingTail});
    // With a limit of two lines, truncation keeps both lines.
    EXPECT_EQ(truncatedTwo.lineCount(), 2);
    // Padding narrows the lines and moves them in.
    TextLayout padded(text, {.size = {80, 0}, .lineFragmentPadding = 5});
    // With padding of 5 on each side of an 80-point width, lines lie between x 5 and x 75.
    EXPECT_GE(padded.usedRect().minX(), 5);
    EXPECT_LE(padded.usedRect().maxX(), 75 + 0.01);
}

TEST(TextLayout, AVeryLongTextShowsTheLinesOfItsBeginning) {
    // Repeats one sentence until the text holds at least 300,000 bytes.
    std::string prose;
    while (prose.size() < 300'000)
        prose += "Water the fern by the window, then mist the calathea. ";
    // One word, broken between characters wherever it wraps.
    const std::string word(300'000, 'x');
    // The text is held by reference, so the cases refer to prose and word, which outlive the loop.
    struct Case {
        const char* name;
        const std::string& text;
        TextContainer container;
    };
    const Case cases[] = {
        {"wrapped in a box", prose, {.size = {250, 250}}},
        {"one word wrapped in a box", word, {.size = {250, 250}}},
        {"wrapped by characters", prose, {.size = {120, 90}, .lineBreakMode = LineBreakMode::byCharWrapping}},
        {"truncated after three lines",
         prose,
         {.size = {200, 0}, .maximumNumberOfLines = 3, .lineBreakMode = LineBreakMode::byTruncatingTail}},
    };
    const Font font = Font::systemFont(14);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextLayout whole(AttributedString(c.text, {.font = font}), c.container);
        // The comparison layout holds only the first 3,000 bytes. Since the container fills before
        // that point, the rest of the text must change neither the used rect, the line count,
        // hit-testing nor the pixels.
        const TextLayout shown(AttributedString(c.text.substr(0, 3'000), {.font = font}), c.container);
        // A width over 100 shows that text was actually laid out, not reduced to nothing.
        EXPECT_GT(whole.usedRect().width(), 100);
        EXPECT_EQ(whole.usedRect(), shown.usedRect());
        EXPECT_EQ(whole.lineCount(), shown.lineCount());
        // A point 2 points above the bottom of the used rect falls on the last line shown.
        const Point lastLine{50, whole.usedRect().maxY() - 2};
        EXPECT_EQ(whole.characterIndex(lastLine), shown.characterIndex(lastLine));
        auto draw = [&](const TextLayout& layout) {
            return ImageRenderer({260, 260}, {.scale = 1}).image([&](GraphicsContext& context) {
                layout.draw(context, {0, 0});
            });
        };
        // Equal PNG bytes from the same renderer require the two images to match pixel for pixel.
        EXPECT_EQ(draw(whole).pngData(), draw(shown).pngData());
    }
}

TEST(ParagraphStyle, SpacingMultipleAndAlignment) {
    Font font = Font::systemFont(14);
    double line = font.lineHeight();
    auto heightWith = [&](ParagraphStyle style) {
        return AttributedString("one\ntwo\nthree", {.font = font, .paragraphStyle = style})
            .boundingRect({300, 0})
            .height();
    };
    // Three lines with no style are exactly three line heights.
    EXPECT_NEAR(heightWith({}), 3 * line, 0.01);
    // Line spacing is added only between lines, so three lines gain two gaps: 3 line heights plus
    // 12.
    EXPECT_NEAR(heightWith({.lineSpacing = 6}), 3 * line + 2 * 6, 0.01);
    // A multiple of 2 doubles each line, giving 6 line heights, with half a point of slack.
    EXPECT_NEAR(heightWith({.lineHeightMultiple = 2}), 6 * line, 0.5);

    // Renders "Fern" in a 200 by 30 image with the given alignment and returns its ink box, which
    // every alignment must produce.
    auto inkOf = [&](TextAlignment alignment) {
        AttributedString text("Fern",
                              {.font = font, .paragraphStyle = ParagraphStyle{.alignment = alignment}});
        return *inkBounds(render(text, {200, 30}, 1));
    };
    EXPECT_LT(inkOf(TextAlignment::left).minX(), 3);
    // Centred ink has its middle within 2 points of x 100, the middle of the image.
    EXPECT_NEAR(inkOf(TextAlignment::center).midX(), 100, 2);
    EXPECT_GT(inkOf(TextAlignment::right).maxX(), 196);
}

TEST(AttributedString, RangesCountUtf16UnitsAroundAnEmoji) {
    Font regular = Font::systemFont(14);
    Font bold = Font::boldSystemFont(14);
    AttributedString text("🌱 Fern", {.font = regular});
    EXPECT_EQ(text.length(), 7u); // 2 for the emoji, a space, 4 letters
    EXPECT_EQ(text.string(), "🌱 Fern");

    // Ranges are a location and a length in UTF-16 units, so {3, 4} starts after the two emoji
    // units and the space, and covers "Fern".
    text.addAttributes({.foregroundColor = Color::systemGreen()}, {3, 4});
    EXPECT_EQ(text.attributedSubstring({3, 4}).string(), "Fern");
    TextRange effective;
    // Also reports, through effective, the whole run containing the index; index 5 lies in "Fern",
    // whose run is {3, 4}.
    TextAttributes fern = text.attributes(5, &effective);
    EXPECT_EQ(effective, (TextRange{3, 4}));
    EXPECT_EQ(fern.font, regular);
    EXPECT_EQ(fern.foregroundColor, Color::systemGreen());
    // Index 1 is the second half of the emoji, inside the uncoloured first run {0, 3}.
    EXPECT_EQ(text.attributes(1, &effective).foregroundColor, std::nullopt);
    EXPECT_EQ(effective, (TextRange{0, 3}));

    // Appending adds a third run at 7 with length 3: a space plus two emoji units.
    text.append(AttributedString(" 💧", {.font = bold}));
    EXPECT_EQ(text.length(), 10u);
    EXPECT_EQ(text.attributes(9).font, bold);
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.runs()[2].range, (TextRange{7, 3}));

    // Inserting 6 units at 0 shifts every run by 6, so the green run moves from {3, 4} to {9, 4}.
    // The inserted text brings no attributes.
    text.insert(AttributedString("Water "), 0);
    EXPECT_EQ(text.string(), "Water 🌱 Fern 💧");
    EXPECT_EQ(text.attributes(9, &effective).foregroundColor, Color::systemGreen());
    EXPECT_EQ(effective, (TextRange{9, 4}));
    EXPECT_TRUE(text.attributes(0).isEmpty());

    // Deleting {6, 3} pulls the green run back to start at 6.
    text.deleteCharacters({6, 3}); // the emoji and its space
    EXPECT_EQ(text.string(), "Water Fern 💧");
    EXPECT_EQ(text.attributes(6, &effective).foregroundColor, Color::systemGreen());
    EXPECT_EQ(effective, (TextRange{6, 4}));
}

TEST(AttributedString, AddingToManyRangesEqualsAddingOneByOne) {
    // Three runs, an emoji (units 6-7) inside the bold one.
    auto base = [] {
        AttributedString text("Water ", {.font = Font::systemFont(14)});
        text.append(AttributedString("🌱 Fern", {.font = Font::boldSystemFont(14)}));
        text.append(AttributedString(" and moss", {.foregroundColor = Color::blue()}));
        return text;
    };
    const TextAttributes green{.foregroundColor = Color::systemGreen(),
                               .underlineStyle = UnderlineStyle::single};
    // The cases cover ranges that are empty, unsorted, overlapping, adjacent, on run boundaries,
    // past the end or repeated. The bulk call must give the same result as adding each range in
    // turn.
    const std::vector<std::pair<const char*, std::vector<TextRange>>> cases = {
        {"none", {}},
        {"one inside a run", {{1, 2}}},
        {"across the emoji and a run boundary", {{4, 5}}},
        {"unsorted", {{14, 3}, {0, 2}, {8, 1}}},
        {"overlapping", {{2, 5}, {4, 6}, {3, 1}}},
        {"adjacent", {{0, 3}, {3, 3}, {6, 2}}},
        {"touching run boundaries exactly", {{0, 6}, {13, 9}}},
        {"empty and past the end", {{5, 0}, {18, 100}, {400, 2}}},
        {"whole text twice", {{0, 22}, {0, 22}}},
    };
    for (const auto& [name, ranges] : cases) {
        SCOPED_TRACE(name);
        AttributedString oneByOne = base();
        for (TextRange range : ranges)
            oneByOne.addAttributes(green, range);
        AttributedString bulk = base();
        bulk.addAttributes(green, ranges);
        // Runs are compared on their own as well as through string equality.
        EXPECT_EQ(bulk.runs(), oneByOne.runs());
        EXPECT_EQ(bulk, oneByOne);
    }

    AttributedString spanning = base();
    // {4, 3} and {7, 2} together cover units 4 to 8, crossing the boundary at 6 between the
    // regular and bold runs.
    spanning.addAttributes(green, std::vector<TextRange>{{7, 2}, {4, 3}});
    TextRange effective;
    EXPECT_EQ(spanning.attributes(6, &effective).underlineStyle, UnderlineStyle::single);
    EXPECT_EQ(effective, (TextRange{6, 3})); // the emoji and the space after it
    // Units 4 and 5 keep the first run's regular font, so the green span splits at that run
    // boundary into {4, 2}.
    EXPECT_EQ(spanning.attributes(4, &effective).font, Font::systemFont(14));
    EXPECT_EQ(effective, (TextRange{4, 2}));

    AttributedString empty;
    // Adding to an empty string leaves it with no runs.
    empty.addAttributes(green, std::vector<TextRange>{{0, 3}});
    EXPECT_TRUE(empty.runs().empty());
}

// Its UTF-8 comes without the map back to UTF-16 units, and must be the
// bytes that the mapped conversion gives: pairs joined, lone halves replaced.
TEST(AttributedString, StringIsTheUtf8OfItsUnits) {
    // Each case pairs UTF-16 units with the expected UTF-8. A lone high or low surrogate, or a low
    // one before a high one, becomes one U+FFFD each.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"", ""},
        {u"Fern", "Fern"},
        {u"caf\u00e9 \U0001F331", "caf\u00e9 \U0001F331"},
        {std::u16string{u'a', char16_t(0xD83C)}, "a\uFFFD"},
        {std::u16string{char16_t(0xDF31), u'b'}, "\uFFFDb"},
        {std::u16string{char16_t(0xDF31), char16_t(0xD83C)}, "\uFFFD\uFFFD"},
    };
    for (const auto& [units, utf8] : cases) {
        EXPECT_EQ(AttributedString(units).string(), utf8);
        // The mapped conversion must give the same bytes as the string accessor.
        EXPECT_EQ(foundation::mappedUtf8FromUtf16(units).bytes, utf8);
    }
}

// Ranges found in the same bytes by ZelUtils count UTF-16 units as the
// foundation converts them: a truncated sequence is one unit, not one a byte.
TEST(AttributedString, Utf16OfMalformedUtf8ReplacesEachIllFormedPartOnce) {
    EXPECT_EQ(AttributedString("\xE2\x82"
                               "fern")
                  .utf16(),
              (std::u16string{0xFFFD, u'f', u'e', u'r', u'n'}));
}

TEST(AttributedString, EditingKeepsRunsConsistent) {
    AttributedString text("abcdef");
    text.addAttributes({.underlineStyle = UnderlineStyle::single}, {1, 2});
    text.addAttributes({.baselineOffset = 2}, {2, 2});
    // Underline on {1, 2} and offset on {2, 2} overlap only at c, which gives five runs.
    ASSERT_EQ(text.runs().size(), 5u); // a | b | c | d | ef
    EXPECT_EQ(text.attributes(2),
              (TextAttributes{.underlineStyle = UnderlineStyle::single, .baselineOffset = 2}));
    // Removing an attribute merges runs that become equal again.
    text.removeAttribute(TextAttributeKey::baselineOffset, {0, 6});
    // Without the offset, b and c carry only the underline and merge into {1, 2}, leaving three
    // runs.
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.runs()[1].range, (TextRange{1, 2}));
    // Replacement takes the attributes of the first replaced unit.
    text.replaceCharacters({1, 2}, "XYZ");
    EXPECT_EQ(text.string(), "aXYZdef");
    EXPECT_EQ(text.attributes(3).underlineStyle, UnderlineStyle::single);
    // Index 4 is d, which was never underlined.
    EXPECT_FALSE(text.attributes(4).underlineStyle);
    // Setting replaces every attribute in the range.
    text.setAttributes({.font = Font::systemFont(9)}, {0, 7});
    // A single run shows that setAttributes also dropped the underline from "XYZ".
    ASSERT_EQ(text.runs().size(), 1u);
    // Ranges past the end are cut; indexes past the end have no attributes.
    text.addAttributes({.foregroundColor = Color::red()}, {5, 100});
    EXPECT_EQ(text.attributes(6).foregroundColor, Color::red());
    EXPECT_TRUE(text.attributes(7).isEmpty());
    // A range that starts past the end changes nothing.
    text.addAttributes({.foregroundColor = Color::blue()}, {100, 2});
    EXPECT_EQ(text.attributedSubstring({5, 100}).string(), "ef");
    // Empty strings take no attributes and stay empty.
    AttributedString empty;
    empty.addAttributes({.foregroundColor = Color::red()}, {0, 0});
    empty.append(AttributedString(""));
    EXPECT_EQ(empty.length(), 0u);
    EXPECT_TRUE(empty.runs().empty());
    // An attachment is one object replacement character.
    AttributedString attachment(TextAttachment{});
    // An attachment string is one unit long.
    EXPECT_EQ(attachment.utf16(), u"\uFFFC");
    EXPECT_TRUE(attachment.attributes(0).attachment);
}

TEST(AttributedString, DrawsColoursUnderlinesAndAttachments) {
    Font font = Font::systemFont(20);
    AttributedString red("Ab", {.font = font, .foregroundColor = Color::red()});
    Image plain = render(red, {60, 30}, 1);
    auto ink = inkBounds(plain);
    ASSERT_TRUE(ink);
    // Looks for an opaque, nearly pure red pixel, which proves the colour was drawn and not only
    // some ink.
    bool foundRed = false;
    for (int x = 0; x < 60 && !foundRed; ++x)
        for (int y = 0; y < 30 && !foundRed; ++y) {
            auto c = plain.pixelColor(x, y)->components();
            foundRed = c.alpha > 0.9 && c.red > 0.9 && c.green < 0.1;
        }
    EXPECT_TRUE(foundRed);

    AttributedString underlined("Ab", {.font = font, .underlineStyle = UnderlineStyle::single});
    auto underlinedInk = inkBounds(render(underlined, {60, 30}, 1));
    ASSERT_TRUE(underlinedInk);
    // An underline adds ink below the glyphs, so the box's bottom moves down.
    EXPECT_GT(underlinedInk->maxY(), ink->maxY());

    // A raised letter sits 5 points above its neighbour.
    AttributedString raised("HH", {.font = font});
    raised.addAttributes({.baselineOffset = 5}, {1, 1});
    Image raisedImage = render(raised, {60, 40}, 1);
    // The width of one H is the x where the second letter starts.
    double split = measure("H", font).width();
    // Copies the part of the image between from and to into a new image, shifted left by from, and
    // returns its ink.
    auto half = [&](double from, double to) {
        return inkBounds(ImageRenderer({to - from, 40}).image([&](GraphicsContext& c) {
            raisedImage.draw(c, Point{-from, 0});
        }));
    };
    // Y grows downwards, so the raised H's ink top is 5 points smaller, within one point.
    EXPECT_NEAR(half(split, 60)->minY(), half(0, split)->minY() - 5, 1);

    // A 10-point green square drawn as the attachment image.
    Image square = ImageRenderer({10, 10}).image([](GraphicsContext& c) {
        c.fill(Rect{0, 0, 10, 10}, Color::green());
    });
    AttributedString withIcon(TextAttachment{.image = square});
    withIcon.append(AttributedString(" Ab", {.font = font}));
    Rect measured = withIcon.boundingRect({200, 200});
    // The attachment adds its own 10-point width to the width of the text after it.
    EXPECT_NEAR(measured.width(), 10 + measure(" Ab", font).width(), 0.5);
    Image drawn = render(withIcon, {80, 30}, 1);
    // The square sits on the baseline at the start of the line.
    double baseline = TextLayout(withIcon).firstBaseline();
    auto inside = drawn.pixelColor(5, static_cast<int>(baseline) - 5)->components();
    EXPECT_GT(inside.green, 0.9);
    EXPECT_GT(inside.alpha, 0.9);
    EXPECT_LT(drawn.pixelColor(5, static_cast<int>(baseline) + 2)->alpha(), 0.1);
}
