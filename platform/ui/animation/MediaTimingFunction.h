#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Point.h"

#include <string_view>

namespace ui {

// Pacing of an animation: a cubic Bézier curve from (0, 0) to (1, 1) whose two
// inner control points are kept in single precision. evaluate(x) maps the
// fraction of time elapsed to the fraction of the change done.
//
//     auto curve = MediaTimingFunction(0.2f, 0.68f, 0.18f, 1.08f);
//     double progress = curve.evaluate(0.5); // about 0.964: most of the change happens early
class PLATFORM_API MediaTimingFunction {
public:
    // The standard curves; defaultCurve is the system's default pacing.
    enum class Name { linear, easeIn, easeOut, easeInEaseOut, defaultCurve };

    // One of the standard curves.
    explicit MediaTimingFunction(Name name);
    // A curve with inner control points (x1, y1) and (x2, y2).
    MediaTimingFunction(float x1, float y1, float x2, float y2);

    // Index 0 is (0, 0), 1 and 2 the inner points, 3 is (1, 1).
    graphics::Point controlPoint(int index) const;

    // y of the curve at the given x (clamped to 0...1). Control points outside
    // the unit square make y overshoot; x stays monotonic for x1, x2 in 0...1.
    double evaluate(double x) const;

    // Equal when the control points are.
    friend bool operator==(const MediaTimingFunction&, const MediaTimingFunction&) = default;

private:
    float m_x1, m_y1, m_x2, m_y2;
};

} // namespace ui
