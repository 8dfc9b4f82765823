#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/Rect.h"

#include <optional>

namespace ui {

class Layer;

// Where drawing a layer tree can leave paint: its background, content,
// border, its sublayers where it does not cut them at its bounds, and its
// shadow spread by the blur and moved by the offset. What a layer cannot say
// of itself counts as everywhere, so an area it reports is never too small.
class PLATFORM_API LayerInk {
public:
    // The area of "everywhere": far beyond any window.
    static const graphics::Rect unbounded;

    // The tree's ink in the layer's own bounds space; none when it draws nothing.
    static std::optional<graphics::Rect> ofTree(const Layer& layer);
    // The same in the superlayer's space (the layer's position and transform applied).
    static std::optional<graphics::Rect> ofTreeInSuperlayer(const Layer& layer);
    // The transform from the layer's sublayers' superlayer space to its bounds
    // space: its sublayer transform about the bounds' centre.
    static graphics::AffineTransform sublayerSpace(const Layer& layer);
    // Whether the layer draws a shadow.
    static bool hasShadow(const Layer& layer);
};

} // namespace ui
