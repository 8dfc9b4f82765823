/*
 * Geometry of single line or cubic segments used to bound, measure and trim paths, plus the walk
 * that turns a path's elements into segments. forEachSegment tracks the current point and the
 * subpath start as it reads elements, and hands each line, curve and closing line to a visitor,
 * which Path's bounds, length and trimming build on. Lines keep their controls at the thirds with
 * isCurve false, so pointAt, slice and length take the straight-line shortcuts. Curve length comes
 * from recursive halving, and parameterAtLength inverts it by bisection.
 */
#include "platform/graphics/PathSegment.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

double distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Halves of a cubic at t (de Casteljau).
std::pair<PathSegment, PathSegment> split(const PathSegment& s, double t) {
    // Three rounds of interpolation give both halves' control points; the last point is the point
    // at t, shared by both halves.
    Point ab = lerp(s.start, s.control1, t), bc = lerp(s.control1, s.control2, t),
          cd = lerp(s.control2, s.end, t);
    Point abc = lerp(ab, bc, t), bcd = lerp(bc, cd, t);
    Point middle = lerp(abc, bcd, t);
    return {{s.start, ab, abc, middle, true}, {middle, bcd, cd, s.end, true}};
}

double curveLength(const PathSegment& s, int depth) {
    // For a cubic the chord is a lower and the control polygon an upper bound on the length; once
    // they agree to a relative 1e-6, or after 16 halvings, their mean is returned. For a cubic
    // with controls on its chord the two are equal and the chord comes back at once.
    double chord = distance(s.start, s.end);
    double polygon =
        distance(s.start, s.control1) + distance(s.control1, s.control2) + distance(s.control2, s.end);
    if (depth >= 16 || polygon - chord <= 1e-6 * std::max(1.0, polygon))
        return (chord + polygon) / 2;
    auto [left, right] = split(s, 0.5);
    return curveLength(left, depth + 1) + curveLength(right, depth + 1);
}

// Parameters in (0, 1) where one coordinate of the cubic has a local extreme.
void extremes(double p0, double p1, double p2, double p3, std::vector<double>& out) {
    // Derivative / 3 = a t^2 + b t + c.
    double a = -p0 + 3 * p1 - 3 * p2 + p3;
    // With c and b scaled this way, a t^2 + b t + c is the derivative divided by 3, so its roots
    // are where the coordinate turns.
    double b = 2 * (p0 - 2 * p1 + p2);
    double c = p1 - p0;
    auto keep = [&](double t) {
        // Only interior parameters are kept because extend already includes both end points.
        if (t > 0 && t < 1)
            out.push_back(t);
    };
    // A near-zero a leaves a linear derivative, solved directly; with b also near zero the
    // coordinate has no isolated turn.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12)
            keep(-c / b);
        return;
    }
    double discriminant = b * b - 4 * a * c;
    // No real root means the derivative never changes sign, so the coordinate has no interior
    // extreme.
    if (discriminant < 0)
        return;
    double root = std::sqrt(discriminant);
    keep((-b + root) / (2 * a));
    keep((-b - root) / (2 * a));
}

} // namespace

PathSegment PathSegment::line(Point from, Point to) {
    // Controls at one and two thirds make the cubic form the same straight line, traversed evenly.
    return {from, lerp(from, to, 1.0 / 3), lerp(from, to, 2.0 / 3), to, false};
}

Point PathSegment::pointAt(double t) const {
    if (!isCurve)
        return lerp(start, end, t);
    double u = 1 - t;
    return {u * u * u * start.x + 3 * u * u * t * control1.x + 3 * u * t * t * control2.x + t * t * t * end.x,
            u * u * u * start.y + 3 * u * u * t * control1.y + 3 * u * t * t * control2.y +
                t * t * t * end.y};
}

PathSegment PathSegment::slice(double from, double to) const {
    if (!isCurve)
        return line(pointAt(from), pointAt(to));
    // The curve is cut at `to` first, and the head is then split at from / to, because the head's
    // own 0...1 spans the original 0...to; slice(0.2, 0.5) splits at 0.5, then the head at 0.4.
    PathSegment head = to >= 1 ? *this : split(*this, to).first;
    if (from <= 0)
        return head;
    return split(head, from / to).second;
}

double PathSegment::length() const {
    return isCurve ? curveLength(*this, 0) : distance(start, end);
}

double PathSegment::parameterAtLength(double wanted) const {
    double total = length();
    // A zero-length segment or a non-positive wanted length maps to the start; a length at or past
    // the end maps to 1.
    if (total <= 0 || wanted <= 0)
        return 0;
    if (wanted >= total)
        return 1;
    // A line is traversed evenly, so the fraction of the length is the parameter.
    if (!isCurve)
        return wanted / total;
    double low = 0, high = 1;
    // Bisection on the measured length of the head; 40 halvings narrow the parameter to about
    // 1e-12.
    for (int i = 0; i < 40; ++i) {
        double middle = (low + high) / 2;
        (split(*this, middle).first.length() < wanted ? low : high) = middle;
    }
    return (low + high) / 2;
}

void PathSegment::extend(double& left, double& top, double& right, double& bottom) const {
    auto include = [&](Point p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    };
    // A curve's box is set by its ends and the interior points where x or y turns, not by its
    // control points.
    include(start);
    include(end);
    if (!isCurve)
        return;
    std::vector<double> parameters;
    extremes(start.x, control1.x, control2.x, end.x, parameters);
    extremes(start.y, control1.y, control2.y, end.y, parameters);
    for (double t : parameters)
        include(pointAt(t));
}

void forEachSegment(const Path& path,
                    const std::function<void(const PathSegment&, bool beginsSubpath)>& visit) {
    // `current` stays empty until the first move, and `fresh` marks the first segment after a move
    // or close.
    std::optional<Point> current;
    Point subpathStart;
    bool fresh = true;
    for (const Path::Element& element : path.elements()) {
        const auto& p = element.points;
        switch (element.type) {
        case Path::ElementType::moveTo:
            current = subpathStart = p[0];
            fresh = true;
            break;
        case Path::ElementType::lineTo:
            // Without a current point the line starts at its own end, so it has zero length.
            visit(PathSegment::line(current.value_or(p[0]), p[0]), fresh);
            current = p[0];
            fresh = false;
            break;
        case Path::ElementType::curveTo:
            visit({current.value_or(p[0]), p[0], p[1], p[2], true}, fresh);
            current = p[2];
            fresh = false;
            break;
        case Path::ElementType::closeSubpath:
            // A close with no current point visits nothing.
            if (current)
                visit(PathSegment::line(*current, subpathStart), fresh);
            // The next segment starts from the subpath start and counts as beginning a subpath.
            current = subpathStart;
            fresh = true;
            break;
        }
    }
}

} // namespace graphics
