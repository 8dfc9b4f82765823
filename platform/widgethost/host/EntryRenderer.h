#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"
#include "platform/widgethost/host/WidgetConfiguration.h"
#include "platform/widgethost/layout/Element.h"
#include "platform/widgethost/render/AssetCatalog.h"

#include <memory>

namespace widgethost {

// The lock screen the host draws widgets on: a dark wallpaper.
inline graphics::Color lockScreenBackdrop() {
    return graphics::Color(0.09, 0.10, 0.13);
}

// The entry's view laid out at the size of the widget's (first) family.
PLATFORM_API Element layoutEntry(const WidgetConfiguration& widget, const AnyEntry& entry,
                                 std::shared_ptr<const AssetCatalog> assets);

// The entry drawn as the lock screen shows it, cut to the family's outline.
PLATFORM_API graphics::Image drawEntry(const WidgetConfiguration& widget, const AnyEntry& entry,
                                       std::shared_ptr<const AssetCatalog> assets, double scale);

} // namespace widgethost
