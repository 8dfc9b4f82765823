#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AttributedString.h"
#include "platform/graphics/ParagraphStyle.h"

#include <memory>
#include <optional>

namespace graphics {

class GraphicsContext;

namespace backend {
class LaidOutText;
} // namespace backend

// The area text is laid out in. A width of 0 or less (or infinite) does not wrap;
// a height of 0 or less (or infinite) does not limit the lines. Lines are laid
// out while they fit in the height, always at least one.
struct TextContainer {
    // The container's size, in points (see above).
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
    // The unit, as a UTF-16 index.
    std::size_t utf16Index = 0;
    // The unit, as an index of user-perceived characters.
    std::size_t characterIndex = 0;
    // False when the point is outside every glyph and the nearest one was taken.
    bool isInside = false;

    // Every field equal.
    friend bool operator==(const CharacterHit&, const CharacterHit&) = default;
};

// An attributed text laid out in a container by the drawing backend (Pango),
// ready to measure, hit test and draw. Without the backend it is empty. Coordinates are the container's:
// points, y-down, origin top-left. The whole text follows the paragraph style of its first unit.
//
//   TextLayout layout(label.attributedText, {.size = label.bounds.size, .maximumNumberOfLines = 2});
//   Rect used = layout.usedRect();
//   std::size_t tapped = layout.characterIndex(touch).utf16Index;
class PLATFORM_API TextLayout {
public:
    // Lays `text` out in `container` now.
    explicit TextLayout(const AttributedString& text, const TextContainer& container = {});

    // The union of the laid-out lines.
    Rect usedRect() const;
    // The number of laid-out lines.
    int lineCount() const;
    // Distance from the top of the first line to its baseline.
    double firstBaseline() const;
    // The character at `point`, or the nearest one.
    CharacterHit characterIndex(Point point) const;
    // Where a caret before the UTF-16 unit at `utf16Index` stands: a rect of
    // no width, as tall as its line (past the end: after the last unit).
    Rect caretRect(std::size_t utf16Index) const;

    // Draws the laid-out lines with the container's origin at the point.
    void draw(GraphicsContext& context, Point origin) const;

private:
    std::shared_ptr<const backend::LaidOutText> m_laidOut;
    double m_padding = 0;
};

} // namespace graphics
