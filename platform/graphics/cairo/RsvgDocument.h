#pragma once

#include "platform/graphics/backend/DrawingBackend.h"
#include "platform/graphics/cairo/Handle.h"

#include <librsvg/rsvg.h>

namespace graphics::cairo {

using RsvgHandleHolder = Handle<RsvgHandle, detail::unrefObject<RsvgHandle>>;

// An SVG document parsed by librsvg, drawn into the Cairo backend's canvases.
class RsvgDocument final : public backend::VectorDocument {
public:
    explicit RsvgDocument(RsvgHandleHolder handle)
        : m_handle(std::move(handle)) {}

    std::optional<Size> intrinsicSize() const override;
    std::expected<void, std::string> render(backend::Canvas& canvas, const Rect& viewport) const override;

private:
    RsvgHandleHolder m_handle;
};

} // namespace graphics::cairo
