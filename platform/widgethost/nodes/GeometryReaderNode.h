#pragma once

#include "platform/graphics/Size.h"
#include "platform/widgethost/view/View.h"
#include "platform/widgethost/view/ViewNode.h"

#include <functional>

namespace widgethost {

// What a geometry reader tells its content about the room it got.
struct GeometryProxy {
    // The size the reader was given.
    graphics::Size size;
};

// Takes all the room it is offered and builds its content from that size,
// once the size is known; the content is placed at its top-leading corner.
class GeometryReaderNode final : public ViewNodeBase<GeometryReaderNode> {
public:
    // Makes the content from the size given.
    using Content = std::function<View(const GeometryProxy&)>;

    // A reader whose content `content` makes.
    explicit GeometryReaderNode(Content content)
        : m_content(std::move(content)) {}

    std::string_view kind() const override { return "geometryReader"; }
    graphics::Size sizeThatFits(ProposedSize proposal, const Environment& environment,
                                LayoutContext& context) const override;
    void placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const override;

private:
    Content m_content;
};

} // namespace widgethost
