/*
 * Tests the layout pass, which turns a view tree and an offered size into a tree of elements with
 * frames. Children are found in the result by their accessibility identifiers. The cases cover how
 * stacks share space among rigid, flexible and spacer children, and how padding, frames and
 * overlays place their content. They also cover geometry readers that build from the size they
 * get, text wrapping, environment values passed down to texts, the safe area, and image sizes
 * taken from the asset catalog.
 */
#include "platform/graphics/ImageContext.h"
#include "platform/widgethost/layout/Layout.h"
#include "platform/widgethost/render/AssetCatalog.h"
#include "platform/widgethost/view/Views.h"
#include "tests/support/testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

using namespace widgethost;
using graphics::Color;
using graphics::Rect;

namespace {

// A red rectangle with a fixed frame: a rigid child of exactly `width` × `height`, found by `id`.
View box(double width, double height, std::string id) {
    return Rectangle().fill(Color::red()).frame(width, height).accessibilityIdentifier(std::move(id));
}

// A missing id fails the check and prints the element outline. It returns an empty rect so the
// test goes on to its other checks.
Rect frameOf(const Element& root, std::string_view id) {
    const Element* element = root.find(id);
    EXPECT_NE(element, nullptr) << "no element " << id << " in\n" << root.outline();
    return element ? element->frame : Rect{};
}

} // namespace

TEST(StackLayout, RigidChildrenFirstThenFlexibleThenSpacersTakeWhatIsLeft) {
    // 200 wide: spacing 10 x 3, rigid box 40, the text-free flexible colour is
    // offered what the rigid ones leave, the spacer only its minimum.
    View row = HStack(VerticalAlignment::center, 10,
                      {box(40, 20, "rigid"),
                       ColorView(Color::blue()).frame(std::nullopt, 10).accessibilityIdentifier("flexible"),
                       Spacer(5).accessibilityIdentifier("spacer"), box(30, 30, "last")});
    Element root = layout(row, {200, 50});
    // Heights: the row is as tall as its tallest child (30) and is centred in 50, so it spans y 10
    // to 40. Each child is centred in it: rigid at 15, flexible at 20, spacer at 25.
    EXPECT_EQ(frameOf(root, "rigid"), (Rect{0, 15, 40, 20}));
    // The width left over is 200 - 30 - 40 - 30 - 5 = 95. The flexible child starts after the
    // rigid box and one spacing, at 40 + 10 = 50.
    EXPECT_EQ(frameOf(root, "flexible"), (Rect{50, 20, 95, 10}));
    EXPECT_EQ(frameOf(root, "spacer"), (Rect{155, 25, 5, 0}));
    // 145 + 10 = 155 for the spacer, plus its 5 and one spacing gives 170 for the last box.
    EXPECT_EQ(frameOf(root, "last"), (Rect{170, 10, 30, 30}));
    EXPECT_EQ(root.frame, (Rect{0, 0, 200, 50}).insetBy(0, 10));
}

TEST(StackLayout, SpacersShareTheRestAndDefaultsApply) {
    // Default spacing 8 between three children; two default spacers (minimum 8) share 100 - 16 - 20.
    View column = VStack(HorizontalAlignment::leading, std::nullopt,
                         {Spacer().accessibilityIdentifier("top"), box(10, 20, "middle"),
                          Spacer().accessibilityIdentifier("bottom")});
    Element root = layout(column, {60, 100});
    // 100 - 16 - 20 leaves 64, and the two spacers take 32 each. The middle box is at 32 + 8 = 40,
    // and the bottom spacer at 60 + 8 = 68.
    EXPECT_EQ(frameOf(root, "top"), (Rect{25, 0, 0, 32}));
    EXPECT_EQ(frameOf(root, "middle"), (Rect{25, 40, 10, 20}));
    EXPECT_EQ(frameOf(root, "bottom"), (Rect{25, 68, 0, 32}));
    // The stack hugs its widest child and is centred in the container.
    EXPECT_EQ(root.frame, (Rect{25, 0, 10, 100}));
}

TEST(StackLayout, EqualFlexibleChildrenShareEquallyAndNegativeSpacingOverlaps) {
    View row = HStack(VerticalAlignment::top, -2,
                      {ColorView(Color::red()).accessibilityIdentifier("a"),
                       ColorView(Color::red()).accessibilityIdentifier("b"), EmptyView(), box(10, 5, "c")});
    Element root = layout(row, {100, 40});
    // The EmptyView takes no room and no spacing, so three children give two gaps of -2. The
    // flexible pair shares 100 - 10 + 4 = 94, which is 47 each. With top alignment they start at y
    // 0 and fill the full 40 height.
    EXPECT_EQ(frameOf(root, "a"), (Rect{0, 0, 47, 40}));
    // b starts at 47 - 2 = 45, overlapping a by 2.
    EXPECT_EQ(frameOf(root, "b"), (Rect{45, 0, 47, 40}));
    EXPECT_EQ(frameOf(root, "c"), (Rect{90, 0, 10, 5}));
    // The EmptyView leaves no element in the result.
    EXPECT_TRUE(root.findAllOfKind("empty").empty());
}

TEST(FrameAndPadding, PaddingShrinksTheOfferAndFramesAlignTheirChild) {
    View padded = ColorView(Color::red())
                      .accessibilityIdentifier("fill")
                      .padding(graphics::EdgeInsets{.top = 8, .left = 12, .bottom = 8, .right = 8});
    Element root = layout(padded, {160, 72});
    EXPECT_EQ(root.kind, "padding");
    // The insets take 12 + 8 off the width and 8 + 8 off the height, so 160 × 72 becomes 140 × 56
    // at 12,8.
    EXPECT_EQ(frameOf(root, "fill"), (Rect{12, 8, 140, 56}));

    View framed =
        box(10, 10, "small").frame(40, 30, Alignment::topLeading()).accessibilityIdentifier("frame");
    Element other = layout(framed, {100, 100});
    // The 40 × 30 frame is centred in 100 × 100 at (100 - 40) / 2 = 30 and (100 - 30) / 2 = 35.
    // The small box sits at the frame's top-leading corner, at the same point.
    EXPECT_EQ(frameOf(other, "frame"), (Rect{30, 35, 40, 30}));
    EXPECT_EQ(frameOf(other, "small"), (Rect{30, 35, 10, 10}));
}

TEST(OverlayLayout, IsAsLargeAsItsLargestChildAndCentresTheOthers) {
    View overlay = ZStack(Alignment::center(), {box(17, 17, "ring"), box(5, 9, "digit")});
    Element root = layout(overlay, {100, 100});
    // The largest child is 17 × 17, so the overlay is that size, centred at (100 - 17) / 2 = 41.5.
    EXPECT_EQ(root.frame, (Rect{41.5, 41.5, 17, 17}));
    // The digit is centred in the 17 × 17 overlay: 41.5 + (17 - 5) / 2 = 47.5 and 41.5 + (17 - 9)
    // / 2 = 45.5.
    EXPECT_EQ(frameOf(root, "digit"), (Rect{47.5, 45.5, 5, 9}));
}

TEST(GeometryReaderLayout, BuildsItsContentFromTheSizeItGot) {
    graphics::Size seen;
    View bar = GeometryReader([&](const GeometryProxy& proxy) {
                   seen = proxy.size;
                   return box(proxy.size.width * 0.25, 8, "done");
               }).frame(std::nullopt, 18);
    Element root = layout(VStack(HorizontalAlignment::leading, 0, {bar}), {120, 72});
    // The reader gets the full width and the height of its frame, 120 × 18.
    EXPECT_EQ(seen, (graphics::Size{120, 18}));
    // The content is a quarter of 120, so 30 wide. It sits at the reader's top-leading corner, and
    // the 18-high bar is centred in 72 at (72 - 18) / 2 = 27.
    EXPECT_EQ(frameOf(root, "done"), (Rect{0, 27, 30, 8}));
}

TEST(TextLayout, StaysOnOneLineWhenItFitsAndWrapsWhenOfferedLess) {
    View text = Text("Water the fern today").font(Font::system(12)).accessibilityIdentifier("text");
    Element wide = layout(text, {400, 100});
    const Rect line = frameOf(wide, "text");
    EXPECT_GT(line.width(), 60);
    EXPECT_NEAR(line.height(), Font::system(12).resolved().lineHeight(), 1.5);
    EXPECT_EQ(wide.find("text")->text, "Water the fern today");
    // The text's colour defaults to white when nothing in the tree sets one.
    EXPECT_EQ(wide.find("text")->color, Color::white());

    // Offered half the width of its single line, the text must wrap. It then comes back no wider
    // than the offer and more than one and a half lines tall.
    Element narrow = layout(text, {line.width() / 2, 100});
    const Rect wrapped = frameOf(narrow, "text");
    EXPECT_LE(wrapped.width(), line.width() / 2);
    EXPECT_GT(wrapped.height(), line.height() * 1.5);

    // Offered less than two lines, it keeps one line.
    Element short_ = layout(text, {line.width() / 2, line.height() * 1.2});
    EXPECT_NEAR(frameOf(short_, "text").height(), line.height(), 0.01);
}

TEST(Environment, ForegroundColourAndFontReachTheTextsInside) {
    View tinted = HStack(VerticalAlignment::center, 0,
                         {Text("a").accessibilityIdentifier("inner"),
                          Text("b").foregroundColor(Color::red()).accessibilityIdentifier("own")})
                      .foregroundColor(Color::green())
                      .font(Font::system(30, Font::Weight::bold));
    Element root = layout(tinted, {200, 100});
    // Text "a" has no colour of its own and takes the green set on the stack. Text "b" keeps its
    // own red.
    EXPECT_EQ(root.find("inner")->color, Color::green());
    EXPECT_EQ(root.find("own")->color, Color::red());
    EXPECT_EQ(root.find("inner")->environment.font, Font::system(30, Font::Weight::bold));
    // Above 30 because a 30-point bold line is taller than its point size.
    EXPECT_GT(root.find("inner")->frame.height(), 30);
}

TEST(SafeArea, ViewsThatIgnoreItGrowOverItWhereTheyReachIt) {
    View background = ZStack(Alignment::center(),
                             {ColorView(Color::red()).ignoresSafeArea().accessibilityIdentifier("ignoring"),
                              ColorView(Color::blue()).accessibilityIdentifier("respecting")});
    Element root =
        layout(background, {100, 60}, {.safeArea = {.top = 10, .left = 5, .bottom = 4, .right = 5}});
    EXPECT_EQ(frameOf(root, "ignoring"), (Rect{0, 0, 100, 60}));
    // The view that respects the safe area is inset by it: 100 - 5 - 5 = 90 wide and 60 - 10 - 4 =
    // 46 tall, at 5,10. The view that ignores it fills the whole 100 × 60.
    EXPECT_EQ(frameOf(root, "respecting"), (Rect{5, 10, 90, 46}));
}

TEST(Images, KeepTheirOwnSizeUnlessResizableAndMissingOnesTakeNoRoom) {
    testing_support::TemporaryDirectory bundleDirectory;
    auto canvas = graphics::ImageContext::create({9, 12}, 3);
    ASSERT_TRUE(canvas);
    canvas->context().fill(graphics::Path::ellipse({0.5, 2, 8, 8}), Color::white());
    ASSERT_TRUE(canvas->makeImage().writePNG(bundleDirectory.path() / "dot@3x.png"));
    auto assets = AssetCatalog::create(foundation::Bundle::open(bundleDirectory.path()));
    View row = HStack(VerticalAlignment::center, 0,
                      {Image("dot").accessibilityIdentifier("own"),
                       Image("dot").resizable().frame(4.5, 6).accessibilityIdentifier("stretched"),
                       Image("missing").accessibilityIdentifier("missing")});
    Element root = layout(row, {100, 50}, {.assets = assets});
    EXPECT_EQ(frameOf(root, "own").size, (graphics::Size{9, 12}));
    EXPECT_EQ(frameOf(root, "stretched").size, (graphics::Size{4.5, 6}));
    // An image name the catalog lacks lays out at zero size.
    EXPECT_EQ(frameOf(root, "missing").size, (graphics::Size{0, 0}));
    EXPECT_EQ(root.find("own")->imageName, "dot");
}
