/*
 * Lays out and draws an entry at the size of the widget's first family. drawEntry lays out through
 * layoutEntry, then renders the result over the lock-screen backdrop with the family's mask.
 */
#include "platform/widgethost/host/EntryRenderer.h"

#include "platform/widgethost/layout/Layout.h"
#include "platform/widgethost/render/Renderer.h"

namespace widgethost {

Element layoutEntry(const WidgetConfiguration& widget, const AnyEntry& entry,
                    std::shared_ptr<const AssetCatalog> assets) {
    // front() needs the widget to have at least one family; any later families are not used here.
    const WidgetFamily family = widget.families().front();
    return layout(widget.operations().content(entry), displaySize(family), {.assets = std::move(assets)});
}

graphics::Image drawEntry(const WidgetConfiguration& widget, const AnyEntry& entry,
                          std::shared_ptr<const AssetCatalog> assets, double scale) {
    const WidgetFamily family = widget.families().front();
    const Element root = layoutEntry(widget, entry, assets);
    return render(
        root, displaySize(family),
        {.scale = scale, .backdrop = lockScreenBackdrop(), .mask = familyMask(family), .assets = assets});
}

} // namespace widgethost
