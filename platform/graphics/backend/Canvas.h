#pragma once

// The drawing surface a GraphicsContext forwards to. Implemented by the drawing
// backend module; the front library and the module are built from this header
// by the same compiler.

#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/AlphaMask.h"
#include "platform/graphics/BlendMode.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/LinearGradient.h"
#include "platform/graphics/Path.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/StrokeStyle.h"

#include <memory>

namespace graphics::backend {

// What was drawn between a pushGroup and its popGroup, kept to be painted,
// used as a mask or shaded later. Tied to the user space it was popped in.
class Group {
public:
    virtual ~Group() = default;
};

class Recording;

enum class Filter { good, nearest };

// User space in points, y-down; every state change is kept until the matching
// restore.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void save() = 0;
    virtual void restore() = 0;

    virtual void translate(double tx, double ty) = 0;
    virtual void scale(double sx, double sy) = 0;
    virtual void rotate(double angle) = 0;
    virtual void concatenate(const AffineTransform& transform) = 0;
    virtual void setTransform(const AffineTransform& transform) = 0;
    virtual AffineTransform transform() const = 0;
    // The bounding box of the clip in user space.
    virtual Rect clipExtents() const = 0;

    virtual void setBlendMode(BlendMode mode) = 0;
    virtual void clip(const Path& path, FillRule rule) = 0;
    virtual void fill(const Path& path, const Color& color, FillRule rule) = 0;
    virtual void stroke(const Path& path, const Color& color, const StrokeStyle& style) = 0;
    // Makes the path's inside fully transparent, whatever the blend mode.
    virtual void clear(const Path& path) = 0;
    // Covers the whole clip with the colour.
    virtual void paint(const Color& color) = 0;
    // Covers the whole clip with the gradient along the line; `extend` continues
    // the end colours beyond it.
    virtual void paintLinearGradient(const LinearGradient& gradient, Point start, Point end, bool extend) = 0;

    virtual void pushGroup() = 0;
    virtual std::shared_ptr<Group> popGroup() = 0;
    virtual void paintGroup(const Group& group, double alpha) = 0;
    virtual void maskGroup(const Group& source, const Group& mask) = 0;
    virtual void fillWithGroup(const Path& path, const Group& group, FillRule rule) = 0;

    // The pixels over the rectangle (0, 0, width, height) of user space, their
    // edges padded outwards. The canvas may keep them as long as it needs.
    virtual void drawPixels(std::shared_ptr<const PixelBuffer> pixels, Filter filter) = 0;
    // The colour wherever the mask has coverage, the mask's top-left at `origin`.
    virtual void maskColor(const Color& color, const AlphaMask& mask, Point origin) = 0;
    virtual void maskColor(const Color& color, std::shared_ptr<const PixelBuffer> mask, Point origin) = 0;
    virtual void paintRecording(const Recording& recording) = 0;
};

// A canvas drawing into a bitmap of whole pixels, with no transform at first.
class ImageCanvas : public Canvas {
public:
    // A copy of the pixels drawn so far.
    virtual PixelBuffer pixels() const = 0;
    // The pixels drawn so far where they are drawn, valid until the canvas
    // draws again or goes; null when it draws into no bitmap of its own.
    virtual const PixelBuffer* drawnPixels() = 0;
    // The pixels drawn, handed over without a copy; the canvas has none after
    // it and draws nothing more.
    virtual PixelBuffer takePixels() = 0;
};

// Drawing kept as commands, replayed at any transform.
class Recording {
public:
    virtual ~Recording() = default;

    // A canvas that records into this recording.
    virtual std::shared_ptr<Canvas> makeCanvas() = 0;
    // The area the recorded drawing covers.
    virtual Rect inkExtents() const = 0;
};

} // namespace graphics::backend
