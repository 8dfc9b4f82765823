/*
 * Drives the app through its screens without a display and writes one PNG per screen. Each step
 * shows a screen, lets the main run loop run so transitions finish, renders the window, then
 * undoes what it showed, so each picture starts again from the home screen. A failed picture does
 * not stop later ones: the results are combined, and the guide is last.
 */
#include "Snapshots.h"

#include <chrono>
#include <iostream>
#include <platform/foundation/runloop/RunLoop.h>
#include <platform/ui/animation/MediaClock.h>
#include <platform/ui/layer/LayerRenderer.h>
#include <platform/web/WebView.h>
#include <zelutils/hud/ProgressHUD.h>

namespace companion {

namespace {

using namespace std::chrono_literals;

// Renders the window's layer tree at scale 2; on a write error it prints the reason and returns
// false.
bool writeScreen(Companion& app, const std::filesystem::path& file) {
    // Animations are drawn as they stand now, as a display would show them.
    const auto picture = ui::LayerRenderer::image(*app.window().layer(), 2, ui::MediaClock::now());
    if (auto written = picture.writePNG(file); !written) {
        std::cerr << "companion: " << written.error() << std::endl;
        return false;
    }
    std::cout << file.string() << std::endl;
    return true;
}

// Lets queued work, transitions and fades run their course.
void settle(std::chrono::milliseconds duration = 700ms) {
    foundation::RunLoop::main().runFor(duration);
}

bool writeGuide(Companion& app, const std::filesystem::path& folder) {
    // Without the browser engine the guide is skipped and counted as written.
    if (auto error = web::WebView::engineError()) {
        std::cout << "guide.png skipped: the browser engine does not run here (" << error->description()
                  << ")" << std::endl;
        return true;
    }
    GardenGuide& guide = app.home().guide();
    guide.open(app.home());
    // Waits up to 60 s for the guide's first snapshot of the page.
    if (!foundation::RunLoop::main().runUntil([&] { return guide.isShowingPage(); }, 60s)) {
        std::cerr << "companion: the guide page did not load" << std::endl;
        return false;
    }
    settle();
    const bool written = writeScreen(app, folder / "guide.png");
    if (auto module = guide.module())
        module->dismiss(false);
    settle(100ms);
    return written;
}

} // namespace

bool writeSnapshots(Companion& app, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "companion: cannot make " << folder.string() << ": " << error.message() << std::endl;
        return false;
    }
    app.show();
    settle(100ms);
    bool written = writeScreen(app, folder / "home.png");

    HudDemos& hud = app.home().hud();
    // The second indicator, the first the library draws with shape layers.
    hud.showNextIndicator();
    hud.showNextIndicator();
    settle();
    // writeScreen comes before && so it still runs after an earlier picture failed.
    written = writeScreen(app, folder / "hud.png") && written;
    // Removed, not dismissed, so no fade is left for the next picture.
    zel::ProgressHUD::remove();
    settle(100ms);

    app.home().alerts().showTextEntry();
    settle();
    written = writeScreen(app, folder / "alert.png") && written;
    // Closes the alert presented over the navigation controller.
    app.navigation().dismiss(false);
    settle(100ms);

    app.home().openPlant(0);
    settle();
    written = writeScreen(app, folder / "pushed.png") && written;
    app.navigation().popViewController(false);
    settle(100ms);

    // writeGuide comes first for the same reason: it runs even if an earlier picture failed.
    return writeGuide(app, folder) && written;
}

} // namespace companion
