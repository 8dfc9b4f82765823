#pragma once

#include "platform/ui/window/Window.h"

#include <memory>

namespace zel {

// The application's key window as the interface utilities read it: the key
// window among the windows of the first window scene that is active in the
// foreground; none without such a scene or without a key window in it.
std::shared_ptr<ui::Window> foregroundKeyWindow();

} // namespace zel
