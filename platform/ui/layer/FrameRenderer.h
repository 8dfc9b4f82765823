#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/ImageContext.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/Rect.h"
#include "platform/ui/layer/LayerDamage.h"

#include <optional>
#include <vector>

namespace ui {

class Layer;

// Draws the frames of a layer tree shown on a screen into one bitmap it
// keeps, each only where it may differ from the one before (LayerDamage);
// the rest of the bitmap is the last frame's. A frame of another size or
// scale, and a tree whose layers were added, removed or moved, are drawn
// whole. What it keeps equals LayerRenderer::image of the same tree at the
// same time.
class PLATFORM_API FrameRenderer {
public:
    // What a draw left: the whole frame and where it changed.
    struct Frame {
        // The whole frame, kept until the next draw; null when there is nothing to show.
        const graphics::PixelBuffer* pixels = nullptr;
        // The areas drawn again, in whole device pixels.
        std::vector<graphics::Rect> redrawn;
    };

    // The tree at `mediaTime`, `scale` device pixels per point, after laying
    // out and displaying what needs it.
    Frame draw(Layer& root, double scale, double mediaTime);
    // The next frame is drawn whole.
    void redrawAll();

private:
    // Device pixel areas of the frame to draw again, none for all of it.
    std::vector<graphics::Rect> areasToDraw(const Layer& root, const Layer& presentation, double mediaTime);

    std::optional<graphics::ImageContext> m_canvas;
    LayerDamage m_damage;
};

} // namespace ui
