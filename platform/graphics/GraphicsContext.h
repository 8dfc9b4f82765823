#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/BlendMode.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Handle.h"
#include "platform/graphics/LinearGradient.h"
#include "platform/graphics/Path.h"
#include "platform/graphics/StrokeStyle.h"

namespace graphics {

class Image;

// Drawing into a Cairo context whose user space is in points, y-down. State
// changes (transform, clip, blend mode) are kept until restoreGState() undoes
// them; the state saver does that at the end of a scope.
//
//   context.fill(Path::roundedRect(box, 8), Color::systemGray6());
//   {
//       GraphicsContext::StateSaver saved(context);
//       context.clip(Path::ellipse(box));
//       context.drawLinearGradient(gradient, {box.minX(), 0}, {box.maxX(), 0});
//   }
class PLATFORM_API GraphicsContext {
public:
    // Takes a reference of its own to the Cairo context.
    explicit GraphicsContext(cairo_t* context);
    explicit GraphicsContext(CairoContextHandle adopted);

    cairo_t* cairo() const { return m_context.get(); }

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

private:
    CairoContextHandle m_context;
};

PLATFORM_API cairo_operator_t toCairo(BlendMode mode);
PLATFORM_API cairo_matrix_t toCairo(const AffineTransform& transform);

} // namespace graphics
