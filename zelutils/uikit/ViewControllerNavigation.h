#pragma once

#include "platform/graphics/Color.h"
#include "platform/ui/controller/ViewController.h"
#include "zelutils/Export.h"

#include <memory>

namespace zel {

// The screen on top of the controller's hierarchy: what it presents first,
// then the visible screen of a navigation controller or the selected one of
// a tab-bar controller, recursively; else the controller itself.
ZEL_API std::shared_ptr<ui::ViewController> topMostViewController(ui::ViewController& controller);

// Whether the controller is shown modally: not when it is above the root of
// its navigation stack; yes when it (or its navigation stack, or the tab-bar
// controller it is in, presented by another tab-bar controller) was presented.
ZEL_API bool isModal(ui::ViewController& controller);

// Makes the left bar button item a back button with the image "customBack"
// of the main bundle, drawn in the tint colour, that pops the navigation
// stack. Without that image the button shows the text "Back".
ZEL_API void prepareBackButton(ui::ViewController& controller, const graphics::Color& tintColor);

} // namespace zel
