#pragma once

#include "platform/graphics/Image.h"
#include "platform/ui/view/View.h"

#include <string>
#include <vector>

namespace hudpreview {

// One row of frames of an animated view, each the view's layer tree evaluated
// at one media time, with that time (relative to the first frame) under it and
// a title above the row.
struct ContactSheet {
    std::string title;
    // The view whose layers carry the animations; drawn centred in each cell.
    std::shared_ptr<ui::View> subject;
    // Media time of the first frame and the spacing between frames, in seconds.
    double startTime = 0;
    double step = 0.1;
    int frameCount = 11;
    graphics::Color cellColor = graphics::Color::systemGray6();

    graphics::Image render(double scale = 2) const;
};

} // namespace hudpreview
