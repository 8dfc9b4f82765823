#pragma once

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/window/Window.h"
#include "zelutils/Export.h"

#include <functional>
#include <memory>

namespace zel {

// Replaces the window's root view controller. Animated, it runs a view
// transition of the window with the duration and options, in which the root
// is swapped with view animations switched off (so the new root's own layout
// does not animate); the completion runs when the transition ends. Not
// animated, the root is set at once and the completion is not run.
ZEL_API void switchRootViewController(ui::Window& window,
                                      const std::shared_ptr<ui::ViewController>& controller, bool animated,
                                      double duration, ui::AnimationOptions options,
                                      std::function<void()> completion);

// Hides the window and detaches it from its scene.
ZEL_API void dismiss(ui::Window& window);

} // namespace zel
