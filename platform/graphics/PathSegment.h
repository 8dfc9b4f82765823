#pragma once

#include "platform/graphics/Path.h"

#include <functional>

namespace graphics {

// The point the fraction `t` of the way from `a` to `b`.
inline Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// One drawn piece of a path: a straight line (control points on the line) or a
// cubic curve, with the arithmetic that measuring and trimming need.
struct PathSegment {
    // Where the segment starts.
    Point start;
    // The first control point.
    Point control1;
    // The second control point.
    Point control2;
    // Where the segment ends.
    Point end;
    // False for a straight line.
    bool isCurve = false;

    // The straight line from `from` to `to`.
    static PathSegment line(Point from, Point to);

    // The point at curve parameter `t` (0...1).
    Point pointAt(double t) const;
    // The part between two curve parameters (0...1).
    PathSegment slice(double from, double to) const;
    // The length of the segment.
    double length() const;
    // The curve parameter at which the piece from the start has the given length.
    double parameterAtLength(double length) const;
    // Extends the rectangle by the segment's extreme points.
    void extend(double& left, double& top, double& right, double& bottom) const;
};

// Calls `visit` for each segment of the path, in order, closing lines included;
// `beginsSubpath` is true for the first segment after a move.
void forEachSegment(const Path& path,
                    const std::function<void(const PathSegment&, bool beginsSubpath)>& visit);

} // namespace graphics
