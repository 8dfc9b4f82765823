#pragma once

namespace zel {

// The HUD's indicator animations. The first is the platform's activity
// indicator; the others are drawn with shape layers (buildIndicator).
enum class AnimationType {
    systemActivityIndicator,
    horizontalCirclesPulse,
    lineScaling,
    singleCirclePulse,
    multipleCirclePulse,
    singleCircleScaleRipple,
    multipleCircleScaleRipple,
    circleSpinFade,
    lineSpinFade,
    circleRotateChase,
    circleStrokeSpin,
};

} // namespace zel
