/*
 * Renders labels, text fields, buttons and text views to images at 2× scale and checks where their
 * text puts colour and what colour it is. Every test goes through inkOf, which lays each pixel
 * over white, ignores pixels less than 0.1 dark, and returns the bounding box in points together
 * with the darkest colour seen. An optional rectangle limits the scan to one region, so a test can
 * ask about ink on one side of the text only. Expected positions come from the controls' own
 * measuring calls and constants (sizeThatFits, line heights, default insets and padding), with a
 * point or so of slack.
 */
#include "platform/graphics/AttributedString.h"
#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/text/TextField.h"
#include "platform/ui/controls/text/TextView.h"
#include "platform/ui/layer/LayerRenderer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using graphics::Color;
using graphics::Font;
using graphics::Rect;
using ui::Label;

namespace {

// Pixels per point for every render; inkOf divides pixel indices by it to get points.
constexpr double scale = 2;

// Where a view drawn on a clear background has ink (colour that is not white),
// in points, and its darkest pixel as seen over white.
struct Ink {
    // Empty when no pixel passed the darkness threshold; tests assert it before reading the box.
    std::optional<Rect> bounds;
    // Starts white, so a view with no ink reports white as its darkest colour.
    Color darkest{1, 1, 1};

    // Dereferences bounds, so call it only after asserting they exist.
    double midX() const { return bounds->midX(); }
};

// Scans the whole rendered layer. With within, a pixel counts only if its centre, (x + 0.5) /
// scale in points, lies inside that rectangle.
Ink inkOf(ui::View& view, std::optional<Rect> within = std::nullopt) {
    const graphics::Image image = ui::LayerRenderer::image(*view.layer(), scale);
    Ink ink;
    double darkness = 0;
    // The extremes start inverted (left and top at the far edge, right and bottom at -1), so right
    // stays -1 when nothing is found.
    int left = image.pixelWidth(), top = image.pixelHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        for (int x = 0; x < image.pixelWidth(); ++x) {
            if (within && !within->contains({(x + 0.5) / scale, (y + 0.5) / scale}))
                continue;
            const auto c = image.pixelColor(x, y)->components();
            // Composites the pixel over white: seen = 1 - alpha × (1 - channel). A red channel of
            // 0 at alpha 0.5 is seen as 0.5, so partly covered edge pixels count as lighter ink.
            const Color seen(1 - c.alpha * (1 - c.red), 1 - c.alpha * (1 - c.green),
                             1 - c.alpha * (1 - c.blue));
            const auto s = seen.components();
            // Darkness comes from the lowest channel, so pure red (1, 0, 0) counts as fully dark,
            // not only black.
            const double dark = 1 - std::min({s.red, s.green, s.blue});
            // Drops the background and faint antialiased fringes.
            if (dark < 0.1)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            if (dark > darkness)
                darkness = dark, ink.darkest = seen;
        }
    }
    if (right >= 0)
        ink.bounds = Rect{left / scale, top / scale, (right - left + 1) / scale, (bottom - top + 1) / scale};
    return ink;
}

// The default 17 points matches the size the attributed-text test uses when it measures its plain
// run.
std::shared_ptr<Label> makeLabel(const std::string& text, Rect frame, double fontSize = 17) {
    auto label = Label::create(frame);
    label->setText(text);
    label->setFont(Font::systemFont(fontSize));
    return label;
}

} // namespace

TEST(TextPainting, LabelHasInkWhereItsTextIsAndNoneElsewhere) {
    auto label = makeLabel("Water", {0, 0, 200, 40});
    label->setTextColor(Color(0.8, 0.1, 0.1));
    label->setTextAlignment(ui::TextAlignment::left);
    // The size of the text alone, used as the box its ink must stay in.
    const graphics::Size text = label->sizeThatFits({});

    const Ink ink = inkOf(*label);
    ASSERT_TRUE(ink.bounds);
    // Inside the text's own box, which is vertically centred at the left edge.
    EXPECT_GE(ink.bounds->minX(), 0);
    // One point of slack for antialiasing at the glyph edges.
    EXPECT_LE(ink.bounds->maxX(), text.width + 1);
    // In a 40-point-high label the text box is centred vertically, spanning (40 - height) / 2 to
    // (40 + height) / 2.
    EXPECT_GE(ink.bounds->minY(), (40 - text.height) / 2 - 1);
    EXPECT_LE(ink.bounds->maxY(), (40 + text.height) / 2 + 1);
    // Ink need not fill the whole measured width, so 70% of it is enough to show the word is drawn
    // in full.
    EXPECT_GT(ink.bounds->width(), text.width * 0.7);
    // In the text colour.
    const auto c = ink.darkest.components();
    EXPECT_NEAR(c.red, 0.8, 0.05);
    EXPECT_NEAR(c.green, 0.1, 0.05);
    // Nothing right of the text.
    EXPECT_FALSE(inkOf(*label, Rect{text.width + 2, 0, 200 - text.width - 2, 40}).bounds);
}

TEST(TextPainting, LabelWithoutTextDrawsNothing) {
    // Both an unset and an empty text must leave the layer blank.
    for (std::optional<std::string> text : {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto label = Label::create({0, 0, 100, 30});
        label->setText(text);
        EXPECT_FALSE(inkOf(*label).bounds);
    }
}

TEST(TextPainting, LabelAlignmentPlacesTheTextInTheWidth) {
    struct Case {
        ui::TextAlignment alignment;
        double expectedMidX; // of the ink, in a 300-point label
    };
    auto label = makeLabel("Fern", {0, 0, 300, 30});
    const double width = label->sizeThatFits({}).width;
    // Left and natural both put the middle of the ink half the text width from the left edge,
    // right puts it that far in from 300, and centre puts it at 150.
    for (const Case& c :
         {Case{ui::TextAlignment::left, width / 2}, Case{ui::TextAlignment::center, 150},
          Case{ui::TextAlignment::right, 300 - width / 2}, Case{ui::TextAlignment::natural, width / 2}}) {
        label->setTextAlignment(c.alignment);
        const Ink ink = inkOf(*label);
        ASSERT_TRUE(ink.bounds);
        // The cast names the failing alignment in the message.
        EXPECT_NEAR(ink.midX(), c.expectedMidX, 3) << static_cast<int>(c.alignment);
    }
}

TEST(TextPainting, LabelLinesFollowTheNumberOfLines) {
    auto label = makeLabel("Water the monstera today and mist the fern tomorrow", {0, 0, 120, 200});
    const double line = Font::systemFont(17).lineHeight();

    label->setNumberOfLines(0); // the default truncating mode still wraps
    const Ink all = inkOf(*label);
    ASSERT_TRUE(all.bounds);
    // Wrapped to 120 points, the sentence must run to more than three lines of ink.
    EXPECT_GT(all.bounds->height(), 3 * line);
    // Half a point beyond the width allows for an edge pixel.
    EXPECT_LE(all.bounds->maxX(), 121);

    label->setNumberOfLines(2);
    const Ink two = inkOf(*label);
    ASSERT_TRUE(two.bounds);
    EXPECT_GT(two.bounds->height(), line);
    // Two lines are taller than one but well under 2.3 line heights, so a third line would fail.
    EXPECT_LT(two.bounds->height(), 2.3 * line);

    label->setNumberOfLines(1);
    const Ink one = inkOf(*label);
    ASSERT_TRUE(one.bounds);
    EXPECT_LT(one.bounds->height(), 1.2 * line);
    // Vertically centred in the 200-point height.
    EXPECT_NEAR(one.bounds->midY(), 100, line / 2);
}

TEST(TextPainting, ShrinkingToFitKeepsTheWholeTextInTheWidth) {
    auto label = makeLabel("Remember to water every plant", {0, 0, 120, 40});
    // With clipping, the first render keeps the full 17-point size, cut at the right edge, and
    // serves as the height to compare against.
    label->setLineBreakMode(ui::LineBreakMode::byClipping);
    const Ink full = inkOf(*label);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.2);
    label->setBaselineAdjustment(ui::BaselineAdjustment::alignCenters);
    const Ink shrunk = inkOf(*label);
    ASSERT_TRUE(full.bounds && shrunk.bounds);
    EXPECT_LT(label->effectiveFontSize(), 17);
    // Shorter ink, under 80% of the full height, shows the font really shrank.
    EXPECT_LT(shrunk.bounds->height(), full.bounds->height() * 0.8);
    EXPECT_LE(shrunk.bounds->maxX(), 120.5);
    // With alignCenters the smaller text is centred on the 40-point height, so its middle is near
    // 20.
    EXPECT_NEAR(shrunk.bounds->midY(), 20, 3);

    // Aligned baselines: the shrunk text stands on the full-size baseline.
    label->setBaselineAdjustment(ui::BaselineAdjustment::alignBaselines);
    const Ink onBaseline = inkOf(*label);
    ASSERT_TRUE(onBaseline.bounds);
    // Standing on the full-size baseline puts the smaller text lower than centring does, so its
    // middle lies more than half a point further down.
    EXPECT_GT(onBaseline.bounds->midY(), shrunk.bounds->midY() + 0.5);
}

TEST(TextPainting, AttributedRunsKeepTheirColoursAndFonts) {
    graphics::AttributedString text("Red ", {.foregroundColor = Color(1, 0, 0)});
    text.append(graphics::AttributedString(
        "Blue", {.font = Font::boldSystemFont(30), .foregroundColor = Color(0, 0, 1)}));
    auto label = Label::create({0, 0, 300, 50});
    label->setAttributedText(text);
    label->setTextAlignment(ui::TextAlignment::left);

    // Measured in the 17-point system font because the first run sets only a colour.
    const double redWidth = graphics::AttributedString("Red ", {.font = Font::systemFont(17)}).size().width;
    // Stops 4 points short of the run's end, so no blue ink falls inside.
    const auto red = inkOf(*label, Rect{0, 0, redWidth - 4, 50}).darkest.components();
    // Starts 2 points past the red run and ends 2 points before the label's right edge.
    const Ink blue = inkOf(*label, Rect{redWidth + 2, 0, 298 - redWidth, 50});
    EXPECT_GT(red.red, 0.9);
    EXPECT_LT(red.blue, 0.1);
    ASSERT_TRUE(blue.bounds);
    EXPECT_GT(blue.darkest.components().blue, 0.9);
    // The 30-point run is taller than the label's 17-point font would be.
    EXPECT_GT(blue.bounds->height(), 19);
}

TEST(TextPainting, TextFieldShowsThePlaceholderOnlyWithoutText) {
    auto field = ui::TextField::create({0, 0, 240, 34});
    field->setPlaceholder("Name of the plant");
    const Ink placeholder = inkOf(*field);
    ASSERT_TRUE(placeholder.bounds);
    const auto grey = placeholder.darkest.components();
    EXPECT_GT(grey.red, 0.5); // the light placeholder colour

    field->setText("Fern");
    const Ink text = inkOf(*field);
    ASSERT_TRUE(text.bounds);
    EXPECT_LT(text.darkest.components().red, 0.2); // the label colour
    // "Fern" gives less than half the placeholder's ink width.
    EXPECT_LT(text.bounds->width(), placeholder.bounds->width() * 0.5);

    field->setText("");
    // Clearing the text brings the placeholder back with exactly the same ink box.
    EXPECT_EQ(inkOf(*field).bounds, placeholder.bounds);
}

TEST(TextPainting, TextFieldTextSitsInsideItsBorderAndOverlays) {
    auto field = ui::TextField::create({0, 0, 240, 34});
    field->setBorderStyle(ui::TextBorderStyle::roundedRect);
    field->setText("Monstera");
    auto left = ui::View::create({0, 0, 30, 30});
    field->setLeftView(left);
    field->setLeftViewMode(ui::TextFieldViewMode::always);
    field->layoutIfNeeded();
    // The text rectangle begins where the 30-point left view ends.
    EXPECT_EQ(field->textRect().minX(), 30);
    // Text ink lies right of the overlay (the border's ink lies all around).
    const Ink text = inkOf(*field, Rect{2, 2, 236, 30});
    ASSERT_TRUE(text.bounds);
    EXPECT_GE(text.bounds->minX(), 30);
}

TEST(TextPainting, ButtonTitleAndTextViewTextAreDrawn) {
    auto button = ui::Button::create(ui::ButtonType::system, {0, 0, 120, 44});
    button->setTitle("Save", ui::ControlState::normal);
    const Ink title = inkOf(*button);
    ASSERT_TRUE(title.bounds);
    // The middle of the 120-point-wide button.
    EXPECT_NEAR(title.midX(), 60, 3);
    EXPECT_GT(title.darkest.components().blue, 0.8); // the system blue tint

    auto textView = ui::TextView::create({0, 0, 200, 120});
    textView->setText("Water the fern on Monday and Thursday, mist it daily.");
    const Ink body = inkOf(*textView);
    ASSERT_TRUE(body.bounds);
    // Inside the text container inset and line fragment padding; wrapped.
    EXPECT_GE(body.bounds->minY(), ui::TextView::defaultTextContainerInset.top);
    // Half a point of slack on the line fragment padding on each side.
    EXPECT_GE(body.bounds->minX(), ui::TextContainer::defaultLineFragmentPadding - 0.5);
    EXPECT_LE(body.bounds->maxX(), 200 - ui::TextContainer::defaultLineFragmentPadding + 0.5);
    // More than 1.5 lines of 12-point ink means the sentence wrapped onto a second line within 200
    // points.
    EXPECT_GT(body.bounds->height(), 1.5 * Font::systemFont(12).lineHeight()); // two lines
}
