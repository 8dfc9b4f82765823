/*
 * Edits a UTF-8 string under a selection held as an anchor and a caret, both byte offsets.
 * previous() and next() step over whole code points, select() snaps outside offsets back onto
 * boundaries, and insert() refuses malformed UTF-8, so both ends stay on code point boundaries.
 * Deleting works by widening the selection by one code point and then erasing it. perform() maps
 * each key command onto these helpers and reports whether anything changed.
 */
#include "platform/ui/controls/text/EditableText.h"

#include "platform/foundation/text/Utf8.h"

#include <algorithm>

namespace ui {

namespace {

// A UTF-8 continuation byte has 10 in its two top bits: 0xA9 & 0xC0 is 0x80, while a lead byte
// such as 0xC3 gives 0xC0.
bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

EditableText::EditableText(std::string text) {
    setText(std::move(text));
}

void EditableText::setText(std::string text) {
    m_text = std::move(text);
    m_anchor = m_caret = m_text.size();
}

std::size_t EditableText::previous(std::size_t offset) const {
    if (offset == 0)
        return 0;
    // Steps back over continuation bytes to the lead byte; in "aé" (61 C3 A9), previous(3) visits
    // 2 (A9), then stops at 1 (C3).
    --offset;
    while (offset > 0 && isContinuation(m_text[offset]))
        --offset;
    return offset;
}

std::size_t EditableText::next(std::size_t offset) const {
    if (offset >= m_text.size())
        return m_text.size();
    ++offset;
    while (offset < m_text.size() && isContinuation(m_text[offset]))
        ++offset;
    return offset;
}

void EditableText::select(std::size_t start, std::size_t end) {
    auto boundary = [this](std::size_t offset) {
        offset = std::min(offset, m_text.size());
        // Offsets 0 and size() are always boundaries; anything between is walked back to its lead
        // byte, and an offset past the end clamps to size().
        while (offset > 0 && offset < m_text.size() && isContinuation(m_text[offset]))
            --offset;
        return offset;
    };
    m_anchor = boundary(start);
    m_caret = boundary(end);
}

std::string_view EditableText::selectedText() const {
    return std::string_view(m_text).substr(selectionStart(), selectionEnd() - selectionStart());
}

bool EditableText::eraseSelection() {
    const std::size_t start = selectionStart();
    const std::size_t length = selectionEnd() - start;
    m_text.erase(start, length);
    m_anchor = m_caret = start;
    return length > 0;
}

void EditableText::insert(std::string_view text) {
    // Typed text comes from outside (an input method, the clipboard): only
    // well-formed text goes in, so the caret stays on boundaries.
    if (!foundation::isValidUtf8(text))
        return;
    // Erasing first leaves m_caret at the old selection start, which is where the new text must
    // go.
    eraseSelection();
    m_text.insert(m_caret, text);
    m_anchor = m_caret = m_caret + text.size();
}

void EditableText::moveCaret(std::size_t to, bool extend) {
    m_caret = to;
    if (!extend)
        m_anchor = to;
}

bool EditableText::perform(KeyCommand command) {
    const std::size_t before = m_caret;
    const std::size_t anchorBefore = m_anchor;
    // Taken before the switch, because the delete cases change m_anchor before erasing.
    const bool selection = selectionStart() != selectionEnd();
    switch (command) {
    case KeyCommand::deleteBackward:
        // With no selection, the anchor is pulled back one code point so eraseSelection() removes
        // exactly that; at offset 0 previous() gives 0, the length is 0 and false comes back.
        if (!selection)
            m_anchor = previous(m_caret);
        return eraseSelection();
    case KeyCommand::deleteForward:
        if (!selection)
            m_anchor = next(m_caret);
        return eraseSelection();
    case KeyCommand::moveLeft:
        // A selection collapses to its edge instead of moving the caret past it.
        moveCaret(selection ? selectionStart() : previous(m_caret), false);
        break;
    case KeyCommand::moveRight:
        moveCaret(selection ? selectionEnd() : next(m_caret), false);
        break;
    case KeyCommand::moveToBeginning:
        moveCaret(0, false);
        break;
    case KeyCommand::moveToEnd:
        moveCaret(m_text.size(), false);
        break;
    case KeyCommand::extendLeft:
        moveCaret(previous(m_caret), true);
        break;
    case KeyCommand::extendRight:
        moveCaret(next(m_caret), true);
        break;
    case KeyCommand::extendToBeginning:
        moveCaret(0, true);
        break;
    case KeyCommand::extendToEnd:
        moveCaret(m_text.size(), true);
        break;
    case KeyCommand::selectAll:
        m_anchor = 0;
        m_caret = m_text.size();
        break;
    case KeyCommand::insertNewline:
    case KeyCommand::insertTab:
    case KeyCommand::insertBacktab:
        // Left to the view; the text is untouched.
        return false;
    }
    // A move that goes nowhere, such as moveLeft at offset 0, reports false.
    return m_caret != before || m_anchor != anchorBefore;
}

} // namespace ui
