#pragma once

#include "platform/widgethost/view/ViewNode.h"

#include <string>

namespace widgethost {

// A named image of the widget's bundle. It keeps its own size unless it is
// resizable, in which case it stretches over whatever it is offered. An image
// the bundle lacks takes no room and draws nothing.
class ImageNode final : public ViewNodeBase<ImageNode> {
public:
    // The asset named `name`.
    explicit ImageNode(std::string name)
        : m_name(std::move(name)) {}

    std::string_view kind() const override { return "image"; }
    graphics::Size sizeThatFits(ProposedSize proposal, const Environment& environment,
                                LayoutContext& context) const override;
    void placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const override;
    void draw(const Element& element, RenderContext& context) const override;

    // Whether the image stretches to the frame it is given.
    bool isResizable() const { return m_resizable; }
    // Makes the image stretch to its frame, or keep its size.
    void setResizable(bool resizable) { m_resizable = resizable; }

private:
    std::string m_name;
    bool m_resizable = false;
};

} // namespace widgethost
