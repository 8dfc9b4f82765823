/*
 * Rasterizes the picture's backend group through a transform into an alpha mask, or returns an
 * empty mask without a backend.
 */
#include "platform/graphics/Picture.h"

#include "platform/graphics/backend/BackendLoader.h"

namespace graphics {

AlphaMask Picture::coverage(const AffineTransform& transform, int width, int height) const {
    if (auto* backend = backend::drawingBackend())
        return backend->renderAlpha(*m_group, transform, width, height);
    return {};
}

} // namespace graphics
