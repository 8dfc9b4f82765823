#pragma once

#include "platform/graphics/Color.h"
#include "platform/ui/view/View.h"
#include "zelutils/Export.h"
#include "zelutils/hud/AnimationType.h"

namespace zel {

// Adds the shape layers of an indicator animation, with their endless
// animations, to the host view's layer (which the caller has emptied). The
// drawing fills the host's frame size (60 x 60 in the HUD); the phases of the
// layers count from the media time read once at the start. The platform's
// activity indicator (systemActivityIndicator) is a view the HUD adds itself:
// for it nothing is added here.
//
//     auto host = ui::View::create({0, 0, 60, 60});
//     buildIndicator(AnimationType::circleSpinFade, *host, graphics::Color::lightGray());
ZEL_API void buildIndicator(AnimationType type, ui::View& host, const graphics::Color& color);

} // namespace zel
