#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AttributedString.h"
#include "platform/graphics/Handle.h"
#include "platform/graphics/ParagraphStyle.h"
#include "platform/graphics/Utf16Text.h"

#include <optional>

namespace graphics {

class GraphicsContext;

// The area text is laid out in. A width of 0 or less (or infinite) does not wrap;
// a height of 0 or less (or infinite) does not limit the lines. Lines are laid
// out while they fit in the height, always at least one.
struct TextContainer {
    Size size;
    // Inset of the text from the left and right edges.
    double lineFragmentPadding = 0;
    // 0 for no limit; the last line is truncated or cut as the line break mode says.
    int maximumNumberOfLines = 0;
    // Replaces the line break mode of the paragraph style.
    std::optional<LineBreakMode> lineBreakMode;
    // False: one line per paragraph, whatever the width.
    bool wrapsLines = true;
};

// Where a point falls in laid-out text: the unit under it (or the nearest one),
// as a UTF-16 index and as an index of user-perceived characters.
struct CharacterHit {
    std::size_t utf16Index = 0;
    std::size_t characterIndex = 0;
    // False when the point is outside every glyph and the nearest one was taken.
    bool isInside = false;

    friend bool operator==(const CharacterHit&, const CharacterHit&) = default;
};

// An attributed text laid out in a container with Pango, ready to measure, hit
// test and draw. Coordinates are the container's: points, y-down, origin top-left.
// The whole text follows the paragraph style of its first unit.
//
//   TextLayout layout(label.attributedText, {.size = label.bounds.size, .maximumNumberOfLines = 2});
//   Rect used = layout.usedRect();
//   std::size_t tapped = layout.characterIndex(touch).utf16Index;
class PLATFORM_API TextLayout {
public:
    explicit TextLayout(const AttributedString& text, const TextContainer& container = {});

    // The union of the laid-out lines.
    Rect usedRect() const;
    int lineCount() const;
    // Distance from the top of the first line to its baseline.
    double firstBaseline() const;
    CharacterHit characterIndex(Point point) const;

    // Draws the laid-out lines with the container's origin at the point.
    void draw(GraphicsContext& context, Point origin) const;

    PangoLayout* pangoLayout() const { return m_layout.get(); }

private:
    void configure(const AttributedString& text, const TextContainer& container);

    PangoContextHandle m_context;
    PangoLayoutHandle m_layout;
    Utf16Text::Utf8Text m_utf8;
    double m_padding = 0;
    int m_visibleLines = 0;
};

} // namespace graphics
