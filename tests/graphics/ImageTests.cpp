/*
 * Tests Image and the contexts that draw images: orientation, PNG reading and writing, tinting,
 * ImageContext and BitmapContext snapshots, linear gradients and SVG rendering. Pictures are drawn
 * in points with ImageRenderer. They are checked pixel by pixel through pixelColor, whose
 * straight-alpha colours expectColor compares within one and a half 8-bit steps. PNG files go into
 * a TemporaryDirectory or the working directory.
 */
#include "platform/graphics/BitmapContext.h"
#include "platform/graphics/ImageContext.h"
#include "platform/graphics/ImageRenderer.h"
#include "tests/support/testing/TemporaryDirectory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

using namespace graphics;

namespace {

// Straight-alpha colours of 8-bit pixels compare within one step.
void expectColor(const std::optional<Color>& actual, const Color& expected, const char* where = "") {
    // ASSERT_TRUE returns only from this helper, so a caller's loop goes on to the next pixel.
    ASSERT_TRUE(actual) << where;
    auto a = actual->components();
    auto e = expected.components();
    EXPECT_NEAR(a.red, e.red, 1.5 / 255) << where;
    EXPECT_NEAR(a.green, e.green, 1.5 / 255) << where;
    EXPECT_NEAR(a.blue, e.blue, 1.5 / 255) << where;
    EXPECT_NEAR(a.alpha, e.alpha, 1.5 / 255) << where;
}

// A 2 x 3 bitmap: red and green in the top row, blue below.
Image markedBitmap() {
    // Blue fills the whole 2 x 3 area first, so the two later fills leave exactly four blue pixels
    // below the top row.
    return ImageRenderer({2, 3}).image([](GraphicsContext& context) {
        context.fill(Rect{0, 0, 2, 3}, Color::blue());
        context.fill(Rect{0, 0, 1, 1}, Color::red());
        context.fill(Rect{1, 0, 1, 1}, Color::green());
    });
}

} // namespace

// Quarter turns swap the width and height of the drawn size. Every drawn pixel is checked: red and
// green where the stored top row lands, blue everywhere else.
TEST(ImageOrientation, DrawnUprightForEveryOrientation) {
    struct Case {
        ImageOrientation orientation;
        Size size;
        Point red, green; // where the stored top row lands
    } cases[] = {
        {ImageOrientation::up, {2, 3}, {0, 0}, {1, 0}},
        {ImageOrientation::down, {2, 3}, {1, 2}, {0, 2}},
        // Turned a quarter anticlockwise: the top row becomes the left column, read upwards.
        {ImageOrientation::left, {3, 2}, {0, 1}, {0, 0}},
        // Turned a quarter clockwise: the top row becomes the right column, read downwards.
        {ImageOrientation::right, {3, 2}, {2, 0}, {2, 1}},
        {ImageOrientation::upMirrored, {2, 3}, {1, 0}, {0, 0}},
        {ImageOrientation::downMirrored, {2, 3}, {0, 2}, {1, 2}},
        {ImageOrientation::leftMirrored, {3, 2}, {0, 0}, {0, 1}},
        {ImageOrientation::rightMirrored, {3, 2}, {2, 1}, {2, 0}},
    };
    Image stored = markedBitmap();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        Image image = stored.withOrientation(c.orientation);
        EXPECT_EQ(image.size(), c.size);
        // The renderer has exactly the oriented size and the image is drawn at its origin, so a
        // wrong mapping shows as a wrongly coloured pixel.
        Image drawn =
            ImageRenderer(c.size).image([&](GraphicsContext& context) { image.draw(context, Point{}); });
        for (int y = 0; y < c.size.height; ++y) {
            for (int x = 0; x < c.size.width; ++x) {
                Color expected = Point{double(x), double(y)} == c.red     ? Color::red()
                                 : Point{double(x), double(y)} == c.green ? Color::green()
                                                                          : Color::blue();
                expectColor(drawn.pixelColor(x, y), expected);
            }
        }
        // The upright copy holds the same pixels as the drawing.
        Image upright = image.upright();
        EXPECT_EQ(upright.orientation(), ImageOrientation::up);
        expectColor(upright.pixelColor(int(c.red.x), int(c.red.y)), Color::red());
        expectColor(upright.pixelColor(int(c.green.x), int(c.green.y)), Color::green());
    }
}

TEST(ImageOrientation, ScaledImageDrawsAtItsPointSize) {
    // 30 x 40 pixels at scale 2, turned: 20 x 15 points.
    Image stored = ImageRenderer({15, 20}, {.scale = 2}).image([](GraphicsContext& context) {
        context.fill(Rect{0, 0, 15, 20}, Color::white());
        context.fill(Rect{0, 0, 15, 2}, Color::red());
    });
    EXPECT_EQ(stored.pixelWidth(), 30);
    EXPECT_EQ(stored.pixelHeight(), 40);
    Image turned = stored.withOrientation(ImageOrientation::right);
    EXPECT_EQ(turned.size(), (Size{20, 15}));
    Image drawn = ImageRenderer({20, 15}, {.scale = 2}).image([&](GraphicsContext& context) {
        turned.draw(context, Rect{0, 0, 20, 15});
    });
    // The red top band now runs down the right edge.
    expectColor(drawn.pixelColor(39, 15), Color::red());
    expectColor(drawn.pixelColor(0, 15), Color::white());
}

TEST(ImagePNG, RoundTripKeepsPixelsScaleAndTransparency) {
    Image original = ImageRenderer({3, 2}, {.scale = 2}).image([](GraphicsContext& context) {
        context.fill(Rect{0, 0, 1, 1}, Color{1, 0.5, 0, 1});
        context.fill(Rect{1, 0, 1, 1}, Color{0, 0.2, 1, 0.5});
        context.fill(Rect{2, 1, 1, 1}, Color::systemGreen());
    });
    auto file = std::filesystem::current_path() / "round-trip.png";
    ASSERT_TRUE(original.writePNG(file));
    // Reading at scale 2 must restore the 3 x 2 point size from 6 x 4 pixels. Pixel (2, 0) lies in
    // the second point of the top row and keeps its half alpha, while (5, 0) belongs to the
    // unpainted third point.
    auto read = Image::readPNG(file, 2);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->size(), original.size());
    ASSERT_EQ(read->pixelWidth(), 6);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            expectColor(read->pixelColor(x, y), *original.pixelColor(x, y));
    expectColor(read->pixelColor(2, 0), Color{0, 0.2, 1, 0.5});
    expectColor(read->pixelColor(5, 0), Color::clear());

    auto bytes = original.pngData();
    ASSERT_TRUE(bytes);
    auto decoded = Image::fromPNGData(*bytes, 2);
    ASSERT_TRUE(decoded);
    expectColor(decoded->pixelColor(4, 2), Color::systemGreen());
}

namespace {

// Every straight colour a translucent pixel can hold (each alpha with each
// premultiplied component up to it), laid out once per pixel or in runs of
// `run` equal pixels, as flat interface art has them.
PixelBuffer everyTranslucentPixel(int run) {
    // 256 * run columns by 256 rows. Row y has alpha y, and column x has the component min(x /
    // run, alpha), so it never exceeds alpha.
    auto pixels = *PixelBuffer::create(256 * run, 256);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int x = 0; x < 256 * run; ++x) {
            const std::uint32_t c = std::uint32_t(std::min(x / run, alpha));
            const std::uint32_t a = std::uint32_t(alpha);
            // The top byte holds alpha, which the opaque loop sets with 0xff000000, and the lower
            // three hold components. (c * 7) % (a + 1) and a - c both stay between 0 and alpha.
            // For a = 3 and c = 2 they give 14 % 4 = 2 and 1.
            pixels.setPixel(x, alpha, a << 24 | c << 16 | (c * 7) % (a + 1) << 8 | (a - c));
        }
    }
    return pixels;
}

// 64-bit FNV-1a: starting from the offset basis, each byte is xored in and the hash is multiplied
// by the FNV prime.
std::uint64_t fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

} // namespace

// Whatever settings write a picture, it reads back as the pixels PNG files of
// this library always read back as: opaque pixels exactly, translucent ones
// as the straight colours 8 bits hold (the hashes were taken of the pixels
// read back from files of the earlier writer).
TEST(ImagePNG, ThePixelsReadBackAreTheSameWhateverTheContent) {
    // The hashes cover the bitmap bytes read back, so any change in how translucent pixels are
    // encoded or decoded shows as a different hash.
    const struct {
        int run;
        std::uint64_t readBack;
    } translucent[] = {{1, 0x16a34363d1a51b0e}, {4, 0x622685554cccef6d}};
    for (const auto& c : translucent) {
        auto bytes = Image::fromPixels(everyTranslucentPixel(c.run))->pngData();
        ASSERT_TRUE(bytes);
        auto read = Image::fromPNGData(*bytes);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(fnv1a(read->bitmap()->bytes()), c.readBack) << "runs of " << c.run;
    }

    // Setting the alpha byte to 0xff makes each pixel opaque while keeping its lower bytes. Opaque
    // pixels must come back byte for byte.
    for (int run : {1, 4}) {
        PixelBuffer opaque = everyTranslucentPixel(run);
        for (int y = 0; y < opaque.height(); ++y)
            for (int x = 0; x < opaque.width(); ++x)
                opaque.setPixel(x, y, opaque.pixel(x, y) | 0xff000000);
        auto bytes = Image::fromPixels(opaque)->pngData();
        ASSERT_TRUE(bytes);
        auto read = Image::fromPNGData(*bytes);
        ASSERT_TRUE(read) << read.error();
        EXPECT_TRUE(std::ranges::equal(read->bitmap()->bytes(), opaque.bytes())) << "runs of " << run;
    }
}

// Turned right, the 2 x 3 picture is 3 x 2 when upright, and the red pixel stored at (0, 0) is
// found at (2, 0), as in the orientation table.
TEST(ImagePNG, WritesTheUprightPicture) {
    auto bytes = markedBitmap().withOrientation(ImageOrientation::right).pngData();
    ASSERT_TRUE(bytes);
    auto decoded = Image::fromPNGData(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->orientation(), ImageOrientation::up);
    EXPECT_EQ(decoded->size(), (Size{3, 2}));
    expectColor(decoded->pixelColor(2, 0), Color::red());
}

// The file is written beside its name and renamed over it: a link at the
// name is replaced, never followed to its target, and a reader that holds the
// old file open keeps the old bytes instead of half a picture.
TEST(ImagePNG, WritingReplacesTheFileAndNeverWhatALinkPointsTo) {
    namespace fs = std::filesystem;
    testing_support::TemporaryDirectory directory;
    const auto contents = [](const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    const fs::path target = directory.path() / "target.txt";
    testing_support::writeTextFile(target, "not to be overwritten");
    const fs::path link = directory.path() / "link.png";
    // The name starts as a symbolic link to a text file, which the write must replace instead of
    // writing through it.
    fs::create_symlink(target, link);

    ASSERT_TRUE(markedBitmap().writePNG(link));
    EXPECT_EQ(contents(target), "not to be overwritten");
    // symlink_status looks at the link itself, so a regular file here means the link was replaced.
    EXPECT_EQ(fs::symlink_status(link).type(), fs::file_type::regular);
    EXPECT_TRUE(Image::readPNG(link));

    const fs::path watched = directory.path() / "watched.png";
    testing_support::writeTextFile(watched, "old picture");
    // The stream is opened before the write, so it still refers to the old file after the name is
    // replaced.
    std::ifstream reader(watched, std::ios::binary);
    ASSERT_TRUE(markedBitmap().writePNG(watched));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()),
              "old picture");
    EXPECT_TRUE(Image::readPNG(watched));

    // New files are readable by all unless the caller asks otherwise; the
    // temporary files are gone.
    const fs::path shared = directory.path() / "shared.png";
    const fs::path own = directory.path() / "own.png";
    ASSERT_TRUE(markedBitmap().writePNG(shared));
    ASSERT_TRUE(markedBitmap().writePNG(own, fs::perms::owner_read | fs::perms::owner_write));
    // 0644 gives the owner read and write and everyone else read. Passing owner_read | owner_write
    // gives 0600.
    EXPECT_EQ(fs::status(shared).permissions(), fs::perms(0644));
    EXPECT_EQ(fs::status(own).permissions(), fs::perms(0600));
    // Listing the directory shows that no temporary file is left beside any of the names written.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory.path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names,
              (std::set<std::string>{"target.txt", "link.png", "watched.png", "shared.png", "own.png"}));
}

// Each bad input gives an error result. The inputs are a missing file, bytes that begin like a PNG
// signature and stop, no bytes at all, a real PNG cut in half, and a path in a directory that does
// not exist.
TEST(ImagePNG, UnreadableInputIsAnError) {
    EXPECT_FALSE(Image::readPNG("no-such-file.png"));
    const std::uint8_t garbage[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(Image::fromPNGData(garbage));
    EXPECT_FALSE(Image::fromPNGData({}));
    auto bytes = markedBitmap().pngData().value();
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(Image::fromPNGData(bytes));
    EXPECT_FALSE(markedBitmap().writePNG("no-such-directory/out.png"));
}

TEST(ImagePNG, AChunkLongerThanTheDataIsRefusedBeforeItIsAllocated) {
    // A real picture whose last chunk before the end claims 2 GB: the decoder
    // used to reserve the 2 GB (and take seconds) before finding the data short.
    auto bytes = markedBitmap().pngData().value();
    // By the PNG format the last 12 bytes are the IEND chunk: length, type and checksum, with no
    // data. Inserting there puts the forged chunk just before the end.
    const std::size_t iend = bytes.size() - 12;
    // Four length bytes, the type tEXt and three data bytes, with no checksum after them, so the
    // data ends long before the length says.
    const std::uint8_t text[] = {0x7F, 0xFF, 0xFF, 0xF0, 't', 'E', 'X', 't', 'k', 0, 'v'};
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(iend), std::begin(text), std::end(text));
    const auto decoded = Image::fromPNGData(bytes);
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error().find("ends inside a chunk"), std::string::npos) << decoded.error();

    testing_support::TemporaryDirectory directory;
    const auto file = directory.path() / "cut.png";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_FALSE(Image::readPNG(file));
}

// A template uses only its alpha. The black pixel takes the tint fully, and the half-transparent
// pixel takes the tint at alpha 0.5 whatever its own colour. The tinted result is fixed as
// alwaysOriginal.
TEST(ImageTint, TemplateTakesTheTintColourWithItsOwnAlpha) {
    Image shape = ImageRenderer({3, 1}).image([](GraphicsContext& context) {
        context.fill(Rect{0, 0, 1, 1}, Color::black());
        context.fill(Rect{1, 0, 1, 1}, Color{0.2, 0.9, 0.1, 0.5});
    });
    Image templateImage = shape.withRenderingMode(RenderingMode::alwaysTemplate);
    EXPECT_EQ(templateImage.renderingMode(), RenderingMode::alwaysTemplate);
    EXPECT_EQ(shape.renderingMode(), RenderingMode::automatic);

    Color tint = Color::lightGray();
    Image tinted = templateImage.withTintColor(tint);
    EXPECT_EQ(tinted.renderingMode(), RenderingMode::alwaysOriginal);
    EXPECT_EQ(tinted.size(), shape.size());
    expectColor(tinted.pixelColor(0, 0), tint);
    expectColor(tinted.pixelColor(1, 0), tint.withAlphaComponent(0.5));
    expectColor(tinted.pixelColor(2, 0), Color::clear());
    // A translucent tint multiplies with the image's alpha.
    expectColor(templateImage.withTintColor(tint.withAlphaComponent(0.5)).pixelColor(1, 0),
                tint.withAlphaComponent(0.25));
}

// Pixel sizes are the point size times the scale, rounded up, so 10.2 points at scale 1 give 11
// pixels. A zero or negative size, a zero scale and a size of 1e9 x 1 give no context.
TEST(ImageContext, SizesScalesAndFailures) {
    struct Case {
        Size size;
        double scale;
        bool made;
        int pixelWidth, pixelHeight;
    } cases[] = {
        {{1, 1}, 1, true, 1, 1},    {{10, 4}, 3, true, 30, 12}, {{10.2, 4}, 1, true, 11, 4},
        {{0, 4}, 1, false, 0, 0},   {{4, -1}, 1, false, 0, 0},  {{4, 4}, 0, false, 0, 0},
        {{1e9, 1}, 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        auto canvas = ImageContext::create(c.size, c.scale);
        ASSERT_EQ(bool(canvas), c.made) << c.size.width << "x" << c.size.height << "@" << c.scale;
        if (!canvas)
            continue;
        Image image = canvas->makeImage();
        EXPECT_EQ(image.pixelWidth(), c.pixelWidth);
        EXPECT_EQ(image.pixelHeight(), c.pixelHeight);
        EXPECT_EQ(image.scale(), c.scale);
    }
    // A renderer of an empty size still answers, with an image without pixels.
    Image empty = ImageRenderer({0, 0}).image([](GraphicsContext&) {});
    EXPECT_EQ(empty.size(), (Size{0, 0}));
}

// At scale 3 each point covers 3 x 3 pixels, so point (0, 0) covers pixels 0 to 2 and pixel (3, 3)
// belongs to point (1, 1). The first image must not see the green drawn after it was taken.
TEST(ImageContext, DrawsInPointsAndSnapshotsAreIndependent) {
    auto canvas = ImageContext::create({2, 2}, 3);
    ASSERT_TRUE(canvas);
    canvas->context().fill(Rect{0, 0, 1, 1}, Color::red());
    Image first = canvas->makeImage();
    canvas->context().fill(Rect{1, 1, 1, 1}, Color::green());
    Image second = canvas->makeImage();
    expectColor(first.pixelColor(2, 2), Color::red());
    expectColor(first.pixelColor(3, 3), Color::clear());
    expectColor(second.pixelColor(3, 3), Color::green());
    EXPECT_EQ(first.size(), (Size{2, 2}));

    // Created with true as the third argument, the context reads back black where nothing was
    // drawn.
    auto opaque = ImageContext::create({1, 1}, 1, true);
    ASSERT_TRUE(opaque);
    expectColor(opaque->makeImage().pixelColor(0, 0), Color::black());
}

// A context that is done with hands its pixels to the image; whatever is drawn
// into it afterwards must not reach that image, and a second image is empty.
TEST(ImageContext, AnImageThatTookThePixelsKeepsThemWhateverIsDrawnAfter) {
    auto canvas = ImageContext::create({2, 1}, 1);
    ASSERT_TRUE(canvas);
    canvas->context().fill(Rect{0, 0, 1, 1}, Color::red());
    // makeImage on an rvalue context moves the pixels into the image. The context can still be
    // drawn into, but its drawing no longer reaches them, and a later makeImage has no pixels.
    Image taken = std::move(*canvas).makeImage();
    canvas->context().fill(Rect{0, 0, 2, 1}, Color::green());
    expectColor(taken.pixelColor(0, 0), Color::red());
    expectColor(taken.pixelColor(1, 0), Color::clear());
    EXPECT_EQ(taken.size(), (Size{2, 1}));
    EXPECT_EQ(canvas->makeImage().pixelWidth(), 0);

    auto bitmap = BitmapContext::create(1, 2);
    ASSERT_TRUE(bitmap);
    bitmap->drawImage(taken, {0, 0, 1, 2});
    auto fromBitmap = std::move(*bitmap).makeImage();
    ASSERT_TRUE(fromBitmap);
    // The BitmapContext follows the same rule: drawing after the move-taking makeImage must not
    // reach fromBitmap.
    bitmap->drawImage(taken.withTintColor(Color::blue()), {0, 0, 1, 2});
    expectColor(fromBitmap->pixelColor(0, 0), Color::red());
}

// Colours without locations are spread evenly, at 0, 0.5 and 1 for three colours, and colorAt
// clamps outside 0 to 1 to the end colours. With locations 0.2 and 0.4, 0.3 lies halfway and gives
// mid grey.
TEST(LinearGradient, ColoursBetweenStopsAndWhereItIsDrawn) {
    LinearGradient even{{Color::black(), Color::white(), Color::red()}};
    ASSERT_EQ(even.stops().size(), 3u);
    EXPECT_EQ(even.stops()[1].location, 0.5);
    expectColor(even.colorAt(0.25), Color::fromWhite(0.5));
    expectColor(even.colorAt(-1), Color::black());
    expectColor(even.colorAt(2), Color::red());
    // Locations count only when there is one per colour.
    LinearGradient placed{{Color::black(), Color::white()}, std::vector<double>{0.2, 0.4}};
    expectColor(placed.colorAt(0.3), Color::fromWhite(0.5));
    // A location list of the wrong length is ignored, so the second of two colours stays at 1.
    LinearGradient mismatched{{Color::black(), Color::white()}, std::vector<double>{0.2}};
    EXPECT_EQ(mismatched.stops()[1].location, 1);

    // The gradient runs from x 25 to 75 across a 100-point strip. The two flags say whether it
    // extends before the start and past the end, and pixels it does not reach stay clear.
    auto draw = [](bool before, bool after) {
        return ImageRenderer({100, 1}).image([&](GraphicsContext& context) {
            context.drawLinearGradient(LinearGradient{{Color::black(), Color::white()}}, {25, 0}, {75, 0},
                                       before, after);
        });
    };
    Image padded = draw(true, true);
    expectColor(padded.pixelColor(10, 0), Color::black());
    // Pixel 50 is sampled at its centre, 50.5, which is (50.5 - 25) / 50 = 0.51 of the way along
    // the gradient.
    expectColor(padded.pixelColor(50, 0), Color::fromWhite(0.51));
    expectColor(padded.pixelColor(90, 0), Color::white());
    Image startOnly = draw(false, true);
    expectColor(startOnly.pixelColor(10, 0), Color::clear());
    expectColor(startOnly.pixelColor(90, 0), Color::white());
    Image endOnly = draw(true, false);
    expectColor(endOnly.pixelColor(10, 0), Color::black());
    expectColor(endOnly.pixelColor(90, 0), Color::clear());
}

// The drawing is 8 x 4 with a red square over its left half, so pixel (6, 1) is clear at the
// natural size. At 16 x 8 points and scale 3 it is 48 pixels wide and the red ends at pixel 24.
TEST(ImageSVG, RendersAtItsOwnOrAGivenSize) {
    const std::string drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
                                R"(<rect width="4" height="4" fill="#ff0000"/></svg>)";
    auto natural = Image::fromSVGData(drawing);
    ASSERT_TRUE(natural) << natural.error();
    EXPECT_EQ(natural->size(), (Size{8, 4}));
    expectColor(natural->pixelColor(1, 1), Color::red());
    expectColor(natural->pixelColor(6, 1), Color::clear());

    auto doubled = Image::fromSVGData(drawing, Size{16, 8}, 3);
    ASSERT_TRUE(doubled);
    EXPECT_EQ(doubled->pixelWidth(), 48);
    expectColor(doubled->pixelColor(20, 20), Color::red());
    expectColor(doubled->pixelColor(30, 20), Color::clear());

    // Text that is not SVG is refused, and so is a requested size with zero width.
    EXPECT_FALSE(Image::fromSVGData("not svg"));
    EXPECT_FALSE(Image::fromSVGData(drawing, Size{0, 8}));
    // Without a size of its own a drawing needs one from the caller.
    const std::string unsized =
        R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" height="4"/></svg>)";
    EXPECT_FALSE(Image::fromSVGData(unsized));
    EXPECT_TRUE(Image::fromSVGData(unsized, Size{4, 4}));
    EXPECT_FALSE(Image::readSVG("no-such-file.svg"));
}
