#pragma once

namespace ui {

// How a view shows its content (its image or drawing) when the content's size
// differs from the view's bounds.
enum class ContentMode {
    scaleToFill,
    scaleAspectFit,
    scaleAspectFill,
    redraw,
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
};

} // namespace ui
