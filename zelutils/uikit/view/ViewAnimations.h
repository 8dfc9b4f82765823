#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Point.h"
#include "platform/ui/animation/Transition.h"
#include "platform/ui/view/View.h"
#include "zelutils/Export.h"

#include <optional>
#include <string>

namespace zel {

// Shows or hides the view; animated, with a 0.25 s fade of its alpha, the
// hidden flag taking the value when the fade completes. A hidden view that is
// to be shown starts from alpha 0.
ZEL_API void setIsHidden(ui::View& view, bool hidden, bool animated);

// Slides the layer's position between centre.x − width and centre.x + width
// and back (one cycle takes 2 × duration), `repeatCount` times, under the key
// "position"; the animation is removed when it ends.
ZEL_API void animateView(ui::View& view, graphics::Point center, double width, double duration,
                         float repeatCount);

// Colours the border and pulses its width from minimum to maximum and back,
// 1 s each way, forever, under the key "pulseAnimation".
ZEL_API void applyPulsatingAnimation(ui::View& view, double minimumWidth, double maximumWidth,
                                     const graphics::Color& color);

// A springy pulse of the scale from one value to the other and back, forever
// (initial velocity 0.5, damping 1), under the key when one is given.
ZEL_API void pulsate(ui::View& view, double duration, double fromValue, double toValue,
                     const std::optional<std::string>& forKey);

// Removes the layer animation stored under the key.
ZEL_API void removePulsatingAnimation(ui::View& view, const std::string& forKey);

// Shakes the layer horizontally between +translation and −translation,
// `count` times over `duration` in all, under the key "shake". Each
// repetition lasts duration ÷ count; a count that is not above 0 (or not a
// number) plays one shake over the whole duration instead of dividing by it.
// An infinite count repeats forever at the default animation duration.
ZEL_API void shake(ui::View& view, float count, double duration, float withTranslation);

// Fades the view out in a view transition with the ease-out curve, then hides it.
ZEL_API void hideWithTransition(ui::View& view, double withDuration);

// Grows the view from 1 % of its size to full size with a spring (damping 1,
// no initial velocity). The alpha is not touched.
ZEL_API void fadeIn(ui::View& view, double withDuration);

// Shrinks the view to 95 % over the duration, then back to full size over the same.
ZEL_API void scaleAnimation(ui::View& view, double duration);

// Makes the transition a 0.35 s push from the right; returns it for chaining.
ZEL_API ui::Transition& push(ui::Transition& transition);

} // namespace zel
