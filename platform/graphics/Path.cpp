/*
 * Path records a list of moveTo, lineTo, curveTo and closeSubpath elements. It tracks the current
 * point and the start of the current subpath, so each new segment knows where it begins. Quadratic
 * curves, arcs, ellipses and rounded corners are all stored as cubic curves. The static builders
 * create a fresh path and call the add methods. apply() moves every stored point through a
 * transform.
 */
#include "platform/graphics/Path.h"

#include "platform/graphics/PathSegment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace graphics {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
// Control distance of a cubic that draws a quarter of a circle of radius 1.
constexpr double quarterArcKappa = 0.5522847498307936;

// Sweep from the start to the end angle in the flag's direction: clockwise means
// increasing angles. A difference of a full turn or more, of either sign, draws
// a full circle.
double sweepOf(double startAngle, double endAngle, bool clockwise) {
    double delta = endAngle - startAngle;
    if (std::abs(delta) >= twoPi)
        return clockwise ? twoPi : -twoPi;
    if (clockwise)
        return delta >= 0 ? delta : delta + twoPi;
    // Example: start 0, end −π/2. Clockwise gives 3π/2; anticlockwise gives −π/2.
    return delta <= 0 ? delta : delta - twoPi;
}

// Angles are in radians from the positive x axis. In y-down space, increasing angles turn
// clockwise on screen.
Point onCircle(Point center, double radius, double angle) {
    return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
}

} // namespace

void Path::ensureCurrentPoint(Point fallback) {
    // A segment added with no current point first starts a subpath at its own end point, so that
    // first segment has zero length.
    if (!m_current)
        move(fallback);
}

void Path::move(Point to) {
    m_elements.push_back({ElementType::moveTo, {to}});
    m_current = to;
    // close() returns the current point here.
    m_subpathStart = to;
}

void Path::addLine(Point to) {
    ensureCurrentPoint(to);
    m_elements.push_back({ElementType::lineTo, {to}});
    m_current = to;
}

void Path::addQuadCurve(Point to, Point control) {
    ensureCurrentPoint(to);
    // The cubic that draws the same parabola: each control point is two thirds of
    // the way from an end point to the quadratic control point.
    Point start = *m_current;
    addCurve(to, lerp(start, control, 2.0 / 3), lerp(to, control, 2.0 / 3));
}

void Path::addCurve(Point to, Point control1, Point control2) {
    ensureCurrentPoint(to);
    m_elements.push_back({ElementType::curveTo, {control1, control2, to}});
    m_current = to;
}

void Path::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
    // The arc joins the existing path with a straight line, or starts a new subpath at its first
    // point.
    Point start = onCircle(center, radius, startAngle);
    if (m_current)
        addLine(start);
    else
        move(start);

    double sweep = sweepOf(startAngle, endAngle, clockwise);
    // Splits the sweep into pieces of at most a quarter turn. Example: 3π/2 gives 3. The tolerance
    // keeps an exact quarter turn at 1 piece, and a zero sweep still makes one zero-length curve.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    double step = sweep / pieces;
    // Control distance of a cubic that draws an arc of `step` radians.
    double kappa = 4.0 / 3.0 * std::tan(step / 4);
    double angle = startAngle;
    for (int i = 0; i < pieces; ++i) {
        double next = angle + step;
        Point from = onCircle(center, radius, angle);
        Point to = onCircle(center, radius, next);
        // The control points lie along the circle's tangent (−sin, cos) at each end: forward from
        // `from`, and back from `to`.
        Point control1{from.x - kappa * radius * std::sin(angle), from.y + kappa * radius * std::cos(angle)};
        Point control2{to.x + kappa * radius * std::sin(next), to.y - kappa * radius * std::cos(next)};
        addCurve(to, control1, control2);
        angle = next;
    }
}

void Path::addRect(const Rect& rect) {
    // Always starts a new subpath and closes it, going along the top edge first.
    move({rect.minX(), rect.minY()});
    addLine({rect.maxX(), rect.minY()});
    addLine({rect.maxX(), rect.maxY()});
    addLine({rect.minX(), rect.maxY()});
    close();
}

void Path::addEllipse(const Rect& rect) {
    double rx = rect.width() / 2;
    double ry = rect.height() / 2;
    double cx = rect.minX() + rx;
    double cy = rect.minY() + ry;
    double kx = rx * quarterArcKappa;
    double ky = ry * quarterArcKappa;
    // Four quarter arcs, starting at the right end and passing through y = cy+ry, x = cx−rx and y
    // = cy−ry in turn.
    move({cx + rx, cy});
    addCurve({cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry});
    addCurve({cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky});
    addCurve({cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry});
    addCurve({cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky});
    close();
}

void Path::close() {
    if (!m_current)
        return;
    m_elements.push_back({ElementType::closeSubpath, {}});
    m_current = m_subpathStart;
}

void Path::append(const Path& other) {
    // Replays through this path's own methods so m_current and m_subpathStart stay correct.
    for (const Element& element : other.m_elements) {
        switch (element.type) {
        case ElementType::moveTo:
            move(element.points[0]);
            break;
        case ElementType::lineTo:
            addLine(element.points[0]);
            break;
        case ElementType::curveTo:
            // Stored order is control1, control2, end; addCurve takes the end first.
            addCurve(element.points[2], element.points[0], element.points[1]);
            break;
        case ElementType::closeSubpath:
            close();
            break;
        }
    }
}

Path Path::rect(const Rect& rect) {
    Path path;
    path.addRect(rect);
    return path;
}

Path Path::ellipse(const Rect& rect) {
    Path path;
    path.addEllipse(rect);
    return path;
}

Path Path::roundedRect(const Rect& rect, double cornerRadius) {
    // The radius is capped at half the shorter side. Example: 100x60 with radius 40 uses 30.
    double radius = std::min({cornerRadius, rect.width() / 2, rect.height() / 2});
    return roundedRect(rect, RectCorner::allCorners, {radius, radius});
}

Path Path::roundedRect(const Rect& rect, RectCorner corners, Size cornerRadii) {
    // Negative radii become 0. kx and ky are the distances from a corner to the cubic's control
    // points.
    double rx = std::clamp(cornerRadii.width, 0.0, rect.width() / 2);
    double ry = std::clamp(cornerRadii.height, 0.0, rect.height() / 2);
    double kx = rx * (1 - quarterArcKappa);
    double ky = ry * (1 - quarterArcKappa);
    auto radiiAt = [&](RectCorner corner) {
        // A corner that is not chosen gets radii 0; its two edges then meet at the corner with no
        // curve.
        return graphics::contains(corners, corner) ? Size{rx, ry} : Size{0, 0};
    };
    Size topLeft = radiiAt(RectCorner::topLeft);
    Size topRight = radiiAt(RectCorner::topRight);
    Size bottomRight = radiiAt(RectCorner::bottomRight);
    Size bottomLeft = radiiAt(RectCorner::bottomLeft);
    double left = rect.minX(), top = rect.minY(), right = rect.maxX(), bottom = rect.maxY();

    Path path;
    // Starts at the end of the top-left corner and runs clockwise on screen: top, right, bottom
    // and left edges.
    path.move({left + topLeft.width, top});
    path.addLine({right - topRight.width, top});
    if (topRight.width > 0)
        path.addCurve({right, top + topRight.height}, {right - kx, top}, {right, top + ky});
    path.addLine({right, bottom - bottomRight.height});
    if (bottomRight.width > 0)
        path.addCurve({right - bottomRight.width, bottom}, {right, bottom - ky}, {right - kx, bottom});
    path.addLine({left + bottomLeft.width, bottom});
    if (bottomLeft.width > 0)
        path.addCurve({left, bottom - bottomLeft.height}, {left + kx, bottom}, {left, bottom - ky});
    path.addLine({left, top + topLeft.height});
    if (topLeft.width > 0)
        path.addCurve({left + topLeft.width, top}, {left, top + ky}, {left + kx, top});
    path.close();
    return path;
}

Path Path::arc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
    Path path;
    path.addArc(center, radius, startAngle, endAngle, clockwise);
    return path;
}

void Path::apply(const AffineTransform& transform) {
    for (Element& element : m_elements)
        for (Point& point : element.points)
            point = transform.apply(point);
    // The current point and subpath start are transformed too, so later segments continue from the
    // transformed positions.
    if (m_current)
        m_current = transform.apply(*m_current);
    if (m_subpathStart)
        m_subpathStart = transform.apply(*m_subpathStart);
}

Path Path::applying(const AffineTransform& transform) const {
    Path copy = *this;
    copy.apply(transform);
    return copy;
}

} // namespace graphics
