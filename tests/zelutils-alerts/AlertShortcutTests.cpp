/*
 * Tests the alert shortcuts of zel::Utils against a real window hierarchy. Each test's fixture
 * resets the shared application, turns animations off, and builds a scene, a key window and a root
 * view controller that alerts are presented on. A table of cases gives each shortcut's expected
 * title, message, button titles, preferred button and what each tap records. One test shows every
 * case once per button so that each button gets tapped. The text-field shortcut is checked
 * separately for its starting text, its button order and which callback a confirm or a cancel
 * reaches.
 */
#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/ui/controller/AlertController.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"
#include "zelutils/hud/UtilsAlerts.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using ui::AlertController;

namespace {

class AlertShortcuts : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting first drops scenes and windows left behind by an earlier test, so the scene
        // connected below is the only one the shortcuts can find.
        ui::Application::shared().reset();
        // With animations off, presenting and dismissing complete without waiting on timers.
        // TearDown turns them back on so later suites see the default.
        ui::View::setAnimationsEnabled(false);
        scene = ui::WindowScene::create();
        ui::Application::shared().connect(scene);
        window = ui::Window::create(scene);
        home = ui::ViewController::create();
        window->setRootViewController(home);
        // Making the window key and visible gives the top-view-controller shortcuts a key window
        // to search; resetting the application takes that window away again.
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        ui::View::setAnimationsEnabled(true);
        ui::Application::shared().reset();
    }

    // Null when nothing is presented or when the presented controller is not an AlertController,
    // so every caller asserts on the result before using it.
    std::shared_ptr<AlertController> shownAlert() const {
        return std::dynamic_pointer_cast<AlertController>(home->presentedViewController());
    }

    // Taps the button at `index` of the alert on screen. Without animations the
    // dismissal's completion, which runs the handler, is queued on the main
    // queue; once a marker queued after it has run, so has the handler.
    void tap(std::size_t index) {
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        // The index is checked before it is used, so a case listing more buttons than the alert
        // has fails here instead of reading past the end of actions().
        ASSERT_LT(index, alert->actions().size());
        ASSERT_TRUE(alert->tap(*alert->actions()[index]));
        bool drained = false;
        foundation::DispatchQueue::main().async([&] { drained = true; });
        // The wait is capped at five seconds, so a handler that is never queued makes runUntil
        // return false and the assertion fail instead of hanging the suite.
        ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return drained; }, 5s));
    }

    std::shared_ptr<ui::WindowScene> scene;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::ViewController> home;
    // Filled by the handlers that record() builds. The table test clears it before each show, so
    // it holds only the effect of that one tap.
    std::vector<std::string> runs;
};

// One shortcut call and what it must produce. show presents the alert on the given controller and
// may record into runs; the other fields are compared with the alert's title, message, button
// titles in order, and preferred action.
struct Case {
    const char* name;
    std::function<void(ui::ViewController& view, std::vector<std::string>& runs)> show;
    std::string title;
    // std::nullopt expects the alert to have no plain message. This holds for the multi-line form,
    // which sets its text as an attributed message instead.
    std::optional<std::string> message;
    std::vector<std::string> buttons;
    // Index into buttons of the expected preferred action; std::nullopt expects none.
    std::optional<std::size_t> preferred;
    // What each button runs, by its index: the name it records, or none.
    std::vector<std::optional<std::string>> actions;
};

// runs is captured by reference, so the handler must not outlive the vector. Here it is the
// fixture's member, which lives for the whole test. name is captured by value.
std::function<void()> record(std::vector<std::string>& runs, std::string name) {
    return [&runs, name] { runs.push_back(name); };
}

const std::vector<Case>& cases() {
    using namespace zel::Utils;
    // Static, so the table and its lambdas are built once, on first use, and shared by every call.
    static const std::vector<Case> table{
        {"top one button",
         [](ui::ViewController&, auto& runs) {
             showAlertFromTopViewController("Watered.", "Done", "OK", record(runs, "ok"));
         },
         "Done",
         "Watered.",
         {"OK"},
         std::nullopt,
         {"ok"}},
        {"top two buttons",
         [](ui::ViewController&, auto& runs) {
             // An empty std::function goes with "Later": tapping it dismisses the alert but
             // records nothing, which the actions column shows as std::nullopt.
             showAlertFromTopViewController("Water now?", "Fern", "Later", {}, "Water",
                                            record(runs, "water"));
         },
         "Fern",
         "Water now?",
         {"Later", "Water"},
         std::nullopt,
         {std::nullopt, "water"}},
        {"one button reads the title",
         [](ui::ViewController& view, auto&) { showAlert("Saved the reminder.", "All set", view); },
         "All set",
         "Saved the reminder.",
         {"All set"},
         std::nullopt,
         {std::nullopt}},
        {"one button with action",
         [](ui::ViewController& view, auto& runs) {
             // In the one-button form the button reads the title argument, so "Sign in" is both
             // the title and the only button.
             showAlert("Signed out.", "Sign in", view, record(runs, "sign in"));
         },
         "Sign in",
         "Signed out.",
         {"Sign in"},
         std::nullopt,
         {"sign in"}},
        {"two buttons",
         [](ui::ViewController& view, auto& runs) {
             // Argument order: message, title, first button, its handler, second button, its
             // handler, then the presenting controller.
             showAlert("Delete the fern?", "Delete", "Keep", record(runs, "keep"), "Delete",
                       record(runs, "delete"), view);
         },
         "Delete",
         "Delete the fern?",
         {"Keep", "Delete"},
         std::nullopt,
         {"keep", "delete"}},
        {"multi-line message",
         [](ui::ViewController& view, auto& runs) {
             // Unlike the other forms, this one expects no plain message and marks its first
             // button, "Got it", as preferred.
             showAlertMultilineMessage("One\nTwo", "News", "Got it", record(runs, "got it"), "Later", {},
                                       view);
         },
         "News",
         std::nullopt,
         {"Got it", "Later"},
         0,
         {"got it", std::nullopt}},
    };
    return table;
}

} // namespace

// A tap dismisses the alert, so each case is shown again for every button; "two buttons" is
// presented twice, tapping Keep and then Delete.
TEST_F(AlertShortcuts, ButtonsOrderPreferredActionAndWhatEachTapRuns) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        for (std::size_t button = 0; button < c.buttons.size(); ++button) {
            runs.clear();
            c.show(*home, runs);
            auto alert = shownAlert();
            ASSERT_TRUE(alert);
            // Every shortcut in the table must use the alert style, and every action must use the
            // default style.
            EXPECT_EQ(alert->preferredStyle(), ui::AlertControllerStyle::alert);
            EXPECT_EQ(alert->title(), c.title);
            EXPECT_EQ(alert->message(), c.message);
            std::vector<std::string> titles;
            for (const auto& action : alert->actions()) {
                // value_or("") turns an action without a title into an empty string, which matches
                // no entry in the table.
                titles.push_back(action->title().value_or(""));
                EXPECT_EQ(action->style(), ui::AlertActionStyle::defaultStyle);
            }
            EXPECT_EQ(titles, c.buttons);
            // Picks the action at the preferred index, or nullptr when there is none; for
            // "multi-line message" that is actions()[0], the "Got it" button.
            EXPECT_EQ(alert->preferredAction(), c.preferred ? alert->actions()[*c.preferred] : nullptr);

            tap(button);
            EXPECT_EQ(home->presentedViewController(), nullptr);
            // Expects exactly one recorded name or none. A handler that runs twice, or the handler
            // of another button, makes the vectors differ.
            EXPECT_EQ(runs, c.actions[button] ? std::vector{*c.actions[button]} : std::vector<std::string>{});
        }
    }
}

// The top-view-controller forms present on the topmost presented controller of the key window,
// here the sheet, and present nowhere when there is no key window.
TEST_F(AlertShortcuts, TopViewControllerFormsShowOnTheScreenOnTopOrNowhere) {
    auto sheet = ui::ViewController::create();
    home->present(sheet, false);
    zel::Utils::showAlertFromTopViewController("Watered.", "Done", "OK", {});
    EXPECT_TRUE(std::dynamic_pointer_cast<AlertController>(sheet->presentedViewController()));

    // Dismissing the sheet's presentation clears its slot, so the check at the end starts from
    // nothing presented.
    sheet->dismiss(false); // takes the alert off
    ASSERT_EQ(sheet->presentedViewController(), nullptr);

    // After the reset there is no key window, so the two-button call must not present anything,
    // and the sheet stays without a presented controller.
    ui::Application::shared().reset(); // no key window any more
    zel::Utils::showAlertFromTopViewController("Watered.", "Done", "OK", {}, "Undo", {});
    EXPECT_EQ(sheet->presentedViewController(), nullptr);
}

TEST_F(AlertShortcuts, MultilineMessageIsLeftAlignedInTheRoundedFourteenPointFont) {
    zel::Utils::showAlertMultilineMessage("First line\nSecond line", "News", "OK", {}, "Later", {}, *home);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    const auto message =
        std::any_cast<std::optional<graphics::AttributedString>>(*alert->value("attributedMessage"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->string(), "First line\nSecond line");
    ASSERT_EQ(message->runs().size(), 1u); // the attributes cover the whole text
    const auto& attributes = message->runs()[0].attributes;
    const graphics::Font plain = graphics::Font::systemFont(14);
    // withDesign may give no font, and then the plain 14-point system font is expected, so the
    // check holds whether or not a rounded design is available.
    EXPECT_EQ(attributes.font, plain.withDesign(graphics::FontDesign::rounded).value_or(plain));
    ASSERT_TRUE(attributes.paragraphStyle);
    EXPECT_EQ(attributes.paragraphStyle->alignment, graphics::TextAlignment::left);
}

TEST_F(AlertShortcuts, TextEntryFieldShowsTheSavedValueElseThePlaceholder) {
    struct FieldCase {
        std::optional<std::string> saved;
        std::optional<std::string> placeholder;
        std::optional<std::string> expectedText;
        std::optional<std::string> expectedPlaceholder;
    };
    // A saved value becomes the text and no placeholder is set; with no saved value the
    // placeholder shows; with neither, both stay unset.
    for (const FieldCase& c : {FieldCase{"Fern", "Name", "Fern", std::nullopt},
                               FieldCase{std::nullopt, "Name", std::nullopt, "Name"},
                               FieldCase{std::nullopt, std::nullopt, std::nullopt, std::nullopt}}) {
        zel::Utils::showAlertViewWithTextField(
            "Name the plant.", "Rename", c.saved, c.placeholder, *home, [](const std::string&) {},
            [](bool) {});
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_EQ(alert->textFields().size(), 1u);
        EXPECT_EQ(alert->textFields()[0]->text(), c.expectedText);
        EXPECT_EQ(alert->textFields()[0]->placeholder(), c.expectedPlaceholder);
        ASSERT_EQ(alert->actions().size(), 2u);
        // In every case the second action, the confirm button, is the preferred one.
        EXPECT_EQ(alert->preferredAction(), alert->actions()[1]);
        // Dismissed without animation so that the next iteration presents on a free home
        // controller.
        alert->dismiss(false);
    }
}

TEST_F(AlertShortcuts, TextEntryButtonsReadApart) {
    struct TitleCase {
        std::string title;
        std::string confirm;
    };
    // An empty title makes the confirm button fall back to "OK"; the cancel button reads "Cancel"
    // in both cases.
    for (const TitleCase& c : {TitleCase{"Rename", "Rename"}, TitleCase{"", "OK"}}) {
        zel::Utils::showAlertViewWithTextField(
            "Name the plant.", c.title, std::nullopt, "Name", *home, [](const std::string&) {}, [](bool) {});
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_EQ(alert->actions()[0]->title(), "Cancel") << "cancel first";
        EXPECT_EQ(alert->actions()[1]->title(), c.confirm) << "confirm second";
        alert->dismiss(false);
    }
}

TEST_F(AlertShortcuts, TextEntryConfirmAndCancel) {
    struct EntryCase {
        const char* typed;
        std::size_t button;
        std::vector<std::string> entered;
        std::vector<bool> cancelled;
    };
    // Typed text reaches the entry callback unchanged, spaces included. Cancel passes true to the
    // cancel callback and never calls the entry callback.
    for (const EntryCase& c : {EntryCase{"  Fern by the window ", 1, {"  Fern by the window "}, {}},
                               EntryCase{"", 1, {}, {}}, // an empty field calls neither
                               EntryCase{"Fern", 0, {}, {true}}}) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> entered;
        std::vector<bool> cancelled;
        zel::Utils::showAlertViewWithTextField(
            "Name the plant.", "Rename", std::nullopt, "Name", *home,
            [&](const std::string& text) { entered.push_back(text); },
            [&](bool flag) { cancelled.push_back(flag); });
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        alert->textFields()[0]->setText(c.typed);
        // tap drains the main queue, so both vectors hold their final contents when they are
        // checked.
        tap(c.button);
        EXPECT_EQ(entered, c.entered);
        EXPECT_EQ(cancelled, c.cancelled);
        EXPECT_EQ(home->presentedViewController(), nullptr);
    }
}
