/*
 * Blurs an alpha mask in place with three rounds of box blurs, first along rows and then along
 * columns. Each line is blurred with a running sum, and all lines share one scratch buffer.
 */
#include "platform/ui/layer/ShadowBlur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// One running-sum box blur of radius r along a line of `count` samples.
void boxBlurLine(unsigned char* data, int count, int stride, int radius,
                 std::vector<unsigned char>& scratch) {
    scratch.resize(static_cast<std::size_t>(count));
    const int window = 2 * radius + 1;
    int sum = 0;
    // Samples beyond either end read as zero, so coverage fades out at the mask's edges.
    auto sample = [&](int i) { return i < 0 || i >= count ? 0 : data[i * stride]; };
    for (int i = -radius; i <= radius; ++i)
        sum += sample(i);
    for (int i = 0; i < count; ++i) {
        // Output goes to scratch so that later sums still read the unblurred samples; the division
        // truncates.
        scratch[static_cast<std::size_t>(i)] = static_cast<unsigned char>(sum / window);
        sum += sample(i + radius + 1) - sample(i - radius);
    }
    for (int i = 0; i < count; ++i)
        data[i * stride] = scratch[static_cast<std::size_t>(i)];
}

} // namespace

void blurAlpha(graphics::AlphaMask& mask, double sigma) {
    // A sigma of half a pixel or less is left unblurred.
    if (sigma <= 0.5 || mask.data.empty())
        return;
    unsigned char* data = mask.data.data();
    const int width = mask.width;
    const int height = mask.height;
    const int stride = static_cast<int>(mask.stride);
    // Three boxes of this size give the variance of the Gaussian.
    const int radius = std::max(1, static_cast<int>(std::lround(std::sqrt(4 * sigma * sigma + 1) / 2.0)));
    // Example: sigma 4 gives sqrt(65)/2 ≈ 4.03, a radius of 4 and a window of 9 samples.
    std::vector<unsigned char> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxBlurLine(data + y * stride, width, 1, radius, scratch);
        // Columns step by the mask's row stride; rows above use a stride of 1.
        for (int x = 0; x < width; ++x)
            boxBlurLine(data + x, height, stride, radius, scratch);
    }
}

} // namespace ui
