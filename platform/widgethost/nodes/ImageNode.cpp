/*
 * Measures a bundle image through the layout context's catalogue and records its name, so drawing
 * can look the same image up again through the render context's catalogue.
 */
#include "platform/widgethost/nodes/ImageNode.h"

#include "platform/widgethost/layout/LayoutContext.h"
#include "platform/widgethost/nodes/Placement.h"
#include "platform/widgethost/render/AssetCatalog.h"
#include "platform/widgethost/render/RenderContext.h"

namespace widgethost {

graphics::Size ImageNode::sizeThatFits(ProposedSize proposal, const Environment&,
                                       LayoutContext& context) const {
    const auto* assets = context.assets();
    // Without a catalogue, or for a name the catalogue lacks, the own size is zero, so a
    // non-resizable missing image takes no room.
    const graphics::Size own =
        assets ? assets->imageSize(m_name).value_or(graphics::Size{}) : graphics::Size{};
    if (!m_resizable)
        return own;
    // A resizable image takes each proposed dimension and falls back to its own size only on an
    // axis the proposal leaves unspecified.
    return {resolved(proposal.width, own.width), resolved(proposal.height, own.height)};
}

void ImageNode::placeContent(Element& element, ProposedSize, LayoutContext&) const {
    element.imageName = m_name;
}

void ImageNode::draw(const Element& element, RenderContext& context) const {
    if (const auto* assets = context.assets())
        assets->draw(m_name, context.graphics(), element.frame);
}

} // namespace widgethost
