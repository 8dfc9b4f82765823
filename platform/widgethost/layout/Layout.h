#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/graphics/Size.h"
#include "platform/widgethost/layout/Element.h"
#include "platform/widgethost/view/Environment.h"
#include "platform/widgethost/view/View.h"

#include <memory>

namespace widgethost {

class AssetCatalog;

// What a layout pass starts from.
struct LayoutOptions {
    // Where images come from; without it images take no room.
    std::shared_ptr<const AssetCatalog> assets;
    // Insets that views do not reach unless they ignore the safe area.
    graphics::EdgeInsets safeArea;
    // The environment at the root.
    Environment environment;
};

// Lays `view` out in a container of `size` points: the view is offered the
// safe area, chooses its size, and is centred in the safe area.
PLATFORM_API Element layout(const View& view, graphics::Size size, const LayoutOptions& options = {});

} // namespace widgethost
