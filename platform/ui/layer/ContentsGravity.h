#pragma once

namespace ui {

// Where a layer's bitmap goes in its bounds: stretched, scaled to fit or to
// fill keeping its aspect ratio, or at its own size against a side or corner.
enum class ContentsGravity {
    resize,
    resizeAspect,
    resizeAspectFill,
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
