/*
 * Implements TextView as a scroll view that keeps its text as UTF-8 in m_text, optionally mirrored
 * by an attributed copy, and lays it out through the text container on each draw, caret scroll and
 * tap. Every setter that changes the text, font, inset or bounds calls updateContentSize, which
 * measures the text and sets the scroll content size. Typing, key commands and selection changes
 * all go through edit(), which runs an EditableText over the text and the anchor/caret pair;
 * replaceText then carries a text change into the attributed copy. Selections are stored as byte
 * offsets and turned into UTF-16 indices whenever the layout is asked about a caret.
 */
#include "platform/ui/controls/text/TextView.h"

#include "platform/foundation/text/Utf16.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/TextLayout.h"
#include "platform/ui/controls/label/TextMeasure.h"
#include "platform/ui/controls/text/EditableText.h"
#include "platform/ui/event/Touch.h"
#include "platform/ui/window/Window.h"

#include <algorithm>

namespace ui {

namespace {

// Used wherever m_font is absent, both when measuring the content size and when drawing, so the
// measured and drawn heights use the same font.
constexpr double fallbackFontSize = 12;

// The UTF-16 length of UTF-8 text: what text ranges count.
std::size_t utf16Length(std::string_view utf8) {
    // Counts one unit for each byte that starts a code point, and two for a four-byte lead (0xf0
    // and up), which needs a surrogate pair; continuation bytes (10xxxxxx) add nothing. For
    // example, "a" plus a two-byte "é" plus a four-byte emoji is 7 bytes and 1 + 1 + 2 = 4 units.
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xc0) != 0x80)
            units += byte >= 0xf0 ? 2 : 1;
    }
    return units;
}

} // namespace

// The constructor is protected, so this is the way to get a view; it comes back shared-owned,
// which shared_from_this in the editing methods requires.
std::shared_ptr<TextView> TextView::create(const graphics::Rect& frame) {
    auto view = adopt(new TextView);
    view->setFrame(frame);
    return view;
}

// The container is made once here and kept for the view's life; updateContentSize and layOut read
// it without a null check.
TextView::TextView()
    : m_textContainer(TextContainer::create()) {}

// The caret goes after the last byte, so a view that then becomes first responder types at the
// end; the attributed copy is dropped because it no longer matches.
void TextView::setText(std::string text) {
    m_text = std::move(text);
    m_attributedText.reset();
    m_selectionAnchor = m_selectionCaret = m_text.size();
    updateContentSize();
    invalidateIntrinsicContentSize();
}

// Without attributed text set, a fresh one is built on each call from the plain text and the
// stored font and colour optionals, not their fallbacks.
std::optional<graphics::AttributedString> TextView::attributedText() const {
    if (m_attributedText)
        return m_attributedText;
    return graphics::AttributedString(m_text, {.font = m_font, .foregroundColor = m_textColor});
}

void TextView::setAttributedText(graphics::AttributedString text) {
    // The plain string is copied out before the attributed text is moved in; replaceText relies on
    // the two matching byte for byte.
    m_text = text.string();
    m_attributedText = std::move(text);
    m_selectionAnchor = m_selectionCaret = m_text.size();
    updateContentSize();
    invalidateIntrinsicContentSize();
}

void TextView::setFont(std::optional<graphics::Font> font) {
    m_font = std::move(font);
    updateContentSize();
    invalidateIntrinsicContentSize();
}

void TextView::setTextContainerInset(const graphics::EdgeInsets& inset) {
    m_textContainerInset = inset;
    updateContentSize();
    invalidateIntrinsicContentSize();
}

// A replacement under "bounds" wins only if it yields a Rect; any other result, or none, falls
// back to the scroll view's bounds.
graphics::Rect TextView::bounds() const {
    // The replacement table is consulted through a non-const member; reading
    // the bounds does not change the view.
    if (auto replaced = const_cast<TextView*>(this)->runReplacement(typeid(TextView), "bounds")) {
        if (const auto* rect = std::any_cast<graphics::Rect>(&*replaced))
            return *rect;
    }
    return ScrollView::bounds();
}

void TextView::setBounds(const graphics::Rect& bounds) {
    // When a "setBounds:" replacement ran, storing the bounds is up to it (through applyBounds);
    // otherwise the view's own setter runs.
    if (runReplacement(typeid(TextView), "setBounds:", {bounds}))
        return;
    applyBounds(bounds);
}

// The bounds set the width the text wraps to, so the content size is recomputed on each change.
void TextView::applyBounds(const graphics::Rect& bounds) {
    ScrollView::setBounds(bounds);
    updateContentSize();
}

void TextView::updateContentSize() {
    // Reads ScrollView::bounds directly, not bounds(), so a replaced getter does not feed into
    // layout.
    const graphics::Size viewSize = ScrollView::bounds().size;
    const double padding = m_textContainer->lineFragmentPadding();
    // The wrap width drops the side insets and the line-fragment padding on both sides, floored at
    // zero; e.g. a 320-point view with no side insets and 5 points of padding measures at 310.
    const double width =
        std::max(0.0, viewSize.width - m_textContainerInset.left - m_textContainerInset.right - 2 * padding);
    // The container itself gets the width inside the insets with the padding still in it; layOut
    // hands the padding to the layout separately.
    m_textContainer->setSize({viewSize.width - m_textContainerInset.left - m_textContainerInset.right, 0});
    const graphics::Font font = m_font.value_or(graphics::Font::systemFont(fallbackFontSize));
    const graphics::Size text = measureText(m_text, font, width, m_textContainer->maximumNumberOfLines(),
                                            m_textContainer->lineBreakMode());
    // The content is as wide as the view, so it only scrolls vertically; its height is the
    // measured text plus the top and bottom insets, e.g. 40 points of text with the default 8/8
    // inset gives 56.
    setContentSize({viewSize.width, text.height + m_textContainerInset.top + m_textContainerInset.bottom});
    setNeedsDisplay();
}

graphics::Size TextView::intrinsicContentSize() const {
    // A scrolling view has no natural height; otherwise the height is the content height, which
    // updateContentSize keeps current.
    if (isScrollEnabled())
        return {noIntrinsicMetric, noIntrinsicMetric};
    return {noIntrinsicMetric, contentSize().height};
}

void TextView::setTextColor(std::optional<graphics::Color> color) {
    m_textColor = color;
    setNeedsDisplay();
}

void TextView::setTextAlignment(TextAlignment alignment) {
    m_textAlignment = alignment;
    setNeedsDisplay();
}

graphics::AttributedString TextView::shownText() const {
    // The base attributes have every fallback resolved; each run of the attributed text is then
    // laid over them, so run attributes win and gaps keep the view's font, colour and alignment.
    const graphics::TextAttributes base{.font = m_font.value_or(graphics::Font::systemFont(fallbackFontSize)),
                                        .foregroundColor = m_textColor.value_or(graphics::Color::label()),
                                        .paragraphStyle =
                                            graphics::ParagraphStyle{.alignment = m_textAlignment}};
    if (!m_attributedText)
        return graphics::AttributedString(m_text, base);
    graphics::AttributedString shown(m_attributedText->utf16(), base);
    for (const auto& run : m_attributedText->runs())
        shown.addAttributes(run.attributes, run.range);
    return shown;
}

// A new layout is built on every call (draw, selection, caret scrolling, taps); nothing is cached,
// so it always matches the current text and container.
graphics::TextLayout TextView::layOut() const {
    return graphics::TextLayout(shownText(), {.size = m_textContainer->size(),
                                              .lineFragmentPadding = m_textContainer->lineFragmentPadding(),
                                              .maximumNumberOfLines = m_textContainer->maximumNumberOfLines(),
                                              .lineBreakMode = m_textContainer->lineBreakMode()});
}

void TextView::setEditable(bool editable) {
    m_editable = editable;
    // Ends an edit in progress; resignFirstResponder returns at once when not editing.
    if (!editable)
        resignFirstResponder();
}

void TextView::draw(graphics::GraphicsContext& context, const graphics::Rect&) {
    // An empty view draws nothing unless editing, where the caret must still show; the selection
    // is drawn before the text so it lies behind the glyphs.
    if (m_text.empty() && !m_editing)
        return;
    const graphics::TextLayout layout = layOut();
    if (m_editing)
        drawSelection(context, layout);
    layout.draw(context, {m_textContainerInset.left, m_textContainerInset.top});
}

// The caret, or the selection's band on each line it covers, behind the text.
void TextView::drawSelection(graphics::GraphicsContext& context, const graphics::TextLayout& layout) const {
    const graphics::Color tint = graphics::Color::systemBlue();
    const graphics::Point origin{m_textContainerInset.left, m_textContainerInset.top};
    // Turns a byte offset into the layout's UTF-16 index and shifts the caret rect from container
    // to view coordinates, with zero width.
    auto caretAt = [&](std::size_t byte) {
        const graphics::Rect rect = layout.caretRect(utf16Length(std::string_view(m_text).substr(0, byte)));
        return graphics::Rect{rect.minX() + origin.x, rect.minY() + origin.y, 0, rect.height()};
    };
    const auto [from, to] = selectedRange();
    if (from == to) {
        const graphics::Rect caret = caretAt(from);
        // A collapsed selection draws a 2-point caret centred on the caret position.
        context.fill({caret.minX() - 1, caret.minY(), 2, caret.height()}, tint);
        return;
    }
    const graphics::Color band = tint.withAlphaComponent(0.25);
    const graphics::Rect start = caretAt(from), end = caretAt(to);
    const double left = origin.x + m_textContainer->lineFragmentPadding();
    const double right = origin.x + m_textContainer->size().width - m_textContainer->lineFragmentPadding();
    // On one line the band runs from the start caret to the end caret; otherwise the first line
    // runs to the text area's right edge, the lines between get one full-width block, and the last
    // line runs from the left edge to the end caret.
    if (start.minY() == end.minY()) {
        context.fill({start.minX(), start.minY(), end.minX() - start.minX(), start.height()}, band);
        return;
    }
    context.fill({start.minX(), start.minY(), std::max(0.0, right - start.minX()), start.height()}, band);
    // There is a gap between the first line's bottom and the last line's top only when the
    // selection spans three or more lines.
    if (end.minY() > start.maxY())
        context.fill({left, start.maxY(), right - left, end.minY() - start.maxY()}, band);
    context.fill({left, end.minY(), std::max(0.0, end.minX() - left), end.height()}, band);
}

bool TextView::becomeFirstResponder() {
    // Already editing returns true without asking the delegate again; the protector keeps the view
    // alive while the delegate and window run code that may drop its last owner.
    if (m_editing)
        return true;
    if (!m_editable)
        return false;
    auto protector = shared_from_this();
    // Only an explicit false refuses; a delegate answering none or true lets editing begin.
    if (auto delegate = this->delegate(); delegate && delegate->textViewShouldBeginEditing(*this) == false)
        return false;
    m_editing = true;
    setNeedsDisplay();
    // The window is told first, then the delegate.
    if (auto host = window())
        host->textInputDidBegin(std::static_pointer_cast<View>(shared_from_this()));
    if (auto delegate = this->delegate())
        delegate->textViewDidBeginEditing(*this);
    return true;
}

bool TextView::resignFirstResponder() {
    if (!m_editing)
        return true;
    auto protector = shared_from_this();
    // m_editing is cleared before calling out, so a re-entrant resign from the window or delegate
    // returns at once.
    m_editing = false;
    setNeedsDisplay();
    if (auto host = window())
        host->textInputDidEnd(*this);
    if (auto delegate = this->delegate())
        delegate->textViewDidEndEditing(*this);
    return true;
}

std::pair<std::size_t, std::size_t> TextView::selectedRange() const {
    // The caret may lie before the anchor; the pair is sorted here.
    return {std::min(m_selectionAnchor, m_selectionCaret), std::max(m_selectionAnchor, m_selectionCaret)};
}

void TextView::setSelectedRange(std::size_t start, std::size_t end) {
    // Going through edit lets the editor clamp the offsets; the text stays the same, so only the
    // selection is stored and the view redrawn.
    edit([&](EditableText& text) { text.select(start, end); });
}

template <class Change> void TextView::edit(Change&& change) {
    EditableText text(m_text);
    text.select(m_selectionAnchor, m_selectionCaret);
    change(text);
    // The anchor is whichever selection end the caret is not on; e.g. a selection of 2..6 with the
    // caret at 6 stores anchor 2 and caret 6.
    m_selectionAnchor = text.caret() == text.selectionEnd() ? text.selectionStart() : text.selectionEnd();
    m_selectionCaret = text.caret();
    setNeedsDisplay();
    // A selection-only change stops here: no text replacement, scrolling or delegate call.
    if (text.text() == m_text)
        return;
    // The text is stored before scrolling because scrollCaretIntoView lays out m_text; only this
    // typing path reaches textViewDidChange, setText never does.
    replaceText(text.text());
    scrollCaretIntoView();
    if (auto delegate = this->delegate())
        delegate->textViewDidChange(*this);
}

// An edit replaces one stretch of the text: what lies between the common
// start and the common end of the old and new texts. Attributed text takes
// the same replacement, so its attributes stay where they were.
void TextView::replaceText(std::string edited) {
    if (m_attributedText) {
        const std::string_view before = m_text, after = edited;
        // The longest common byte prefix of the old and new text.
        std::size_t prefix = 0;
        while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
            ++prefix;
        std::size_t suffix = 0;
        // The suffix is limited to what is left after the prefix in both strings, so the two never
        // overlap; e.g. "abc" to "abXc" gives prefix 2 and suffix 1, so an empty stretch of the
        // old text is replaced with "X".
        while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
               before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
            ++suffix;
        // Both ends back to code point starts, so no character is cut in two.
        auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };
        while (prefix > 0 && isContinuation(before[prefix]))
            --prefix;
        while (suffix > 0 && isContinuation(before[before.size() - suffix]))
            --suffix;
        // The byte stretch is turned into UTF-16 units because the attributed text's ranges count
        // those.
        const std::size_t start = utf16Length(before.substr(0, prefix));
        const std::size_t length = utf16Length(before.substr(prefix, before.size() - prefix - suffix));
        m_attributedText->replaceCharacters({start, length},
                                            after.substr(prefix, after.size() - prefix - suffix));
    }
    m_text = std::move(edited);
    updateContentSize();
    invalidateIntrinsicContentSize();
}

void TextView::scrollCaretIntoView() {
    // Moves the offset just enough to bring the caret's line into view, keeping the top or bottom
    // inset as a margin; e.g. a caret at 100..120 with an 8-point inset in a 100-high view at
    // offset 0 gives bottom 128 and offset 128 + 8 - 100 = 36.
    if (!isScrollEnabled())
        return;
    const graphics::TextLayout layout = layOut();
    const graphics::Rect caret =
        layout.caretRect(utf16Length(std::string_view(m_text).substr(0, m_selectionCaret)));
    const double top = caret.minY() + m_textContainerInset.top;
    const double bottom = caret.maxY() + m_textContainerInset.top;
    const graphics::Rect visible = ScrollView::bounds();
    if (top < visible.minY())
        setContentOffset({visible.minX(), top - m_textContainerInset.top});
    else if (bottom > visible.maxY())
        setContentOffset({visible.minX(), bottom + m_textContainerInset.bottom - visible.height()});
}

void TextView::insertText(const std::string& typed) {
    // Typed text is ignored unless editing; the editor replaces the selection with it.
    if (!m_editing)
        return;
    auto protector = shared_from_this();
    edit([&](EditableText& text) { text.insert(typed); });
}

bool TextView::performKeyCommand(KeyCommand command) {
    if (!m_editing)
        return false;
    auto protector = shared_from_this();
    // Return and Tab type their characters; Shift-Tab returns false so the caller can move focus;
    // every other command goes to the editor and counts as handled.
    switch (command) {
    case KeyCommand::insertNewline:
        insertText("\n");
        return true;
    case KeyCommand::insertTab:
        insertText("\t");
        return true;
    case KeyCommand::insertBacktab:
        return false;
    default:
        edit([&](EditableText& text) { text.perform(command); });
        return true;
    }
}

std::string TextView::selectedText() const {
    const auto [start, end] = selectedRange();
    return m_text.substr(start, end - start);
}

void TextView::touchesBegan(const Touch& touch) {
    // Kept so touchesEnded can compare it with the end point in the same space and tell a tap from
    // a drag.
    m_touchStart = touch.location(nullptr);
}

// A tap (not the end of a drag, which scrolls) puts the caret under it.
void TextView::touchesEnded(const Touch& touch) {
    if (!m_editable || !Touch::isWithinTapSlop(m_touchStart, touch.location(nullptr)))
        return;
    const graphics::Point at = touch.location(this);
    if (!pointInside(at) || !becomeFirstResponder())
        return;
    const graphics::TextLayout layout = layOut();
    const graphics::Point inText{at.x - m_textContainerInset.left, at.y - m_textContainerInset.top};
    const graphics::CharacterHit hit = layout.characterIndex(inText);
    // byteOffsets maps UTF-16 indices to byte offsets; the hit index is clamped to its last entry,
    // and an empty table puts the caret at 0.
    const auto offsets = foundation::mappedUtf16FromUtf8(m_text).byteOffsets;
    std::size_t byte = offsets.empty() ? 0 : offsets[std::min(hit.utf16Index, offsets.size() - 1)];
    // Past the middle of the character under the tap, the caret goes after it.
    if (byte < m_text.size()) {
        // next is the byte after the hit character, past its continuation bytes.
        std::size_t next = byte + 1;
        while (next < m_text.size() && (static_cast<unsigned char>(m_text[next]) & 0xc0) == 0x80)
            ++next;
        const graphics::Rect here = layout.caretRect(hit.utf16Index);
        const graphics::Rect there = layout.caretRect(utf16Length(std::string_view(m_text).substr(0, next)));
        // The caret moves past the character only when both carets are on the same line, so a tap
        // near a line's end does not jump to the next line; e.g. carets at x 40 and 50 and a tap
        // at 46 put the caret after it.
        if (there.minY() == here.minY() && inText.x > (here.minX() + there.minX()) / 2)
            byte = next;
    }
    setSelectedRange(byte, byte);
}

} // namespace ui
