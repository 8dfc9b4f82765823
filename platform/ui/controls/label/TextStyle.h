#pragma once

#include "platform/graphics/ParagraphStyle.h"

namespace ui {

// Text controls share the paragraph terms of attributed text.
using TextAlignment = graphics::TextAlignment;
// How lines too long for the width are broken or truncated.
using LineBreakMode = graphics::LineBreakMode;

// Where a label's shrunk text sits vertically, relative to the unshrunk text.
enum class BaselineAdjustment { alignBaselines, alignCenters, none };

} // namespace ui
