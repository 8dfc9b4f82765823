#pragma once

#include "platform/graphics/backend/Canvas.h"
#include "platform/graphics/cairo/CairoHandles.h"

namespace graphics::cairo {

// A popped group: Cairo's pattern of what was drawn in it.
class CairoGroup final : public backend::Group {
public:
    explicit CairoGroup(CairoPatternHandle pattern)
        : m_pattern(std::move(pattern)) {}

    cairo_pattern_t* pattern() const { return m_pattern.get(); }

private:
    CairoPatternHandle m_pattern;
};

} // namespace graphics::cairo
