#pragma once

#include <platform/graphics/Image.h>
#include <platform/ui/window/Window.h>

// The screen as a person sees it: the window drawn by the interface platform,
// the bar's title and buttons included (the web view shows the engine's own
// snapshot of the page).
graphics::Image drawScreen(ui::Window& window, double scale);
