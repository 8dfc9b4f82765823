#pragma once

#include "platform/graphics/backend/Canvas.h"
#include "platform/graphics/cairo/CairoHandles.h"

#include <optional>

namespace graphics::cairo {

// A Cairo context as the front's canvas. Drawing into an image surface it can
// hand back the pixels; over any other target (a recording, a context Pango
// lends to a shape renderer) it has none.
class CairoCanvas final : public backend::ImageCanvas {
public:
    explicit CairoCanvas(CairoContextHandle context);
    // Takes a reference of its own to the context.
    explicit CairoCanvas(cairo_t* context);
    // Draws into the buffer's own pixels, which takePixels() hands back.
    explicit CairoCanvas(PixelBuffer pixels);

    cairo_t* context() const { return m_context.get(); }

    void save() override;
    void restore() override;
    void translate(double tx, double ty) override;
    void scale(double sx, double sy) override;
    void rotate(double angle) override;
    void concatenate(const AffineTransform& transform) override;
    void setTransform(const AffineTransform& transform) override;
    AffineTransform transform() const override;
    Rect clipExtents() const override;

    void setBlendMode(BlendMode mode) override;
    void clip(const Path& path, FillRule rule) override;
    void fill(const Path& path, const Color& color, FillRule rule) override;
    void stroke(const Path& path, const Color& color, const StrokeStyle& style) override;
    void clear(const Path& path) override;
    void paint(const Color& color) override;
    void paintLinearGradient(const LinearGradient& gradient, Point start, Point end, bool extend) override;

    void pushGroup() override;
    std::shared_ptr<backend::Group> popGroup() override;
    void paintGroup(const backend::Group& group, double alpha) override;
    void maskGroup(const backend::Group& source, const backend::Group& mask) override;
    void fillWithGroup(const Path& path, const backend::Group& group, FillRule rule) override;

    void drawPixels(std::shared_ptr<const PixelBuffer> pixels, backend::Filter filter) override;
    void maskColor(const Color& color, const AlphaMask& mask, Point origin) override;
    void maskColor(const Color& color, std::shared_ptr<const PixelBuffer> mask, Point origin) override;
    void paintRecording(const backend::Recording& recording) override;

    PixelBuffer pixels() const override;
    const PixelBuffer* drawnPixels() override;
    PixelBuffer takePixels() override;

private:
    CairoContextHandle m_context;
    // The bitmap the context draws into, when the canvas owns it.
    std::optional<PixelBuffer> m_pixels;
};

} // namespace graphics::cairo
