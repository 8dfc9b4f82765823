/*
 * Decorates a view by adding gradient and shape sublayers to its layer, and renders the layer to
 * an image. Two local builders do the setup: one makes a gradient layer from colours, locations
 * and a direction whose points come from startPoint and endPoint, and the other makes a stroked
 * shape layer. The public functions give these layers a path or mask and place them beneath or
 * above the existing sublayers. The dashed line and border carry a name, which
 * removeDashedBorderLine matches to take them away again. Geometry is read from the view at the
 * time of the call, so these layers do not follow later resizing.
 */
#include "zelutils/uikit/view/ViewDecoration.h"

#include "platform/ui/layer/GradientLayer.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/layer/ShapeLayer.h"
#include "platform/ui/system/GraphicsImageRenderer.h"

#include <numbers>

namespace zel {

namespace {

std::shared_ptr<ui::GradientLayer> makeGradient(const graphics::Rect& frame,
                                                const std::vector<graphics::Color>& colors,
                                                const std::optional<std::vector<double>>& locations,
                                                GradientDirection direction) {
    auto gradient = ui::GradientLayer::create();
    gradient->setColors(colors);
    gradient->setLocations(locations);
    gradient->setStartPoint(startPoint(direction));
    gradient->setEndPoint(endPoint(direction));
    gradient->setFrame(frame);
    return gradient;
}

std::shared_ptr<ui::ShapeLayer> makeStroke(double width, const std::optional<graphics::Color>& fillColor,
                                           const graphics::Color& strokeColor,
                                           const std::optional<std::vector<double>>& pattern) {
    auto shape = ui::ShapeLayer::create();
    shape->setLineWidth(width);
    shape->setFillColor(fillColor);
    shape->setStrokeColor(strokeColor);
    shape->setLineDashPattern(pattern);
    return shape;
}

} // namespace

void addGradientLayer(ui::View& view, const std::vector<graphics::Color>& colors,
                      const std::optional<std::vector<double>>& locations,
                      GradientDirection gradientDirection) {
    // Layout runs first so the gradient gets the laid-out bounds rather than pending ones. The
    // other functions here read the frame as it stands.
    view.layoutIfNeeded();
    // Index 0 puts the gradient behind every existing sublayer, so content drawn by sublayers
    // stays on top of it.
    view.layer()->insertSublayer(makeGradient(view.bounds(), colors, locations, gradientDirection), 0);
}

void addCircularGradientLayer(ui::View& view, const std::vector<graphics::Color>& colors,
                              const std::optional<std::vector<double>>& locations,
                              GradientDirection gradientDirection, double borderWidth) {
    // Unlike addGradientLayer, no layout pass runs first, so the view must already have its final
    // bounds.
    auto gradient = makeGradient(view.bounds(), colors, locations, gradientDirection);
    const double height = view.frame().size.height;
    auto ring = ui::ShapeLayer::create();
    ring->setLineWidth(borderWidth);
    // The circle uses only the frame height: a 60 × 60 view gets centre (30, 30) and radius 30.
    // The outer half of the stroke therefore lies beyond the bounds, where the gradient has no
    // content.
    ring->setPath(graphics::Path::arc({height / 2, height / 2}, height / 2, 0, 2 * std::numbers::pi, true));
    // The opaque black stroke lets the gradient through, and the clear fill hides the inside of
    // the ring.
    ring->setStrokeColor(graphics::Color::black());
    ring->setFillColor(graphics::Color::clear());
    gradient->setMask(ring);
    view.layer()->addSublayer(gradient);
}

void drawTriangleDown(ui::View& view) {
    const double width = view.frame().size.width;
    graphics::Path path;
    path.move({0, 0});
    // The apex sits half the width down. For example, a 20-point-wide view gets the points (0, 0),
    // (10, 10) and (20, 0).
    path.addLine({width / 2, width / 2});
    path.addLine({width, 0});
    path.addLine({0, 0});
    auto triangle = ui::ShapeLayer::create();
    triangle->setPath(path);
    // The fill reads the background colour before the next steps clear it, so this order matters.
    // A second call would read the clear colour and draw an invisible triangle.
    triangle->setFillColor(view.backgroundColor());
    view.layer()->insertSublayer(triangle, 0);
    view.setBackgroundColor(graphics::Color::clear());
}

void makeDashedLine(ui::View& view, const std::string& id, graphics::Point startPosition,
                    graphics::Point endPosition, double tickness,
                    const std::optional<graphics::Color>& fillColor, const graphics::Color& dashColor,
                    const std::optional<std::vector<double>>& pattern) {
    auto line = makeStroke(tickness, fillColor, dashColor, pattern);
    graphics::Path path;
    path.move(startPosition);
    path.addLine(endPosition);
    line->setPath(path);
    // The name is the handle removeDashedBorderLine uses. The same id may be given to several
    // layers, and removal takes them all.
    line->setName(id);
    view.layer()->addSublayer(line);
}

void makeDashedBorder(ui::View& view, const std::string& id, double tickness,
                      const std::optional<graphics::Color>& fillColor, const graphics::Color& dashColor,
                      const std::optional<std::vector<double>>& pattern, double cornerRaduis) {
    const graphics::Size size = view.frame().size;
    auto border = makeStroke(tickness, fillColor, dashColor, pattern);
    border->setBounds({0, 0, size.width, size.height});
    // Bounds from the origin, with the position at the centre of the frame size, lay the shape
    // layer over the view's own area. The path drawn in the layer's coordinates then follows the
    // view's edges.
    border->setPosition({size.width / 2, size.height / 2});
    border->setLineJoin(graphics::LineJoin::round);
    // The path runs along the bounds edge, so half the stroke falls outside the view; for example,
    // a tickness of 2 leaves 1 point inside.
    border->setPath(graphics::Path::roundedRect({0, 0, size.width, size.height}, cornerRaduis));
    border->setName(id);
    view.layer()->addSublayer(border);
}

void removeDashedBorderLine(ui::View& view, const std::string& id) {
    // The kept sublayers are collected and then set all at once, so the unmatched ones keep their
    // order. An id that matches nothing sets the same list back.
    std::vector<std::shared_ptr<ui::Layer>> kept;
    for (const auto& sublayer : view.layer()->sublayers()) {
        if (sublayer->name() != id)
            kept.push_back(sublayer);
    }
    view.layer()->setSublayers(std::move(kept));
}

graphics::Image asImage(ui::View& view) {
    // The canvas is sized by the frame rather than the bounds. The layer is rendered into the
    // renderer's context, including sublayers added by the functions above.
    ui::GraphicsImageRenderer renderer(view.frame().size);
    return renderer.image(
        [&](graphics::GraphicsContext& context) { ui::LayerRenderer::render(*view.layer(), context); });
}

} // namespace zel
