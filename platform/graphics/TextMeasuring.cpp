#include "platform/graphics/TextMeasuring.h"

namespace graphics {

Rect boundingRect(std::string_view text, Size maxSize, StringDrawingOptions options,
                  const TextAttributes& attributes) {
    return AttributedString(text, attributes).boundingRect(maxSize, options);
}

} // namespace graphics
