#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/graphics/Rect.h"
#include "platform/widgethost/layout/Element.h"
#include "platform/widgethost/view/Environment.h"
#include "platform/widgethost/view/ProposedSize.h"

#include <map>
#include <memory>
#include <tuple>

namespace widgethost {

class AssetCatalog;
class ViewNode;

// The state of one layout pass: where images come from, the widget's bounds
// and safe area, and the sizes already measured. A stack asks its children
// several times for the same proposal; the cache keeps that cheap.
class PLATFORM_API LayoutContext {
public:
    // A context with the asset catalogue and the root's bounds.
    LayoutContext(std::shared_ptr<const AssetCatalog> assets, graphics::Rect bounds,
                  graphics::EdgeInsets safeArea);

    // None when the widget has no asset catalogue: images then take no room.
    const AssetCatalog* assets() const { return m_assets.get(); }

    // The size `node` chooses for `proposal`, inside a parent whose environment is `outer`.
    graphics::Size measure(const ViewNode& node, ProposedSize proposal, const Environment& outer);
    // Lays `node` out in `frame`, which is the size it chose for `proposal`.
    Element place(const std::shared_ptr<const ViewNode>& node, graphics::Rect frame, ProposedSize proposal,
                  const Environment& outer);

private:
    graphics::Rect extendedIntoSafeArea(graphics::Rect frame, const ViewNode& node) const;

    using CacheKey = std::tuple<const ViewNode*, bool, double, bool, double, double, int>;

    std::shared_ptr<const AssetCatalog> m_assets;
    graphics::Rect m_bounds;
    graphics::Rect m_safeBounds;
    std::map<CacheKey, graphics::Size> m_sizes;
};

} // namespace widgethost
