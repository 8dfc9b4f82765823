#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/TextAttributes.h"
#include "platform/graphics/TextRange.h"

#include <string>
#include <string_view>
#include <vector>

namespace graphics {

class GraphicsContext;

// How a text is laid out to be measured or drawn.
enum class StringDrawingOptions : unsigned {
    none = 0,
    // Lay out as lines from the top-left corner, wrapping at the maximum width;
    // without it the text is one line per paragraph and its origin is the baseline.
    usesLineFragmentOrigin = 1,
};

// A Unicode text with attributes on UTF-16 ranges. Ranges reaching past the end
// are cut at the end; an index past the end has no attributes.
//
//   AttributedString text("Water ", {.font = Font::systemFont(14)});
//   text.append(AttributedString("🌱 Fern", {.font = Font::boldSystemFont(14)}));
//   text.addAttributes({.underlineStyle = UnderlineStyle::single}, {9, 4}); // "Fern"
//   Rect box = text.boundingRect({250, 250});
class PLATFORM_API AttributedString {
public:
    // A stretch of text with one set of attributes.
    struct Run {
        // Where the stretch lies, in UTF-16 units.
        TextRange range;
        // Its attributes.
        TextAttributes attributes;

        // Same range and attributes.
        friend bool operator==(const Run&, const Run&) = default;
    };

    AttributedString() = default;
    // The UTF-8 text, with `attributes` over all of it.
    explicit AttributedString(std::string_view utf8, const TextAttributes& attributes = {});
    // The UTF-16 text, with `attributes` over all of it.
    explicit AttributedString(std::u16string utf16, const TextAttributes& attributes = {});
    // The object replacement character carrying the attachment.
    explicit AttributedString(const TextAttachment& attachment);

    // The text as UTF-8.
    std::string string() const;
    // The text as UTF-16.
    const std::u16string& utf16() const { return m_text; }
    // In UTF-16 code units.
    std::size_t length() const { return m_text.size(); }

    // Adds `other` at the end, attributes and all.
    void append(const AttributedString& other);
    // Inserts `other` before unit `index`.
    void insert(const AttributedString& other, std::size_t index);
    // The new text takes the attributes of the first replaced unit (or, for an
    // empty range, of the unit before it, else the one after it).
    void replaceCharacters(TextRange range, std::string_view utf8);
    // Replaces the range with `replacement`, attributes and all.
    void replaceCharacters(TextRange range, const AttributedString& replacement);
    // Removes the range.
    void deleteCharacters(TextRange range);
    // The range as a text of its own, attributes and all.
    AttributedString attributedSubstring(TextRange range) const;

    // Replaces every attribute of the range with `attributes`.
    void setAttributes(const TextAttributes& attributes, TextRange range);
    // Sets the attributes `attributes` holds over the range, keeping the others.
    void addAttributes(const TextAttributes& attributes, TextRange range);
    // The same as adding the attributes to each range in turn, in one pass over
    // the runs: ranges may come in any order, overlap or touch.
    void addAttributes(const TextAttributes& attributes, std::vector<TextRange> ranges);
    // Removes one attribute from the range.
    void removeAttribute(TextAttributeKey key, TextRange range);
    // The attributes at a unit, and the longest range around it that has the same.
    TextAttributes attributes(std::size_t index, TextRange* effectiveRange = nullptr) const;
    // Maximal stretches of equal attributes, in order, covering the whole text.
    const std::vector<Run>& runs() const { return m_runs; }

    // The size the text takes, for a maximum size (a width of 0 or less does not wrap).
    Rect boundingRect(Size maxSize,
                      StringDrawingOptions options = StringDrawingOptions::usesLineFragmentOrigin) const;
    // Size on one line per paragraph.
    Size size() const;
    // Wraps within the rectangle's width and draws the lines that fit in it.
    void draw(GraphicsContext& context, const Rect& rect) const;
    // One line per paragraph, the first line's top at the point.
    void draw(GraphicsContext& context, Point point) const;

    // Same text and runs.
    friend bool operator==(const AttributedString&, const AttributedString&) = default;

private:
    TextRange clamp(TextRange range) const;
    // Makes a run boundary at the index and returns the index of the run that starts there.
    std::size_t splitAt(std::size_t index);
    void coalesce();
    template <typename Change> void changeAttributes(TextRange range, Change change);

    std::u16string m_text;
    std::vector<Run> m_runs;
};

} // namespace graphics
