/*
 * Forwards each drawing call to the shared backend canvas; state saving, transforms, clipping,
 * fills and pictures map one to one. Its own logic lies in three places. clear runs inside a saved
 * state. One-sided gradient extension uses a clipping half-plane. Transparency layers are built
 * from the canvas's group push and pop. Every call dereferences m_canvas, so it must not be null.
 * Each beginTransparencyLayer needs a later endTransparencyLayer or endTransparencyLayerAsPicture.
 */
#include "platform/graphics/GraphicsContext.h"

#include "platform/graphics/RecordedDrawing.h"
#include "platform/graphics/backend/Canvas.h"

#include <algorithm>
#include <cmath>

namespace graphics {

GraphicsContext::GraphicsContext(std::shared_ptr<backend::Canvas> canvas)
    : m_canvas(std::move(canvas)) {}

// Each call must be matched by restoreGState(); StateSaver pairs them by scope.
void GraphicsContext::saveGState() {
    m_canvas->save();
}

void GraphicsContext::restoreGState() {
    m_canvas->restore();
}

void GraphicsContext::translateBy(double tx, double ty) {
    m_canvas->translate(tx, ty);
}

void GraphicsContext::scaleBy(double sx, double sy) {
    m_canvas->scale(sx, sy);
}

void GraphicsContext::rotateBy(double angle) {
    m_canvas->rotate(angle);
}

void GraphicsContext::concatenate(const AffineTransform& transform) {
    m_canvas->concatenate(transform);
}

AffineTransform GraphicsContext::currentTransform() const {
    return m_canvas->transform();
}

void GraphicsContext::setTransform(const AffineTransform& transform) {
    m_canvas->setTransform(transform);
}

Rect GraphicsContext::clipBoundingBox() const {
    return m_canvas->clipExtents();
}

void GraphicsContext::setBlendMode(BlendMode mode) {
    m_canvas->setBlendMode(mode);
}

void GraphicsContext::clip(const Path& path, FillRule rule) {
    m_canvas->clip(path, rule);
}

// Uses the nonzero fill rule, the default.
void GraphicsContext::clip(const Rect& rect) {
    clip(Path::rect(rect));
}

void GraphicsContext::fill(const Rect& rect, const Color& color) {
    fill(Path::rect(rect), color);
}

void GraphicsContext::fill(const Path& path, const Color& color, FillRule rule) {
    m_canvas->fill(path, color, rule);
}

void GraphicsContext::stroke(const Path& path, const Color& color, const StrokeStyle& style) {
    m_canvas->stroke(path, color, style);
}

// Runs inside a saved state, so the caller's state after the call matches the state before it.
void GraphicsContext::clear(const Rect& rect) {
    StateSaver saved(*this);
    m_canvas->clear(Path::rect(rect));
}

void GraphicsContext::drawLinearGradient(const LinearGradient& gradient, Point start, Point end,
                                         bool extendBeforeStart, bool extendAfterEnd) {
    // The saver undoes the half-plane clip added below, so later drawing is not narrowed.
    StateSaver saved(*this);
    // When both flags are equal, a single backend paint uses that flag for both ends: both true
    // pads both ways, both false pads neither.
    if (extendBeforeStart == extendAfterEnd) {
        m_canvas->paintLinearGradient(gradient, start, end, extendBeforeStart);
        return;
    }
    // Extend on one side only: pad the pattern, then clip off the other side with a
    // half-plane through the start or end point, perpendicular to the line.
    double length = std::hypot(end.x - start.x, end.y - start.y);
    // A zero-length line has no direction, so nothing is drawn in the one-sided case.
    if (length == 0)
        return;
    // The edge is the end that is not extended, and the half-plane keeps the side towards the
    // other end. Start (0,0), end (10,0) and extendBeforeStart give along (1,0), across (0,1) and
    // edge (10,0). The quad (10,r), (10,-r), (10-r,-r), (10-r,r) keeps x ≤ 10.
    double sign = extendBeforeStart ? 1 : -1;
    Point along{(end.x - start.x) / length * sign, (end.y - start.y) / length * sign};
    Point across{-along.y, along.x};
    Point edge = extendBeforeStart ? end : start;
    // Far enough to cover the clip, small enough for the backend's fixed-point coordinates.
    Rect extents = clipBoundingBox();
    double x1 = extents.minX(), y1 = extents.minY(), x2 = extents.maxX(), y2 = extents.maxY();
    // The reach is twice the largest distance from the edge point to a clip corner, and at least
    // 1. With a clip of 0...100 square and the edge at (10,0), the farthest corner lies about
    // 134.5 away, giving a reach of about 269.
    double reach = 1;
    for (Point corner : {Point{x1, y1}, Point{x2, y1}, Point{x1, y2}, Point{x2, y2}})
        reach = std::max(reach, 2 * std::hypot(corner.x - edge.x, corner.y - edge.y));
    Path halfPlane;
    halfPlane.move({edge.x + across.x * reach, edge.y + across.y * reach});
    halfPlane.addLine({edge.x - across.x * reach, edge.y - across.y * reach});
    halfPlane.addLine({edge.x - (across.x + along.x) * reach, edge.y - (across.y + along.y) * reach});
    halfPlane.addLine({edge.x + (across.x - along.x) * reach, edge.y + (across.y - along.y) * reach});
    halfPlane.close();
    clip(halfPlane);
    // Painted padded at both ends; the clip then removes the unwanted side.
    m_canvas->paintLinearGradient(gradient, start, end, true);
}

void GraphicsContext::beginTransparencyLayer() {
    m_canvas->pushGroup();
}

// Pops the group and paints it at alpha through draw(Picture, double).
void GraphicsContext::endTransparencyLayer(double alpha) {
    draw(endTransparencyLayerAsPicture(), alpha);
}

// Pops the group pushed by the matching beginTransparencyLayer().
Picture GraphicsContext::endTransparencyLayerAsPicture() {
    return Picture(m_canvas->popGroup());
}

void GraphicsContext::draw(const Picture& picture, double alpha) {
    m_canvas->paintGroup(picture.group(), alpha);
}

void GraphicsContext::draw(const Picture& picture, const Picture& mask) {
    m_canvas->maskGroup(picture.group(), mask.group());
}

void GraphicsContext::fill(const Path& path, const Picture& picture, FillRule rule) {
    m_canvas->fillWithGroup(path, picture.group(), rule);
}

void GraphicsContext::fill(const AlphaMask& mask, Point origin, const Color& color) {
    m_canvas->maskColor(color, mask, origin);
}

// A drawing with no recording draws nothing.
void GraphicsContext::draw(const RecordedDrawing& drawing) {
    if (drawing.recording())
        m_canvas->paintRecording(*drawing.recording());
}

} // namespace graphics
