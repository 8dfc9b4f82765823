/*
 * Tests the PNG decoding limits set through setImageDecodingLimits. A picture whose header
 * declares more pixels than the budget is refused, and so are data longer than the byte cap. Every
 * check decodes the same bytes from memory and from a file and requires the two to agree. Each
 * limit is probed at exactly its value and one below.
 */
#include "platform/graphics/ImageDecodingLimits.h"
#include "platform/graphics/ImageRenderer.h"
#include "tests/support/testing/PngHeader.h"
#include "tests/support/testing/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace graphics;

namespace {

// A real 4 x 3 picture as PNG.
std::vector<std::uint8_t> smallPicture() {
    return ImageRenderer({4, 3})
        .image([](GraphicsContext& context) {
            context.fill(Rect{0, 0, 4, 3}, Color::green());
        })
        .pngData()
        .value();
}

// Limits for the life of the object; the earlier ones come back afterwards.
class ScopedDecodingLimits {
public:
    // m_previous is filled by its initialiser, which runs before this body sets the new limits, so
    // it holds the limits in force before.
    explicit ScopedDecodingLimits(const ImageDecodingLimits& limits) { setImageDecodingLimits(limits); }
    ~ScopedDecodingLimits() { setImageDecodingLimits(m_previous); }

private:
    ImageDecodingLimits m_previous = imageDecodingLimits();
};

// The outcome of decoding the bytes from data and from a file, which must agree.
std::expected<Image, std::string> decodeBothWays(const std::vector<std::uint8_t>& bytes) {
    testing_support::TemporaryDirectory directory;
    const auto file = directory.path() / "picture.png";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto fromData = Image::fromPNGData(bytes);
    auto fromFile = Image::readPNG(file);
    EXPECT_EQ(fromData.has_value(), fromFile.has_value());
    // Error texts are compared only when both decodes fail, since a mismatch in success is already
    // reported above.
    if (!fromData && !fromFile) {
        EXPECT_EQ(fromData.error(), fromFile.error());
    }
    return fromData;
}

TEST(ImageDecodingLimits, APictureOverThePixelBudgetIsRefusedFromItsHeader) {
    // A few hundred bytes declaring 20000 x 20000 pixels: Cairo used to
    // reserve 1.6 GB for them before it found the picture data short.
    const auto bomb = testing_support::withDeclaredSize(smallPicture(), 20000, 20000);
    const auto refused = decodeBothWays(bomb);
    ASSERT_FALSE(refused);
    // With no ScopedDecodingLimits active, the message shows a budget of 64000000 pixels, far
    // below the declared 400000000.
    EXPECT_NE(refused.error().find("20000 x 20000 pixels, more than the 64000000 allowed"), std::string::npos)
        << refused.error();

    struct Case {
        const char* what;
        std::uint64_t budget;
        bool accepted;
    };
    // The small picture is 4 x 3 = 12 pixels, so a budget of 12 admits it and 11 refuses it.
    for (const auto& [what, budget, accepted] : {
             Case{"exactly the budget", 12, true},
             Case{"one pixel over", 11, false},
         }) {
        ScopedDecodingLimits limits({.maximumPixelCount = budget});
        EXPECT_EQ(decodeBothWays(smallPicture()).has_value(), accepted) << what;
    }
}

TEST(ImageDecodingLimits, DataOverTheByteCapIsRefused) {
    const auto bytes = smallPicture();
    struct Case {
        const char* what;
        std::uint64_t cap;
        bool accepted;
    };
    // The cap is compared with the PNG's own byte length, so the encoded size passes and one byte
    // less fails, with an error naming the bytes allowed.
    for (const auto& [what, cap, accepted] : {
             Case{"exactly the cap", bytes.size(), true},
             Case{"one byte over", bytes.size() - 1, false},
         }) {
        ScopedDecodingLimits limits({.maximumByteCount = cap});
        const auto decoded = decodeBothWays(bytes);
        EXPECT_EQ(decoded.has_value(), accepted) << what;
        if (!decoded) {
            EXPECT_NE(decoded.error().find("bytes allowed"), std::string::npos) << decoded.error();
        }
    }
}

} // namespace
