/*
 * Wraps the drawing backend's laid-out text. The constructor lays the text out once, when a
 * backend is present. Every query then forwards to that result or, without it, answers as for
 * empty text.
 */
#include "platform/graphics/TextLayout.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/backend/BackendLoader.h"

#include <algorithm>

namespace graphics {

TextLayout::TextLayout(const AttributedString& text, const TextContainer& container)
    : m_padding(std::max(0.0, container.lineFragmentPadding)) {
    // Without a backend m_laidOut stays null, and every query below takes its empty branch.
    if (auto* backend = backend::drawingBackend())
        m_laidOut = backend->layOut(text, container);
}

Rect TextLayout::usedRect() const {
    return m_laidOut ? m_laidOut->usedRect() : Rect{m_padding, 0, 0, 0};
}

int TextLayout::lineCount() const {
    return m_laidOut ? m_laidOut->lineCount() : 0;
}

double TextLayout::firstBaseline() const {
    return m_laidOut ? m_laidOut->firstBaseline() : 0;
}

CharacterHit TextLayout::characterIndex(Point point) const {
    return m_laidOut ? m_laidOut->characterIndex(point) : CharacterHit{};
}

Rect TextLayout::caretRect(std::size_t utf16Index) const {
    return m_laidOut ? m_laidOut->caretRect(utf16Index) : Rect{m_padding, 0, 0, 0};
}

void TextLayout::draw(GraphicsContext& context, Point origin) const {
    // Draws on the context's canvas; without a layout nothing is drawn.
    if (m_laidOut)
        m_laidOut->draw(context.canvas(), origin);
}

} // namespace graphics
