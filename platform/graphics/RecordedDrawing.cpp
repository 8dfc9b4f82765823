/*
 * Records drawing actions on a backend recording canvas and keeps the result only when it inked a
 * positive area, measured once here.
 */
#include "platform/graphics/RecordedDrawing.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/backend/BackendLoader.h"

namespace graphics {

std::optional<RecordedDrawing> RecordedDrawing::record(const std::function<void(GraphicsContext&)>& actions) {
    auto* backend = backend::drawingBackend();
    if (!backend)
        return std::nullopt;
    std::shared_ptr<backend::Recording> recording = backend->createRecording();
    if (!recording)
        return std::nullopt;
    {
        // The context lives in its own scope, so it is gone before the ink extents are read.
        GraphicsContext context(recording->makeCanvas());
        actions(context);
    }
    Rect ink = recording->inkExtents();
    // Zero width or height fails this test, and so does a NaN extent.
    if (!(ink.width() > 0 && ink.height() > 0))
        return std::nullopt;
    return RecordedDrawing(std::move(recording), ink);
}

} // namespace graphics
