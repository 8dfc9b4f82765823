#pragma once

#include "platform/graphics/Point.h"
#include "platform/graphics/Rect.h"

#include <cstddef>

namespace graphics {
struct CharacterHit;
} // namespace graphics

namespace graphics::backend {

class Canvas;

// An attributed text laid out by the backend; what TextLayout answers from.
class LaidOutText {
public:
    virtual ~LaidOutText() = default;

    virtual Rect usedRect() const = 0;
    virtual int lineCount() const = 0;
    virtual double firstBaseline() const = 0;
    virtual CharacterHit characterIndex(Point point) const = 0;
    virtual Rect caretRect(std::size_t utf16Index) const = 0;
    virtual void draw(Canvas& canvas, Point origin) const = 0;
};

} // namespace graphics::backend
