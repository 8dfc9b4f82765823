#pragma once

#include "platform/graphics/Size.h"

namespace ui {

class View;

// A small constraint solver: the constraints a view holds place its direct
// subviews (those not placed by their frames) from the view's bounds, their
// siblings and their own content size. It propagates equalities, then lets
// content sizes and current frames fill what is still open, then applies the
// inequalities. No optimisation of priorities: among conflicting
// constraints the one applied first (required before optional) wins.
class LayoutEngine {
public:
    // Sets the frames of the view's constrained subviews.
    static void layOutSubviews(View& container);
    // The size the view's constraints and content give it, with `target`
    // for what they leave open.
    static graphics::Size fittingSize(View& view, graphics::Size target);
};

} // namespace ui
