#pragma once

#include "platform/foundation/text/Utf16.h"
#include "platform/graphics/TextLayout.h"
#include "platform/graphics/backend/LaidOutText.h"
#include "platform/graphics/cairo/CairoHandles.h"

namespace graphics::cairo {

// A Pango layout of an attributed text in a container, on a measuring context
// of this thread's font map.
class PangoLaidOutText final : public backend::LaidOutText {
public:
    PangoLaidOutText(const AttributedString& text, const TextContainer& container);

    Rect usedRect() const override;
    int lineCount() const override;
    double firstBaseline() const override;
    CharacterHit characterIndex(Point point) const override;
    Rect caretRect(std::size_t utf16Index) const override;
    void draw(backend::Canvas& canvas, Point origin) const override;

private:
    void configure(const AttributedString& text, const TextContainer& container);
    // How many lines of the layout as it stands the container shows.
    int shownLines(const TextContainer& container) const;
    // Lays out only a prefix of a long text: enough for the lines shown.
    void layOutShownPrefix(const TextContainer& container, PangoEllipsizeMode ellipsis);

    PangoContextHandle m_context;
    PangoLayoutHandle m_layout;
    foundation::MappedUtf8 m_utf8;
    double m_padding = 0;
    int m_visibleLines = 0;
};

} // namespace graphics::cairo
