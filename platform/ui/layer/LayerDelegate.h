#pragma once

#include "platform/foundation/Export.h"

namespace graphics {
class GraphicsContext;
}

namespace ui {

class Layer;

// What a layer asks of its owner (a view): lay out the sublayers before a
// frame is drawn, and draw the content that is not a bitmap (text, custom
// drawing) in the layer's bounds space.
class PLATFORM_API LayerDelegate {
public:
    virtual ~LayerDelegate() = default;
    // Places the sublayers before a frame is drawn; nothing by default.
    virtual void layoutSublayers(Layer&) {}
    // Draws the layer's content into `context`, in its bounds space; nothing by default.
    virtual void drawLayer(Layer&, graphics::GraphicsContext&) {}
};

} // namespace ui
