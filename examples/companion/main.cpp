// The companion app of the watering widget, as a developer writes it on
// ZelUtils and ZelUISetter: a home screen of the user's plants made with
// chained setters, in a navigation controller, with a button for each part of
// the libraries to try live (every HUD indicator and icon, the progress ring,
// each kind of alert, the camera permission, a push and pop, and the web view
// screen on a local page whose buttons post to typed handlers).
//
//     companion                    a window on the desktop, until it is closed
//     companion --snapshot DIR     no display: a PNG of each screen into DIR
#include "Companion.h"
#include "Snapshots.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <platform/foundation/runloop/RunLoop.h>
#include <platform/ui/display/Display.h>

int main(int argc, char** argv) {
    CLI::App app{"The plant companion app: a window on the desktop, or a PNG of each screen", "companion"};
    std::optional<std::filesystem::path> snapshotFolder;
    std::filesystem::path guideFolder = COMPANION_GUIDE_FOLDER;
    app.add_option("--snapshot", snapshotFolder,
                   "Write a PNG of each screen into this folder, without connecting to a display");
    app.add_option("--guide-folder", guideFolder, "The folder holding the web view screen's guide.html")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    if (snapshotFolder) {
        companion::Companion companion(guideFolder);
        return companion::writeSnapshots(companion, *snapshotFolder) ? 0 : 1;
    }

    if (auto connected = ui::Display::connect(); !connected) {
        std::cerr << "companion: no display to show the window on: " << connected.error() << "\n"
                  << "companion: run it on a desktop, or write the screens to PNG files with --snapshot DIR"
                  << std::endl;
        return 1;
    }
    companion::Companion companion(guideFolder);
    companion.show();
    // A day at a time: the app runs until its window is closed.
    while (companion.isRunning())
        foundation::RunLoop::main().runUntil([&] { return !companion.isRunning(); }, std::chrono::hours(24));
    return 0;
}
