/*
 * Checks alert controllers presented from a window's root controller. The tests cover action order
 * and the preferred action, and when taps are accepted and handlers run. They also cover key-value
 * access to the title and attributed message, text fields, and the rendered layout of alerts and
 * action sheets. Each test starts from a reset shared application with one scene, a key window, a
 * white home controller, and animations off. Handlers record their titles in `tapped`. A handler
 * runs only after dismissal, so tests wait on the main run loop until `tapped` fills.
 */
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/ui/controller/AlertController.h"
#include "platform/ui/controller/AlertView.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace std::chrono_literals;

namespace {

class Alerts : public ::testing::Test {
protected:
    void SetUp() override {
        // The shared application is reset first so each test starts from the same state.
        Application::shared().reset();
        // With animations off, the tests expect present and dismiss to take effect inside the call
        // even when `animated` is true, and they check this right after each call.
        View::setAnimationsEnabled(false);
        scene = WindowScene::create();
        Application::shared().connect(scene);
        window = Window::create(scene);
        home = ViewController::create();
        home->view()->setBackgroundColor(graphics::Color::white());
        window->setRootViewController(home);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // Restored here because the flag is global and outlives the fixture.
        View::setAnimationsEnabled(true);
        Application::shared().reset();
    }

    bool runUntil(const std::function<bool()>& done) {
        // Five seconds bounds each wait; the result is false if `done` never holds.
        return foundation::RunLoop::main().runUntil(done, 5s);
    }

    std::shared_ptr<AlertAction> recording(const std::string& title,
                                           AlertActionStyle style = AlertActionStyle::defaultStyle) {
        // The handler records the title and checks that the alert is already gone when it runs.
        return AlertAction::create(title, style, [this](AlertAction& action) {
            tapped.push_back(*action.title());
            // The handler runs once the alert is gone.
            EXPECT_EQ(home->presentedViewController(), nullptr);
        });
    }

    std::shared_ptr<WindowScene> scene;
    std::shared_ptr<Window> window;
    std::shared_ptr<ViewController> home;
    std::vector<std::string> tapped;
};

} // namespace

TEST_F(Alerts, KeepsActionsInOrderAndTakesOnlyItsOwnPreferredAction) {
    auto alert = AlertController::create("Fern", "Water it?", AlertControllerStyle::alert);
    auto later = recording("Later");
    auto water = recording("Water");
    alert->addAction(later);
    alert->addAction(water);
    // Adding an action that is already present is ignored, so the list stays [later, water].
    alert->addAction(later); // not twice
    EXPECT_EQ(alert->actions(), (std::vector{later, water}));
    EXPECT_EQ(alert->title(), "Fern");
    EXPECT_EQ(alert->message(), "Water it?");

    alert->setPreferredAction(water);
    EXPECT_EQ(alert->preferredAction(), water);
    // An action that is not among the alert's own leaves the preferred action unchanged; nullptr
    // clears it.
    alert->setPreferredAction(recording("Elsewhere"));
    EXPECT_EQ(alert->preferredAction(), water);
    alert->setPreferredAction(nullptr);
    EXPECT_EQ(alert->preferredAction(), nullptr);
}

TEST_F(Alerts, TapDismissesTheAlertThenRunsTheHandlerOnce) {
    auto alert = AlertController::create("Fern", "Water it?", AlertControllerStyle::alert);
    auto later = recording("Later");
    auto water = recording("Water");
    alert->addAction(later);
    alert->addAction(water);
    // A tap before presentation is refused.
    EXPECT_FALSE(alert->tap(*water)); // not on screen yet

    home->present(alert, true);
    ASSERT_EQ(home->presentedViewController(), alert);
    // The alert's view is added straight to the window, not to the home controller's view.
    EXPECT_EQ(alert->view()->superview(), window);
    ASSERT_TRUE(alert->tap(*water));
    // The tap dismisses at once, but the handler has not run yet; it runs on a later pass of the
    // main loop.
    EXPECT_EQ(home->presentedViewController(), nullptr);
    EXPECT_TRUE(tapped.empty());
    ASSERT_TRUE(runUntil([&] { return !tapped.empty(); }));
    EXPECT_EQ(tapped, std::vector<std::string>{"Water"});
    // After dismissal every tap is refused, and the view has left the window.
    EXPECT_FALSE(alert->tap(*later)); // gone
    EXPECT_EQ(alert->view()->superview(), nullptr);
}

TEST_F(Alerts, RefusesTapsOnDisabledAndForeignActions) {
    auto alert = AlertController::create("Fern", std::nullopt, AlertControllerStyle::alert);
    auto water = recording("Water");
    water->setEnabled(false);
    alert->addAction(water);
    home->present(alert, false);
    // Disabled actions and actions that belong to another alert are refused, and the alert stays
    // presented.
    EXPECT_FALSE(alert->tap(*water));
    EXPECT_FALSE(alert->tap(*recording("Other")));
    EXPECT_EQ(home->presentedViewController(), alert);
}

TEST_F(Alerts, ButtonsOfTheAlertViewTapTheirActions) {
    auto alert = AlertController::create("Fern", "Water it?", AlertControllerStyle::alert);
    alert->addAction(recording("Later"));
    alert->addAction(recording("Water"));
    home->present(alert, false);
    // The alert's view is an AlertView with one button per action, in the order the actions were
    // added.
    auto view = std::dynamic_pointer_cast<AlertView>(alert->view());
    ASSERT_TRUE(view);
    ASSERT_EQ(view->actionButtons().size(), 2u);
    EXPECT_EQ(view->actionButtons()[1]->currentTitle(), "Water");
    // Firing the button's touch-up event has the same effect as a tap: the recorded handler runs.
    view->actionButtons()[1]->sendActions(ControlEvents::touchUpInside);
    ASSERT_TRUE(runUntil([&] { return !tapped.empty(); }));
    EXPECT_EQ(tapped, std::vector<std::string>{"Water"});
}

TEST_F(Alerts, KeyValuePropertiesIncludeTheAttributedMessage) {
    auto alert = AlertController::create("Fern", std::nullopt, AlertControllerStyle::alert);
    const graphics::AttributedString message("Line one\nLine two", {.font = graphics::Font::systemFont(14)});
    // setValue takes a value and a key name and reports whether it stored the value.
    EXPECT_TRUE(alert->setValue(message, "attributedMessage"));
    EXPECT_EQ(alert->attributedMessage(), message);
    // `value` returns a std::any holding an optional, so the cast must name the optional type.
    EXPECT_EQ(std::any_cast<std::optional<graphics::AttributedString>>(*alert->value("attributedMessage")),
              message);
    // Setting the attributed message leaves the plain message unset.
    EXPECT_EQ(alert->message(), std::nullopt);

    // A value of the wrong type or an unknown key is refused and changes nothing; `value` for an
    // unknown key is empty.
    EXPECT_FALSE(alert->setValue(std::string("plain"), "attributedMessage")); // wrong type
    EXPECT_FALSE(alert->setValue(message, "subtitle"));                       // no such key
    EXPECT_FALSE(alert->value("subtitle"));
    EXPECT_TRUE(alert->setValue(std::string("Rose"), "title"));
    EXPECT_EQ(alert->title(), "Rose");
    // Changing the title leaves the attributed message as it was.
    EXPECT_EQ(alert->attributedMessage(), message);
}

TEST_F(Alerts, TextFieldsAreConfiguredAndReadableAlertsOnly) {
    auto alert = AlertController::create("Name", std::nullopt, AlertControllerStyle::alert);
    // The configuration runs as the field is added, so the placeholder is already set before
    // presentation.
    alert->addTextField([](TextField& field) { field.setPlaceholder("Plant name"); });
    alert->addTextField();
    ASSERT_EQ(alert->textFields().size(), 2u);
    EXPECT_EQ(alert->textFields()[0]->placeholder(), "Plant name");
    alert->textFields()[1]->setText("Fern");
    EXPECT_EQ(alert->textFields()[1]->text(), "Fern");

    auto sheet = AlertController::create("Name", std::nullopt, AlertControllerStyle::actionSheet);
    bool configured = false;
    // Action sheets take no text fields: the field is not added and its configuration never runs.
    sheet->addTextField([&](TextField&) { configured = true; });
    EXPECT_TRUE(sheet->textFields().empty());
    EXPECT_FALSE(configured);
}

TEST_F(Alerts, TheFirstTextFieldTakesTypingWhileTheAlertShows) {
    auto alert = AlertController::create("Name", std::nullopt, AlertControllerStyle::alert);
    alert->addTextField();
    alert->addTextField();
    alert->addAction(recording("Save"));
    home->present(alert, false);
    // Presenting makes the first of the two fields the window's first responder, so sendText types
    // into it.
    EXPECT_EQ(window->firstResponder(), alert->textFields()[0]);
    window->sendText("Fern");
    EXPECT_EQ(alert->textFields()[0]->text(), "Fern");

    ASSERT_TRUE(alert->tap(*alert->actions()[0]));
    // Tapping an action ends editing and leaves the window with no first responder.
    EXPECT_FALSE(alert->textFields()[0]->isEditing());
    EXPECT_EQ(window->firstResponder(), nullptr) << "typing no longer goes to the alert";
}

TEST_F(Alerts, RenderedAlertShowsItsBoxOverADimmedScreen) {
    auto alert = AlertController::create("Delete plant?", "Its watering history goes too.",
                                         AlertControllerStyle::alert);
    alert->addTextField([](TextField& field) { field.setPlaceholder("Type DELETE"); });
    alert->addAction(recording("Cancel", AlertActionStyle::cancel));
    alert->addAction(recording("Delete", AlertActionStyle::destructive));
    home->present(alert, true);
    // Rendered at scale 2, so the point (x, y) is the pixel (2x, 2y).
    const graphics::Image image = LayerRenderer::image(*window->layer(), 2);
    ASSERT_TRUE(image.writePNG("alert.png").has_value());

    auto view = std::dynamic_pointer_cast<AlertView>(alert->view());
    // The box frame is in window coordinates, while the button and title frames are relative to
    // the box, hence the offsets below.
    const graphics::Rect box = view->box()->frame();
    EXPECT_NEAR(box.midX(), window->bounds().midX(), 0.5);
    EXPECT_NEAR(box.midY(), window->bounds().midY(), 0.5);
    EXPECT_EQ(box.width(), 270);
    // Two short titles sit side by side at the bottom of the box.
    const graphics::Rect cancel = view->actionButtons()[0]->frame();
    const graphics::Rect remove = view->actionButtons()[1]->frame();
    EXPECT_EQ(cancel.minY(), remove.minY());
    // The second button's bottom edge is the box's bottom edge.
    EXPECT_EQ(remove.maxY(), box.height());
    // Cancel ends before Delete begins, with less than a point of overlap allowed.
    EXPECT_LT(cancel.maxX(), remove.minX() + 1);

    // Pixel (4, 4) is the point (2, 2), outside the centered box, so it shows the white screen
    // under the veil.
    const auto corner = image.pixelColor(4, 4)->components();
    EXPECT_NEAR(corner.red, 0.8, 0.02); // white under a 20% black veil
    // The title is drawn in the box, the destructive title in red.
    const graphics::Rect title = view->titleLabel()->frame().offsetBy(box.minX(), box.minY());
    bool inked = false;
    // Steps of half a point visit each pixel column along the title's middle row, looking for one
    // dark enough to be text.
    for (double x = title.minX(); x < title.maxX() && !inked; x += 0.5)
        inked =
            image.pixelColor(static_cast<int>(x * 2), static_cast<int>(title.midY() * 2))->components().red <
            0.3;
    EXPECT_TRUE(inked);
    bool red = false;
    const graphics::Rect removeOnScreen = remove.offsetBy(box.minX(), box.minY());
    for (double x = removeOnScreen.minX(); x < removeOnScreen.maxX() && !red; x += 0.5) {
        const auto c = image.pixelColor(static_cast<int>(x * 2), static_cast<int>(removeOnScreen.midY() * 2))
                           ->components();
        // A high red channel with a low green one marks red ink; white would have both high.
        red = c.red > 0.8 && c.green < 0.4;
    }
    EXPECT_TRUE(red);
}

TEST_F(Alerts, ActionSheetPutsCancelActionsInTheirOwnBoxAtTheBottom) {
    auto sheet = AlertController::create("Fern", "Choose what to do", AlertControllerStyle::actionSheet);
    // Cancel is added first, so it is button 0, yet it must be laid out below the others.
    sheet->addAction(recording("Cancel", AlertActionStyle::cancel));
    sheet->addAction(recording("Water now"));
    sheet->addAction(recording("Delete", AlertActionStyle::destructive));
    home->present(sheet, false);
    const graphics::Image image = LayerRenderer::image(*window->layer(), 2);
    ASSERT_TRUE(image.writePNG("action-sheet.png").has_value());

    auto view = std::dynamic_pointer_cast<AlertView>(sheet->view());
    const auto& buttons = view->actionButtons();
    const auto onScreen = [&](std::size_t i) {
        // Converted into the alert view's coordinates so that buttons in different boxes can be
        // compared.
        return buttons[i]->convert(buttons[i]->bounds(), view.get());
    };
    EXPECT_GT(onScreen(0).minY(), onScreen(2).maxY());                // cancel below the rest
    EXPECT_LT(onScreen(1).minY(), onScreen(2).minY());                // the others in order
    EXPECT_NEAR(onScreen(0).maxY(), window->bounds().maxY() - 34, 1); // above the home indicator
}
