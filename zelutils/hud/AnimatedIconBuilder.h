#pragma once

#include "platform/graphics/Color.h"
#include "platform/ui/view/View.h"
#include "zelutils/Export.h"
#include "zelutils/hud/AnimatedIcon.h"

namespace zel {

// Adds the strokes of an icon to the host view's layer (which the caller has
// emptied) and draws them once, each stroke from nothing to its end, where it
// stays. The drawing fills the host's frame width (70 in the HUD). `delayed`
// holds the first stroke back 0.25 s, for a HUD that is still fading in.
ZEL_API void buildAnimatedIcon(AnimatedIcon icon, ui::View& host, const graphics::Color& color, bool delayed);

} // namespace zel
