#pragma once

// Puts the HUD tests in a small application: one foreground scene with a key
// window and a root screen, a clock (timers, delayed work and media time) that
// moves only when the test advances it, and a hidden HUD with its default
// appearance.

#include "platform/foundation/runloop/RunLoop.h"
#include "platform/foundation/time/ManualClock.h"
#include "platform/ui/animation/MediaClock.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"
#include "zelutils/hud/ProgressHUD.h"

#include <chrono>
#include <gtest/gtest.h>

class HUDFixture : public ::testing::Test {
protected:
    // Media time at the start: far from 0, where a begin time of 0 would mean "now".
    static constexpr std::chrono::seconds mediaStart{1000};

    void SetUp() override {
        clock = foundation::ManualClock::create({}, mediaStart);
        foundation::Clock::install(clock);

        ui::Application::shared().reset();
        scene = ui::WindowScene::create();
        ui::Application::shared().connect(scene);
        window = ui::Window::create(scene);
        window->setRootViewController(ui::ViewController::create());
        window->makeKeyAndVisible();

        resetHUD();
    }

    void TearDown() override {
        resetHUD();
        ui::Application::shared().reset();
        foundation::Clock::install(nullptr);
    }

    static void resetHUD() {
        drain();
        zel::ProgressHUD::remove();
        drain();
        using graphics::Color;
        zel::ProgressHUD::setAnimationType(zel::AnimationType::systemActivityIndicator);
        zel::ProgressHUD::setColorBackground(Color::clear());
        zel::ProgressHUD::setColorHUD(Color::systemGray6());
        zel::ProgressHUD::setColorStatus(Color::label());
        zel::ProgressHUD::setColorAnimation(Color::lightGray());
        zel::ProgressHUD::setColorProgress(Color::lightGray());
        zel::ProgressHUD::setFontStatus(graphics::Font::systemFont(14));
    }

    // Runs every work item the main queue holds (and what they post).
    static void drain() { foundation::RunLoop::main().runPending(); }

    void advance(std::chrono::milliseconds by) {
        clock->advance(by);
        drain();
    }
    static double mediaNow() { return ui::MediaClock::now(); }

    static zel::ProgressHUD& hud() { return *zel::ProgressHUD::shared(); }

    std::shared_ptr<foundation::ManualClock> clock;
    std::shared_ptr<ui::WindowScene> scene;
    std::shared_ptr<ui::Window> window;
};
