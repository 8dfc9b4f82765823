#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/AlphaMask.h"

#include <memory>

namespace graphics {

namespace backend {
class Group;
} // namespace backend

// What a context drew in a transparency layer, kept instead of composited
// (GraphicsContext::endTransparencyLayerAsPicture). Its pixels lie where they
// were drawn on the context's device.
class PLATFORM_API Picture {
public:
    // For the graphics context, which makes pictures.
    explicit Picture(std::shared_ptr<const backend::Group> group)
        : m_group(std::move(group)) {}

    // What the backend keeps of it.
    const backend::Group& group() const { return *m_group; }

    // The coverage of the picture's pixels carried through `transform` into a
    // mask of the size (none drawn where the backend is missing).
    AlphaMask coverage(const AffineTransform& transform, int width, int height) const;

private:
    std::shared_ptr<const backend::Group> m_group;
};

} // namespace graphics
