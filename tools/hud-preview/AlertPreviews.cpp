/*
 * Renders each kind of alert the zel::Utils functions offer into a PNG, one per entry of a fixed
 * list. For every entry the shared application is reset and given a fresh scene and a window
 * holding a sample plant-list screen; the entry's function then puts its alert up, and the
 * window's layer tree is rendered at the main screen's scale and written into the folder.
 * Animations are switched off for the whole run and their earlier setting is restored afterwards,
 * and the application is reset again before returning. The first PNG that cannot be written ends
 * the loop and becomes the error.
 */
#include "AlertPreviews.h"

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/system/Screen.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"
#include "zelutils/hud/UtilsAlerts.h"

#include <functional>
#include <system_error>

namespace {

// The window frame for every preview. The sample screen is laid out to fit it: four cards from y
// 112 with an 84-point pitch end at 364 + 72 = 436.
constexpr graphics::Rect sampleScreenFrame{0, 0, 390, 640};

// One card of the sample list: the plant's name and the status line under it.
struct Plant {
    const char* name;
    const char* status;
};

// Builds a label at `frame` with its text, font and color already set.
std::shared_ptr<ui::Label> makeLabel(const std::string& text, const graphics::Font& font,
                                     const graphics::Color& color, const graphics::Rect& frame) {
    auto label = ui::Label::create(frame);
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

// A plant list, so that the alert is seen over something.
std::shared_ptr<ui::ViewController> makeSampleScreen() {
    auto screen = ui::ViewController::create();
    const auto& view = screen->view();
    view->setBackgroundColor(graphics::Color(0.95, 0.96, 0.94));
    view->addSubview(makeLabel("My plants", graphics::Font::boldSystemFont(30), graphics::Color::label(),
                               {20, 56, 350, 40}));
    const Plant plants[] = {{"Monstera", "Water today"},
                            {"Fern", "2 days overdue"},
                            {"Aloe vera", "In 5 days"},
                            {"Pothos", "In 6 days"}};
    // The top of the next card: each card is 72 tall and y grows by 84, leaving a 12-point gap, so
    // the cards start at 112, 196, 280 and 364.
    double y = 112;
    for (const Plant& plant : plants) {
        auto card = ui::View::create({16, y, 358, 72});
        card->setBackgroundColor(graphics::Color::white());
        card->layer()->setCornerRadius(12);
        // A 40 by 40 view with a corner radius of 20, which draws as a circle.
        auto leaf = ui::View::create({14, 16, 40, 40});
        leaf->setBackgroundColor(graphics::Color(0.55, 0.75, 0.5));
        leaf->layer()->setCornerRadius(20);
        card->addSubview(leaf);
        card->addSubview(makeLabel(plant.name, graphics::Font::systemFont(17, graphics::FontWeight::semibold),
                                   graphics::Color::label(), {66, 14, 270, 22}));
        card->addSubview(makeLabel(plant.status, graphics::Font::systemFont(14),
                                   graphics::Color::secondaryLabel(), {66, 38, 270, 20}));
        view->addSubview(card);
        y += 84;
    }
    return screen;
}

// The file name written under the folder and the function that puts one alert up over the sample
// screen it is given.
struct Preview {
    const char* file;
    std::function<void(ui::ViewController& screen)> show;
};

// Each entry calls one alert function; the empty braces and do-nothing lambdas fill the handler
// arguments, since nothing is pressed in a picture.
std::vector<Preview> previews() {
    using namespace zel::Utils;
    return {
        {"alert-top-one-button.png",
         [](ui::ViewController&) {
             // Presented from the top view controller, so the screen argument goes unused here and
             // in the next entry.
             showAlertFromTopViewController("The fern has been watered.", "Done", "OK", {});
         }},
        {"alert-top-two-buttons.png",
         [](ui::ViewController&) {
             showAlertFromTopViewController("The monstera is due today. Water it now?", "Watering", "Later",
                                            {}, "Water", [] {});
         }},
        {"alert-one-button.png",
         [](ui::ViewController& screen) {
             showAlert("Your reminder for the aloe vera was saved.", "Saved", screen);
         }},
        {"alert-one-button-action.png",
         [](ui::ViewController& screen) {
             showAlert("Sign in again to keep your reminders in sync.", "Session ended", screen, [] {});
         }},
        {"alert-two-buttons.png",
         [](ui::ViewController& screen) {
             showAlert(
                 "The pothos and its watering history will be deleted.", "Delete plant?", "Cancel", {},
                 "Delete", [] {}, screen);
         }},
        {"alert-multiline-message.png",
         [](ui::ViewController& screen) {
             showAlertMultilineMessage("What's new:\n• Reminders on the lock screen\n• Watering streaks\n"
                                       "• Faster plant search",
                                       "Version 2.4", "Got it", {}, "Later", {}, screen);
         }},
        {"alert-text-field-placeholder.png",
         [](ui::ViewController& screen) {
             showAlertViewWithTextField(
                 "Give your plant a name.", "Name", std::nullopt, "e.g. Fern by the window", screen,
                 [](const std::string&) {}, [](bool) {});
         }},
        {"alert-text-field-saved-value.png",
         [](ui::ViewController& screen) {
             // The same alert as the entry before, with a saved value passed where that entry
             // passes std::nullopt.
             showAlertViewWithTextField(
                 "Give your plant a name.", "Name", "Monstera", "unused", screen, [](const std::string&) {},
                 [](bool) {});
         }},
    };
}

} // namespace

std::expected<std::vector<std::filesystem::path>, std::string>
writeAlertPreviews(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload reports failure instead of throwing; a folder that already exists is
    // not an error.
    std::filesystem::create_directories(folder, error);
    if (error)
        return std::unexpected("cannot create " + folder.string() + ": " + error.message());
    // The pictures show the alerts where they come to rest.
    const bool animations = ui::View::areAnimationsEnabled();
    // Saved in `animations` just above so the caller's setting comes back at the end.
    ui::View::setAnimationsEnabled(false);
    std::vector<std::filesystem::path> written;
    std::string failure;
    for (const Preview& preview : previews()) {
        auto& application = ui::Application::shared();
        // Each alert starts from a fresh application, so the previous entry's window and alert are
        // not carried into this picture.
        application.reset();
        auto scene = ui::WindowScene::create();
        application.connect(scene);
        auto window = ui::Window::create(sampleScreenFrame);
        window->setWindowScene(scene);
        auto screen = makeSampleScreen();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        // Called only once the window is key and visible, so the alert is shown over this sample
        // screen.
        preview.show(*screen);

        // Rendered at the main screen's scale; at a scale of 2 the 390 by 640 window becomes a 780
        // by 1280 pixel image.
        const auto image = ui::LayerRenderer::image(*window->layer(), ui::Screen::main().scale());
        const auto file = folder / preview.file;
        if (auto saved = image.writePNG(file); !saved) {
            // The message names the file, and the loop stops here, so later entries are not
            // rendered.
            failure = file.string() + ": " + saved.error();
            break;
        }
        written.push_back(file);
    }
    // Reset once more so the last preview's window and alert do not stay connected after the
    // function returns.
    ui::Application::shared().reset();
    ui::View::setAnimationsEnabled(animations);
    // `failure` is set only when a write failed; otherwise every entry's file is in `written`, in
    // list order.
    if (!failure.empty())
        return std::unexpected(failure);
    return written;
}
