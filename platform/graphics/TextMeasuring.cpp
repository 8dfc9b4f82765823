/*
 * Measures text two ways: boundingRect wraps the text and attributes in an attributed string and
 * asks it, while plainTextSize goes straight to the drawing backend.
 */
#include "platform/graphics/TextMeasuring.h"

#include "platform/graphics/backend/BackendLoader.h"

namespace graphics {

Rect boundingRect(std::string_view text, Size maxSize, StringDrawingOptions options,
                  const TextAttributes& attributes) {
    return AttributedString(text, attributes).boundingRect(maxSize, options);
}

Size plainTextSize(std::string_view text, const Font& font, double maxWidth, int numberOfLines,
                   bool wrapByCharacter) {
    auto* backend = backend::drawingBackend();
    // Empty text measures zero without calling the backend.
    if (text.empty() || !backend)
        return {0, 0};
    return backend->plainTextSize(text, font, maxWidth, numberOfLines, wrapByCharacter);
}

} // namespace graphics
