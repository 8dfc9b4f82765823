#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/event/KeyCommand.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// A text being edited: its bytes (UTF-8) and a selection between an anchor
// and a caret, both byte offsets on code point boundaries. The caret moves
// and deletes by whole code points; a selection is replaced by what is typed.
class PLATFORM_API EditableText {
public:
    // The text with the caret at its end.
    explicit EditableText(std::string text = {});

    // The text as edited so far.
    const std::string& text() const { return m_text; }
    // Replaces the text; the caret goes to its end.
    void setText(std::string text);

    // Where the selection starts; equal to selectionEnd() when it is a caret.
    std::size_t selectionStart() const { return std::min(m_anchor, m_caret); }
    // Where the selection ends, never before its start.
    std::size_t selectionEnd() const { return std::max(m_anchor, m_caret); }
    // The end that moves.
    std::size_t caret() const { return m_caret; }
    // Selects [start, end), clamped to the text and moved back to code point boundaries.
    void select(std::size_t start, std::size_t end);
    // The selected part of the text, empty for a caret.
    std::string_view selectedText() const;

    // Puts `text` in place of the selection (nothing happens when it is not
    // valid UTF-8); the caret follows it.
    void insert(std::string_view text);
    // Carries out an editing command; false for one that does not edit a
    // text (newline and tabs, which the view decides about) or that changes nothing.
    bool perform(KeyCommand command);

private:
    std::size_t previous(std::size_t offset) const;
    std::size_t next(std::size_t offset) const;
    void moveCaret(std::size_t to, bool extend);
    bool eraseSelection();

    std::string m_text;
    std::size_t m_anchor = 0;
    std::size_t m_caret = 0;
};

} // namespace ui
