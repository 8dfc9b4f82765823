/*
 * Declares the module's SvgDocument over librsvg: each document holds one RsvgHandle in a GObject
 * holder, moved in at construction, and answers the interface's sizing and drawing calls through
 * it.
 */
#pragma once

#include "platform/graphics/cairo/CairoHandles.h"
#include "platform/graphics/rsvg/EngineInterface.h"

#include <librsvg/rsvg.h>

namespace graphics::cairo {

using RsvgHandleHolder = foundation::GObjectHandle<RsvgHandle>;

// An SVG document parsed by librsvg.
class RsvgDocument final : public SvgDocument {
public:
    explicit RsvgDocument(RsvgHandleHolder handle)
        : m_handle(std::move(handle)) {}

    std::optional<Size> intrinsicSize() const override;
    std::expected<void, std::string> render(cairo_t* context, const Rect& viewport) const override;

private:
    RsvgHandleHolder m_handle;
};

} // namespace graphics::cairo
