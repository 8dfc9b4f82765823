// Measuring members of Path: bounds, hit testing, length and trimming.
#include "platform/graphics/Path.h"
#include "platform/graphics/PathSegment.h"
#include "platform/graphics/backend/BackendLoader.h"

#include <algorithm>
#include <limits>

namespace graphics {

Rect Path::bounds() const {
    // An empty path returns the zero rectangle rather than the infinite starting extremes.
    if (m_elements.empty())
        return {};
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Each edge starts at the opposite infinity so that the first point included sets all four.
    double left = infinity, top = infinity, right = -infinity, bottom = -infinity;
    // A move counts even when nothing is drawn from it.
    for (const Element& element : m_elements)
        if (element.type == ElementType::moveTo)
            PathSegment::line(element.points[0], element.points[0]).extend(left, top, right, bottom);
    // Curves widen the box only by their ends and turning points, so control points off the curve
    // never enlarge it.
    forEachSegment(*this,
                   [&](const PathSegment& segment, bool) { segment.extend(left, top, right, bottom); });
    return {left, top, right - left, bottom - top};
}

bool Path::contains(Point point, FillRule rule) const {
    auto* backend = backend::drawingBackend();
    // Hit testing goes to the drawing backend; with none loaded the answer is false.
    return backend && backend->contains(*this, point, rule);
}

double Path::length() const {
    double total = 0;
    // A move adds nothing; closing lines are included.
    forEachSegment(*this, [&](const PathSegment& segment, bool) { total += segment.length(); });
    return total;
}

Path Path::trimmed(double from, double to) const {
    // Out-of-range fractions are clamped, so (-0.5, 0.5) on a 100-long outline keeps 0 to 50.
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    Path result;
    if (to <= from)
        return result;
    double total = length();
    double begin = from * total;
    double end = to * total;
    double walked = 0;
    bool open = false;
    forEachSegment(*this, [&](const PathSegment& segment, bool beginsSubpath) {
        double length = segment.length();
        double segmentStart = walked;
        walked += length;
        // A new subpath ends the open piece, so its next kept segment starts with a move instead
        // of a line across the gap.
        if (beginsSubpath)
            open = false;
        // Segments wholly before `begin` or from `end` on are skipped; a zero-length segment is
        // kept only inside an open piece and at or before `end`.
        if (length > 0 ? (walked <= begin || segmentStart >= end) : (!open || segmentStart > end))
            return;
        // Distances are taken from the segment's start and clamped by parameterAtLength: `begin`
        // 30 on a segment spanning 20 to 50 asks for 10 of its 30.
        double t0 = segment.parameterAtLength(begin - segmentStart);
        double t1 = segment.parameterAtLength(end - segmentStart);
        PathSegment piece = segment.slice(t0, t1);
        if (!open) {
            result.move(piece.start);
            open = true;
        }
        if (piece.isCurve)
            result.addCurve(piece.end, piece.control1, piece.control2);
        else
            result.addLine(piece.end);
    });
    return result;
}

} // namespace graphics
