#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Path.h"
#include "platform/widgethost/view/BlendMode.h"
#include "platform/widgethost/view/Shape.h"
#include "platform/widgethost/view/ViewNode.h"

#include <memory>
#include <optional>

namespace widgethost {

// How a shape view paints its outline. Without a colour it takes the
// environment's foreground colour.
struct ShapeStyle {
    // How the outline is painted.
    enum class Kind {
        fill,
        // Centred on the outline.
        stroke,
        // Inside the outline: the shape is inset by half the line width first.
        strokeBorder,
    };
    // How the outline is painted.
    Kind kind = Kind::fill;
    // The colour; none for the environment's foreground colour.
    std::optional<graphics::Color> color;
    // The line of a stroke.
    StrokeStyle stroke;
    // Which areas of a fill count as inside.
    graphics::FillRule fillRule = graphics::FillRule::nonZero;
};

// A shape as a view: it fills all the room it is offered.
class ShapeNode final : public ViewNodeBase<ShapeNode> {
public:
    // `shape` painted as `style` says.
    ShapeNode(std::shared_ptr<const Shape> shape, ShapeStyle style)
        : m_shape(std::move(shape))
        , m_style(style) {}

    std::string_view kind() const override { return m_shape->name(); }
    graphics::Size sizeThatFits(ProposedSize proposal, const Environment& environment,
                                LayoutContext& context) const override;
    void placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const override;
    void draw(const Element& element, RenderContext& context) const override;

    // The shape.
    const std::shared_ptr<const Shape>& shape() const { return m_shape; }
    // Changes how the shape is painted.
    void setStyle(ShapeStyle style) { m_style = style; }

private:
    std::shared_ptr<const Shape> m_shape;
    ShapeStyle m_style;
};

} // namespace widgethost
