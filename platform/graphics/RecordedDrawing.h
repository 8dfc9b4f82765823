#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Rect.h"

#include <functional>
#include <memory>
#include <optional>

namespace graphics {

class GraphicsContext;

namespace backend {
class Recording;
} // namespace backend

// Drawing actions kept as vector commands and replayed into any context at its
// transform (GraphicsContext::draw), so what was drawn once stays sharp at
// every scale.
//
//   auto drawing = RecordedDrawing::record([](GraphicsContext& context) {
//       context.fill(Path::ellipse({0, 0, 10, 10}), Color::systemRed());
//   });
//   if (drawing) context.draw(*drawing);
class PLATFORM_API RecordedDrawing {
public:
    // None when the actions drew nothing (or nothing can be recorded).
    static std::optional<RecordedDrawing> record(const std::function<void(GraphicsContext&)>& actions);

    // The area the drawing covers, in the user space it was recorded in.
    Rect inkBounds() const { return m_ink; }
    // What the backend keeps of it.
    const std::shared_ptr<const backend::Recording>& recording() const { return m_recording; }

private:
    RecordedDrawing(std::shared_ptr<const backend::Recording> recording, Rect ink)
        : m_recording(std::move(recording))
        , m_ink(ink) {}

    std::shared_ptr<const backend::Recording> m_recording;
    // Measured once: the backend replays the whole recording to measure it.
    Rect m_ink;
};

} // namespace graphics
