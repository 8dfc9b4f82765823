#pragma once

#include <platform/graphics/Image.h>
#include <platform/ui/controller/NavigationController.h>
#include <platform/ui/window/Window.h>

// The screen as a person sees it: the window drawn by the interface platform
// (the web view shows the engine's own snapshot of the page), with the bar's
// title and its buttons drawn on top, which the platform leaves to the host.
graphics::Image drawScreen(ui::Window& window, ui::NavigationController& navigation, double scale);
