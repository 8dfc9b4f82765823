/*
 * Runs one layout pass: the root view is offered the safe area, measured, centred there, and
 * placed into an Element tree.
 */
#include "platform/widgethost/layout/Layout.h"

#include "platform/widgethost/layout/LayoutContext.h"
#include "platform/widgethost/nodes/Placement.h"
#include "platform/widgethost/render/AssetCatalog.h"

namespace widgethost {

Element layout(const View& view, graphics::Size size, const LayoutOptions& options) {
    const graphics::Rect bounds{{0, 0}, size};
    const graphics::Rect safe = bounds.insetBy(options.safeArea);
    LayoutContext context(options.assets, bounds, options.safeArea);
    // For a 160x72 widget with 4-point insets on every side, the root is offered 152x64.
    const ProposedSize proposal{safe.width(), safe.height()};
    const graphics::Size chosen = context.measure(*view.node(), proposal, options.environment);
    return context.place(view.node(), aligned(chosen, safe, Alignment::center()), proposal,
                         options.environment);
}

} // namespace widgethost
