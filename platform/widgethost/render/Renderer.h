#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Size.h"
#include "platform/widgethost/layout/Element.h"

#include <memory>
#include <optional>

namespace widgethost {

class AssetCatalog;
class Shape;

// How a view is rendered.
struct RenderOptions {
    // Pixels per point.
    double scale = 3;
    // Painted under the widget over the whole image, as the lock screen's wallpaper would be.
    std::optional<graphics::Color> backdrop;
    // The outline the host cuts the widget to, in the widget's bounds; none for the whole rectangle.
    std::shared_ptr<const Shape> mask;
    // Where images come from.
    std::shared_ptr<const AssetCatalog> assets;
};

// Draws a laid-out tree into an image of (size x scale) pixels.
//
//   Element root = layout(view, {160, 72}, {.assets = assets});
//   graphics::Image image = render(root, {160, 72}, {.scale = 3, .assets = assets});
//   image.writePNG("widget.png");
PLATFORM_API graphics::Image render(const Element& root, graphics::Size size, const RenderOptions& options);

} // namespace widgethost
