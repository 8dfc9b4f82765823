#pragma once

#include <vector>

namespace graphics {

// How the ends of open lines are drawn.
enum class LineCap { butt, round, square };
// How corners are drawn.
enum class LineJoin { miter, round, bevel };

// How an outline is stroked. The defaults are a 1-point solid line with butt
// caps and miter joins limited at 10.
struct StrokeStyle {
    // The width, in points.
    double lineWidth = 1;
    // The ends.
    LineCap lineCap = LineCap::butt;
    // The corners.
    LineJoin lineJoin = LineJoin::miter;
    // How long a miter may get before it is bevelled, in line widths.
    double miterLimit = 10;
    // Lengths of painted and unpainted stretches, in turn; empty for a solid line.
    std::vector<double> dashPattern;
    // How far into the pattern the line starts.
    double dashPhase = 0;

    // Every field equal.
    friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

} // namespace graphics
