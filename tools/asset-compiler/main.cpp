// The build's asset-catalog step: compiles vector image assets into the bitmaps
// an extension's bundle ships, so the extension itself never parses SVG.
//
//   asset-compiler --out DIR [--scales 1,2,3] drop.svg arrow.forward.svg
//       writes DIR/drop@1x.png, DIR/drop@2x.png, DIR/drop@3x.png, ...
//
// An image's size in points is the SVG's own width and height; the bitmap at
// scale N has N times as many pixels each way.

#include "platform/graphics/Image.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "arrow.forward.svg" at scale 2 gives "arrow.forward@2x.png": the asset's
// name keeps its own dots.
fs::path bitmapPath(const fs::path& directory, const fs::path& svg, int scale) {
    return directory / fmt::format("{}@{}x.png", svg.stem().string(), scale);
}

std::expected<void, std::string> compile(const fs::path& svg, const fs::path& directory,
                                         const std::vector<int>& scales) {
    for (int scale : scales) {
        auto bitmap = graphics::Image::readSVG(svg, std::nullopt, scale);
        if (!bitmap)
            return std::unexpected(fmt::format("{}: {}", svg.string(), bitmap.error()));
        if (auto written = bitmap->writePNG(bitmapPath(directory, svg, scale)); !written)
            return written;
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Compiles SVG image assets into PNG bitmaps at several scales"};
    fs::path outputDirectory;
    std::vector<int> scales{1, 2, 3};
    std::vector<fs::path> sources;
    app.add_option("--out", outputDirectory, "The folder that receives the bitmaps")->required();
    app.add_option("--scales", scales, "The scales to render, comma-separated")
        ->delimiter(',')
        ->check(CLI::Range(1, 8));
    app.add_option("svg", sources, "The vector assets")->required()->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    fs::create_directories(outputDirectory, error);
    if (error) {
        std::cerr << "asset-compiler: cannot create " << outputDirectory.string() << ": " << error.message()
                  << '\n';
        return 1;
    }
    for (const auto& svg : sources) {
        if (auto compiled = compile(svg, outputDirectory, scales); !compiled) {
            std::cerr << "asset-compiler: " << compiled.error() << '\n';
            return 1;
        }
    }
    return 0;
}
