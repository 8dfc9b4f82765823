/*
 * Evaluates cubic Bézier timing curves. Named curves are built by delegating to the four-point
 * constructor. evaluate solves x(t) = x for the curve parameter t, using Newton's method with a
 * bisection fallback, and returns y(t).
 */
#include "platform/ui/animation/MediaTimingFunction.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// One coordinate of the curve B(t) with end points 0 and 1.
double bezier(double t, double p1, double p2) {
    // Bernstein form with end points 0 and 1, so the P0 term drops out.
    double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

double bezierSlope(double t, double p1, double p2) {
    double u = 1 - t;
    // Derivative of bezier with respect to t, used as Newton's slope.
    return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

} // namespace

// Each case assigns a fully built curve, so the four-point constructor sets all members.
MediaTimingFunction::MediaTimingFunction(Name name) {
    switch (name) {
    case Name::linear:
        *this = MediaTimingFunction(0.0f, 0.0f, 1.0f, 1.0f);
        break;
    case Name::easeIn:
        *this = MediaTimingFunction(0.42f, 0.0f, 1.0f, 1.0f);
        break;
    case Name::easeOut:
        *this = MediaTimingFunction(0.0f, 0.0f, 0.58f, 1.0f);
        break;
    case Name::easeInEaseOut:
        *this = MediaTimingFunction(0.42f, 0.0f, 0.58f, 1.0f);
        break;
    case Name::defaultCurve:
        *this = MediaTimingFunction(0.25f, 0.1f, 0.25f, 1.0f);
        break;
    }
}

MediaTimingFunction::MediaTimingFunction(float x1, float y1, float x2, float y2)
    : m_x1(x1)
    , m_y1(y1)
    , m_x2(x2)
    , m_y2(y2) {}

graphics::Point MediaTimingFunction::controlPoint(int index) const {
    switch (index) {
    case 1:
        return {m_x1, m_y1};
    case 2:
        return {m_x2, m_y2};
    case 3:
        return {1, 1};
    default:
        return {0, 0};
    }
}

double MediaTimingFunction::evaluate(double x) const {
    x = std::clamp(x, 0.0, 1.0);
    // The ends return unchanged, so even overshooting curves start at exactly 0 and end at exactly
    // 1.
    if (x == 0 || x == 1)
        return x;
    // Newton's method from t = x converges in a few steps for usual curves;
    // bisection finishes the flat cases where the slope vanishes.
    double t = x;
    for (int step = 0; step < 8; ++step) {
        double error = bezier(t, m_x1, m_x2) - x;
        if (std::abs(error) < 1e-9)
            return bezier(t, m_y1, m_y2);
        double slope = bezierSlope(t, m_x1, m_x2);
        // A near-zero slope would throw t far off, so Newton stops here and bisection takes over.
        if (std::abs(slope) < 1e-7)
            break;
        t -= error / slope;
    }
    // Reached when Newton failed to converge within 8 steps or hit a flat slope. Bisection narrows
    // low and high around the solution, assuming x(t) rises with t, and restarts from t = x.
    double low = 0, high = 1;
    t = x;
    for (int step = 0; step < 64; ++step) {
        double value = bezier(t, m_x1, m_x2);
        if (std::abs(value - x) < 1e-10)
            break;
        (value < x ? low : high) = t;
        t = (low + high) / 2;
    }
    return bezier(t, m_y1, m_y2);
}

} // namespace ui
