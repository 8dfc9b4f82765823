/*
 * Renders the progress HUD with a two-line status over a sample garden screen and writes it as one
 * PNG. A manual clock is installed so that media time stands at 100 s; a scene and window with the
 * sample screen are connected, the HUD is shown and the main run loop's pending work is run, then
 * the window is rendered at scale 2 half a second later. After the write the HUD is removed,
 * pending work is run again, the scene is disconnected and the clock is uninstalled.
 */
#include "ScreenPreview.h"

#include "platform/foundation/runloop/RunLoop.h"
#include "platform/foundation/time/ManualClock.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"
#include "zelutils/hud/HUDShortcuts.h"
#include "zelutils/hud/ProgressHUD.h"

#include <fmt/format.h>
#include <stdexcept>

namespace hudpreview {

namespace {

// The media second the clock stands at; the picture is taken at shownAt + 0.5.
constexpr double shownAt = 100;

// Builds a semibold system-font label with the given text, frame, size and color.
std::shared_ptr<ui::Label> label(const std::string& text, const graphics::Rect& frame, double size,
                                 const graphics::Color& color) {
    auto label = ui::Label::create(frame);
    label->setText(text);
    label->setFont(graphics::Font::systemFont(size, graphics::FontWeight::semibold));
    label->setTextColor(color);
    return label;
}

// A plant list: a green header and a column of cards.
std::shared_ptr<ui::ViewController> sampleScreen() {
    auto screen = ui::ViewController::create();
    auto& view = *screen->view();
    // A soft green, so that the HUD's light grey box stands out from it.
    view.setBackgroundColor(graphics::Color(0.80, 0.89, 0.80));
    auto header = ui::View::create({0, 0, 390, 150});
    header->setBackgroundColor(graphics::Color(0.23, 0.56, 0.36));
    header->addSubview(label("My garden", {20, 90, 300, 36}, 28, graphics::Color::white()));
    view.addSubview(header);
    const char* plants[] = {"Monstera", "Fern", "Pothos", "Calathea", "Snake plant", "Fiddle leaf fig"};
    // Cards start at 170 with a 104-point pitch: the sixth starts at 690 and ends at 782, below
    // the 640-point preview height used for the alerts.
    for (int i = 0; i < 6; ++i) {
        auto card = ui::View::create({16, 170.0 + i * 104, 358, 92});
        card->setBackgroundColor(graphics::Color::white());
        card->layer()->setCornerRadius(14);
        // 60 by 60 with a radius of 30, so the leaf draws as a circle.
        auto leaf = ui::View::create({14, 16, 60, 60});
        leaf->setBackgroundColor(graphics::Color(0.55, 0.78, 0.55));
        leaf->layer()->setCornerRadius(30);
        card->addSubview(leaf);
        card->addSubview(label(plants[i], {88, 22, 240, 22}, 17, graphics::Color::label()));
        // Bars shrink by 30 points per card, from 240 down to 90 for the sixth.
        auto bar = ui::View::create({88, 56, 240.0 - i * 30, 8});
        bar->setBackgroundColor(graphics::Color::systemTeal());
        bar->layer()->setCornerRadius(4);
        card->addSubview(bar);
        view.addSubview(card);
    }
    return screen;
}

} // namespace

std::filesystem::path writeHUDOverScreen(const std::filesystem::path& folder) {
    // Time stands still at `shownAt`: the picture shows the HUD at a chosen moment.
    foundation::Clock::install(
        foundation::ManualClock::create({}, std::chrono::seconds(static_cast<int>(shownAt))));
    auto scene = ui::WindowScene::create();
    ui::Application::shared().connect(scene);
    auto window = ui::Window::create(scene);
    window->setRootViewController(sampleScreen());
    window->makeKeyAndVisible();

    zel::Utils::showHUD("Syncing your garden\nThis takes a moment");
    // Runs the main run loop's pending work once, so what showHUD left queued is done before the
    // picture is taken.
    foundation::RunLoop::main().runPending();

    // Half a second in: the fade-in is over, the indicator is turning.
    const graphics::Image picture = ui::LayerRenderer::image(*window->layer(), 2, shownAt + 0.5);
    const auto file = folder / "hud-two-line-status.png";
    if (auto written = picture.writePNG(file); !written)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), written.error()));

    // Removal and the run that follows leave no HUD behind before the scene is disconnected and
    // the clock is uninstalled.
    zel::ProgressHUD::remove();
    foundation::RunLoop::main().runPending();
    ui::Application::shared().disconnect(scene);
    foundation::Clock::install(nullptr);
    return file;
}

} // namespace hudpreview
