#pragma once

#include "platform/graphics/backend/Canvas.h"
#include "platform/graphics/cairo/CairoHandles.h"

namespace graphics::cairo {

// An unbounded recording surface with colour and alpha.
class CairoRecording final : public backend::Recording {
public:
    CairoRecording();

    cairo_surface_t* surface() const { return m_surface.get(); }

    std::shared_ptr<backend::Canvas> makeCanvas() override;
    Rect inkExtents() const override;

private:
    CairoSurfaceHandle m_surface;
};

} // namespace graphics::cairo
