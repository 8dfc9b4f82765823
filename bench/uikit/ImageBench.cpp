// zel::fixedOrientation and zel::imageResized on a 4032 x 3024 photo, each as
// a whole process beside ImageMagick's convert doing the same to the same PNG
// (`-orient RightTop -auto-orient`, `-resize WxH!`), in alternating order.
// Both sides also run a decode-only baseline, so the operation's own time is
// the job's median minus the baseline's median on each side.
//
//     image_bench [pairs]      (default 15)

#include "ProcessRun.h"
#include "platform/graphics/ImageContext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int photoWidth = 4032;
constexpr int photoHeight = 3024;
// A quarter of each side: 4032 / 4 = 1008 and 3024 / 4 = 756. The ! appended on convert's side
// asks for exactly these dimensions.
constexpr const char* resizeTarget = "1008x756";

// A photo-like picture: soft gradients with fine detail, so that PNG decoding
// and resampling meet varied pixels.
bool writePhoto(const fs::path& file) {
    // Scale 1, so the picture is exactly photoWidth by photoHeight pixels. Returns false when the
    // context cannot be made.
    auto canvas = graphics::ImageContext::create({double(photoWidth), double(photoHeight)}, 1);
    if (!canvas)
        return false;
    graphics::GraphicsContext& context = canvas->context();
    const graphics::LinearGradient sky({{0.35, 0.6, 0.85}, {0.9, 0.85, 0.7}, {0.2, 0.45, 0.25}},
                                       std::vector<double>{0, 0.55, 1});
    context.drawLinearGradient(sky, {0, 0}, {double(photoWidth), double(photoHeight)});
    // Fixed seed, so every run writes the same picture.
    std::srand(7);
    // Draws 4000 translucent ellipses at random places, with radius 4 to 43, red 0.1 to 0.49 and
    // green 0.3 to 0.79.
    for (int leaf = 0; leaf < 4000; ++leaf) {
        const graphics::Color color(0.1 + (std::rand() % 40) / 100.0, 0.3 + (std::rand() % 50) / 100.0, 0.1,
                                    0.6);
        const double x = std::rand() % photoWidth, y = std::rand() % photoHeight, r = 4 + std::rand() % 40;
        context.fill(graphics::Path::ellipse({x - r, y - r, 2 * r, 2 * r}), color);
    }
    return canvas->makeImage().writePNG(file).has_value();
}

// One list of wall times in milliseconds per job, filled pair by pair on both sides.
struct Side {
    std::vector<double> decode, orient, resize;
};

// A failed run is kept as NaN instead of being dropped, so each column holds exactly one entry per
// pair.
double ms(const childprocess::Completed& run) {
    return run.status.succeeded() ? run.wallTime.count() : NAN;
}

} // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // The job program is expected beside this executable, found through the path this program was
    // started with.
    const fs::path job = fs::path(argv[0]).parent_path() / "uikit_image_job";
    const fs::path photo = fs::temp_directory_path() / "image-bench-photo.png";
    if (!writePhoto(photo)) {
        std::fprintf(stderr, "cannot write %s\n", photo.c_str());
        return 1;
    }
    const std::string in = photo.string();
    const std::vector<std::vector<std::string>> ours = {{job.string(), "decode", in},
                                                        {job.string(), "orient", in},
                                                        {job.string(), "resize", in, resizeTarget}};
    const std::vector<std::vector<std::string>> theirs = {
        {"convert", in, "null:"},
        {"convert", in, "-orient", "RightTop", "-auto-orient", "null:"},
        {"convert", in, "-resize", std::string(resizeTarget) + "!", "null:"}};

    for (const auto& command : ours) // warm the page cache and check that both sides run
        if (!bench::runDiscardingOutput(command).status.succeeded()) {
            std::fprintf(stderr, "%s %s failed\n", command[0].c_str(), command[1].c_str());
            return 1;
        }
    for (const auto& command : theirs)
        if (!bench::runDiscardingOutput(command).status.succeeded()) {
            std::fprintf(stderr, "convert failed (is imagemagick installed?)\n");
            return 1;
        }

    Side zel, magick;
    for (int pair = 0; pair < pairs; ++pair) {
        // Even pairs run ours first and odd pairs run convert first, so neither side always
        // follows the other.
        const bool oursFirst = pair % 2 == 0;
        for (std::size_t kind = 0; kind < 3; ++kind) {
            auto& zelColumn = kind == 0 ? zel.decode : kind == 1 ? zel.orient : zel.resize;
            auto& magickColumn = kind == 0 ? magick.decode : kind == 1 ? magick.orient : magick.resize;
            if (oursFirst) {
                zelColumn.push_back(ms(bench::runDiscardingOutput(ours[kind])));
                magickColumn.push_back(ms(bench::runDiscardingOutput(theirs[kind])));
            } else {
                magickColumn.push_back(ms(bench::runDiscardingOutput(theirs[kind])));
                zelColumn.push_back(ms(bench::runDiscardingOutput(ours[kind])));
            }
        }
    }
    fs::remove(photo);

    // Medians, not means, so one slow run barely moves the figures.
    const double zd = bench::median(zel.decode), zo = bench::median(zel.orient),
                 zr = bench::median(zel.resize);
    const double md = bench::median(magick.decode), mo = bench::median(magick.orient),
                 mr = bench::median(magick.resize);
    std::printf("%d x %d PNG, %d pairs, median wall times in ms\n\n", photoWidth, photoHeight, pairs);
    std::printf("| job | ZelUtils | convert | ratio |\n|---|---|---|---|\n");
    std::printf("| decode only (baseline) | %.0f | %.0f | %.2f |\n", zd, md, zd / md);
    std::printf("| fixedOrientation / -auto-orient, whole process | %.0f | %.0f | %.2f |\n", zo, mo, zo / mo);
    std::printf("| imageResized / -resize %s!, whole process | %.0f | %.0f | %.2f |\n", resizeTarget, zr, mr,
                zr / mr);
    // The decode baseline is subtracted to leave the operation alone. For example, 900 ms orient
    // minus 600 ms decode gives 300 ms; a ratio above 1 means ZelUtils took longer.
    std::printf("| fixedOrientation / -auto-orient, operation (minus baseline) | %.0f | %.0f | %.2f |\n",
                zo - zd, mo - md, (zo - zd) / (mo - md));
    std::printf("| imageResized / -resize, operation (minus baseline) | %.0f | %.0f | %.2f |\n", zr - zd,
                mr - md, (zr - zd) / (mr - md));
    return 0;
}
