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

    // The canvas drawn into.
    backend::Canvas& canvas() const { return *m_canvas; }

    // Saves the transform, clip and blend mode.
    void saveGState();
    // Returns to the state of the matching saveGState().
    void restoreGState();
    // Saves the state for the length of a scope.
    class StateSaver {
    public:
        // Saves `context`'s state; the destructor restores it.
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

    // Moves the user space by (tx, ty).
    void translateBy(double tx, double ty);
    // Scales the user space.
    void scaleBy(double sx, double sy);
    // Turns the user space by `angle` radians.
    void rotateBy(double angle);
    // Maps the user space through the transform before the current one.
    void concatenate(const AffineTransform& transform);
    // The transform from user space to the device's pixels.
    AffineTransform currentTransform() const;
    // Replaces the transform from user space to the device's pixels.
    void setTransform(const AffineTransform& transform);
    // The smallest rectangle of user space that holds the clip.
    Rect clipBoundingBox() const;

    // How later drawing combines with what is there.
    void setBlendMode(BlendMode mode);
    // Narrows the clip to the inside of `path`.
    void clip(const Path& path, FillRule rule = FillRule::nonZero);
    // Narrows the clip to `rect`.
    void clip(const Rect& rect);

    // Fills `rect` with `color`.
    void fill(const Rect& rect, const Color& color);
    // Fills the inside of `path` with `color`.
    void fill(const Path& path, const Color& color, FillRule rule = FillRule::nonZero);
    // Draws the outline of `path` with `style`.
    void stroke(const Path& path, const Color& color, const StrokeStyle& style = {});
    // Makes the rectangle fully transparent, whatever the blend mode.
    void clear(const Rect& rect);

    // Fills the current clip with the gradient along the line from start to end.
    void drawLinearGradient(const LinearGradient& gradient, Point start, Point end,
                            bool extendBeforeStart = true, bool extendAfterEnd = true);

    // Everything drawn until the matching end is composited as one picture, at
    // the given opacity (as a layer with an opacity is).
    void beginTransparencyLayer();
    // Composites the layer begun last at opacity `alpha`.
    void endTransparencyLayer(double alpha);
    // Ends the layer without drawing it: what was drawn, to paint, mask or
    // fill with later in this context.
    Picture endTransparencyLayerAsPicture();
    // Paints `picture` at opacity `alpha`.
    void draw(const Picture& picture, double alpha = 1);
    // Draws `picture` where `mask` has coverage.
    void draw(const Picture& picture, const Picture& mask);
    // Fills the path with the picture as it lies.
    void fill(const Path& path, const Picture& picture, FillRule rule = FillRule::nonZero);
    // The colour wherever the mask has coverage, its top-left corner at the point.
    void fill(const AlphaMask& mask, Point origin, const Color& color);
    // Replays a recorded drawing here, in the current state.
    void draw(const RecordedDrawing& drawing);

private:
    std::shared_ptr<backend::Canvas> m_canvas;
};

} // namespace graphics
