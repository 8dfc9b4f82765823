#pragma once

#include "platform/ui/controller/ViewController.h"
#include "zelutils/Export.h"

#include <string>

namespace zel::Utils {

// The library's look for the HUD, set on it before every shortcut shows it
// (overwriting what a caller set): the lightest system grey box, a system grey
// platform activity indicator, a clear backdrop and the 14-point rounded
// system font (the plain one where no rounded design is installed).
ZEL_API void applyHouseHUDStyle();

// Shows the HUD with the text, blocking touches, when there is a top-most
// screen; otherwise does nothing. Main thread.
ZEL_API void showHUD(const std::string& text);
// The same when some window of the application is key.
ZEL_API void showHudOnWindow(const std::string& text);
// As showHUD(text), and takes the HUD away without a fade `seconds` later.
ZEL_API void showHUDOnlyText(const std::string& text, double seconds);

} // namespace zel::Utils

namespace zel {

// Applies the house style on the calling thread, then shows the HUD with the
// text: at once when the caller is on the main thread, else from the main
// queue. The controller itself is not used.
ZEL_API void showHUD(ui::ViewController& controller, const std::string& text, bool onMainThread);
// Hides the HUD on a later turn of the main queue: with its fade when
// animated, at once otherwise. The controller itself is not used.
ZEL_API void dismissHUD(ui::ViewController& controller, bool isAnimated);

} // namespace zel
