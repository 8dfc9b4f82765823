#pragma once

#include "platform/graphics/GraphicsContext.h"

namespace widgethost {

class AssetCatalog;

// What a node needs to draw itself: the graphics context, in points, and the
// images of the widget's bundle.
class RenderContext {
public:
    // Draws with `graphics`, images from `assets` (may be null).
    RenderContext(graphics::GraphicsContext& graphics, const AssetCatalog* assets)
        : m_graphics(graphics)
        , m_assets(assets) {}

    // The context drawn into.
    graphics::GraphicsContext& graphics() const { return m_graphics; }
    // Where images come from; null without a catalogue.
    const AssetCatalog* assets() const { return m_assets; }

private:
    graphics::GraphicsContext& m_graphics;
    const AssetCatalog* m_assets;
};

} // namespace widgethost
