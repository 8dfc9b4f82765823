/*
 * Empty defaults for nodes that place no children and draw nothing themselves.
 */
#include "platform/widgethost/view/ViewNode.h"

namespace widgethost {

void ViewNode::placeContent(Element&, ProposedSize, LayoutContext&) const {}

void ViewNode::draw(const Element&, RenderContext&) const {}

} // namespace widgethost
