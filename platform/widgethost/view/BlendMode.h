#pragma once

#include "platform/graphics/BlendMode.h"
#include "platform/graphics/StrokeStyle.h"

namespace widgethost {

// Views blend and stroke the way the graphics library draws.
using graphics::BlendMode;
using graphics::LineCap;
using graphics::LineJoin;
using graphics::StrokeStyle;

} // namespace widgethost
