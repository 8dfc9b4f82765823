#pragma once

#include <vector>

namespace graphics {

enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

// How an outline is stroked. The defaults are a 1-point solid line with butt
// caps and miter joins limited at 10.
struct StrokeStyle {
    double lineWidth = 1;
    LineCap lineCap = LineCap::butt;
    LineJoin lineJoin = LineJoin::miter;
    double miterLimit = 10;
    // Lengths of painted and unpainted stretches, in turn; empty for a solid line.
    std::vector<double> dashPattern;
    double dashPhase = 0;

    friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

} // namespace graphics
