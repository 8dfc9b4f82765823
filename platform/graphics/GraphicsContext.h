#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/AlphaMask.h"
#include "platform/graphics/BlendMode.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/LinearGradient.h"
#include "platform/graphics/Path.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/StrokeStyle.h"

#include <memory>

namespace graphics {

namespace backend {
class Canvas;
} // namespace backend

class RecordedDrawing;

// Drawing into a canvas of the drawing backend whose user space is in points,
// y-down. State changes (transform, clip, blend mode) are kept until
// restoreGState() undoes them; the state saver does that at the end of a scope.
//
//   context.fill(Path::roundedRect(box, 8), Color::systemGray6());
//   {
//       GraphicsContext::StateSaver saved(context);
//       context.clip(Path::ellipse(box));
//       context.drawLinearGradient(gradient, {box.minX(), 0}, {box.maxX(), 0});
//   }
class PLATFORM_API GraphicsContext {
public:
    // Contexts come from ImageContext, ImageRenderer, BitmapContext and
    // RecordedDrawing, which make the canvas.
    explicit GraphicsContext(std::shared_ptr<backend::Canvas> canvas);

    backend::Canvas& canvas() const { return *m_canvas; }

    void saveGState();
    void restoreGState();
    class StateSaver {
    public:
        explicit StateSaver(GraphicsContext& context)
            : m_context(context) {
            m_context.saveGState();
        }
        ~StateSaver() { m_context.restoreGState(); }
        StateSaver(const StateSaver&) = delete;
        StateSaver& operator=(const StateSaver&) = delete;

    private:
        GraphicsContext& m_context;
    };

    void translateBy(double tx, double ty);
    void scaleBy(double sx, double sy);
    void rotateBy(double angle);
    // Maps the user space through the transform before the current one.
    void concatenate(const AffineTransform& transform);
    AffineTransform currentTransform() const;
    // Replaces the transform from user space to the device's pixels.
    void setTransform(const AffineTransform& transform);
    // The smallest rectangle of user space that holds the clip.
    Rect clipBoundingBox() const;

    void setBlendMode(BlendMode mode);
    void clip(const Path& path, FillRule rule = FillRule::nonZero);
    void clip(const Rect& rect);

    void fill(const Rect& rect, const Color& color);
    void fill(const Path& path, const Color& color, FillRule rule = FillRule::nonZero);
    void stroke(const Path& path, const Color& color, const StrokeStyle& style = {});
    // Makes the rectangle fully transparent, whatever the blend mode.
    void clear(const Rect& rect);

    // Fills the current clip with the gradient along the line from start to end.
    void drawLinearGradient(const LinearGradient& gradient, Point start, Point end,
                            bool extendBeforeStart = true, bool extendAfterEnd = true);

    // Everything drawn until the matching end is composited as one picture, at
    // the given opacity (as a layer with an opacity is).
    void beginTransparencyLayer();
    void endTransparencyLayer(double alpha);
    // Ends the layer without drawing it: what was drawn, to paint, mask or
    // fill with later in this context.
    Picture endTransparencyLayerAsPicture();
    void draw(const Picture& picture, double alpha = 1);
    // Draws `picture` where `mask` has coverage.
    void draw(const Picture& picture, const Picture& mask);
    // Fills the path with the picture as it lies.
    void fill(const Path& path, const Picture& picture, FillRule rule = FillRule::nonZero);
    // The colour wherever the mask has coverage, its top-left corner at the point.
    void fill(const AlphaMask& mask, Point origin, const Color& color);
    void draw(const RecordedDrawing& drawing);

private:
    std::shared_ptr<backend::Canvas> m_canvas;
};

} // namespace graphics
