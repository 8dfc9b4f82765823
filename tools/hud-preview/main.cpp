// hud-preview: renders the HUD's animations as contact sheets (one row of
// frames per animation, each the animation evaluated at a media time, the
// time under it), the HUD over a sample screen and each kind of alert, as PNG
// files:
//
//     hud-preview --out hud-preview
#include "AlertPreviews.h"
#include "AnimationPreviews.h"
#include "ScreenPreview.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Renders the HUD's animations, the HUD itself and the alerts as PNG files"};
    std::filesystem::path folder = "hud-preview";
    app.add_option("-o,--out", folder, "Folder for the PNG files (created when missing)");
    CLI11_PARSE(app, argc, argv);

    try {
        std::filesystem::create_directories(folder);
        auto written = hudpreview::writeAnimationSheets(folder);
        written.push_back(hudpreview::writeHUDOverScreen(folder));
        auto alerts = writeAlertPreviews(folder);
        if (!alerts) {
            std::cerr << "hud-preview: " << alerts.error() << '\n';
            return 1;
        }
        written.insert(written.end(), alerts->begin(), alerts->end());
        for (const auto& file : written)
            std::cout << file.string() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "hud-preview: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
