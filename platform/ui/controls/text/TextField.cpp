/*
 * Implements a one-line editable text control drawn with an optional border, a placeholder and
 * left and right overlay views. The field stores its text and selection, and each edit rebuilds an
 * EditableText from them, applies the change and writes the result back through edit().
 * becomeFirstResponder() and resignFirstResponder() toggle m_editing, which decides whether
 * overlays show, whether the caret is drawn and whether typing and key commands are accepted.
 * textRect() is the area left between the border inset and the visible overlays; both drawing and
 * the caret position use it, while intrinsicContentSize() adds the same insets and overlay widths
 * around the measured text.
 */
#include "platform/ui/controls/text/TextField.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/TextLayout.h"
#include "platform/ui/controls/label/TextMeasure.h"
#include "platform/ui/controls/text/EditableText.h"
#include "platform/ui/event/Touch.h"
#include "platform/ui/window/Window.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// How far the text keeps from the left and right edges inside each border.
double textInset(TextBorderStyle style) {
    // Insets in points: none 0, line and bezel 3, roundedRect 7.
    switch (style) {
    case TextBorderStyle::none:
        return 0;
    case TextBorderStyle::line:
    case TextBorderStyle::bezel:
        return 3;
    case TextBorderStyle::roundedRect:
        return 7;
    }
    return 0;
}

void drawBorder(graphics::GraphicsContext& context, const graphics::Rect& area, TextBorderStyle style) {
    graphics::StrokeStyle hairline;
    // The stroke is centred on the path, so insetting by half the line width keeps the whole line
    // inside the bounds.
    hairline.lineWidth = style == TextBorderStyle::roundedRect ? 0.5 : 1;
    const graphics::Rect edge = area.insetBy(hairline.lineWidth / 2, hairline.lineWidth / 2);
    switch (style) {
    case TextBorderStyle::none:
        return;
    case TextBorderStyle::line:
        context.stroke(graphics::Path::rect(edge), graphics::Color::black(), hairline);
        return;
    case TextBorderStyle::bezel:
        context.stroke(graphics::Path::rect(edge), graphics::Color::gray(), hairline);
        return;
    case TextBorderStyle::roundedRect:
        // The rounded style paints its own white background before outlining it in light grey.
        context.fill(graphics::Path::roundedRect(edge, 5), graphics::Color::white());
        context.stroke(graphics::Path::roundedRect(edge, 5), graphics::Color(0.8, 0.8, 0.8), hairline);
        return;
    }
}

// Decides whether an overlay is visible for a mode, given whether the field is editing.
bool shows(TextFieldViewMode mode, bool editing) {
    switch (mode) {
    case TextFieldViewMode::never:
        return false;
    case TextFieldViewMode::whileEditing:
        return editing;
    case TextFieldViewMode::unlessEditing:
        return !editing;
    case TextFieldViewMode::always:
        return true;
    }
    return false;
}

} // namespace

std::shared_ptr<TextField> TextField::create(const graphics::Rect& frame) {
    auto field = adopt(new TextField);
    field->setFrame(frame);
    return field;
}

TextField::TextField()
    : m_font(graphics::Font::systemFont(defaultFontSize)) {}

void TextField::setFont(std::optional<graphics::Font> font) {
    m_font = font.value_or(graphics::Font::systemFont(defaultFontSize));
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void TextField::setLeftView(std::shared_ptr<View> view) {
    replaceOverlay(m_leftView, std::move(view));
}

void TextField::setRightView(std::shared_ptr<View> view) {
    replaceOverlay(m_rightView, std::move(view));
}

void TextField::setLeftViewMode(TextFieldViewMode mode) {
    m_leftViewMode = mode;
    updateOverlayVisibility();
}

void TextField::setRightViewMode(TextFieldViewMode mode) {
    m_rightViewMode = mode;
    updateOverlayVisibility();
}

void TextField::replaceOverlay(std::shared_ptr<View>& slot, std::shared_ptr<View> view) {
    // The old view is detached only while it is still this field's subview, so a view already
    // moved elsewhere is left alone.
    if (slot && slot->superview().get() == this)
        slot->removeFromSuperview();
    slot = std::move(view);
    if (slot)
        addSubview(slot);
    // A new overlay gets its visibility at once, and layout places it at its edge.
    updateOverlayVisibility();
    setNeedsLayout();
}

void TextField::updateOverlayVisibility() {
    if (m_leftView)
        m_leftView->setHidden(!shows(m_leftViewMode, m_editing));
    if (m_rightView)
        m_rightView->setHidden(!shows(m_rightViewMode, m_editing));
    // Visible overlays add to the intrinsic width, so any change in visibility invalidates the
    // size.
    invalidateIntrinsicContentSize();
}

bool TextField::becomeFirstResponder() {
    // Already editing counts as success, so repeated calls do not resend editingDidBegin.
    if (m_editing)
        return true;
    // Only an explicit false from the delegate vetoes editing.
    if (auto delegate = this->delegate(); delegate && delegate->textFieldShouldBeginEditing(*this) == false)
        return false;
    // Keeps the field alive while the window and action targets run, in case one of them drops the
    // last other reference.
    auto protector = shared_from_this();
    m_editing = true;
    // Editing starts with a caret at the end of the text, or at 0 when there is none.
    m_selectionAnchor = m_selectionCaret = m_text ? m_text->size() : 0;
    updateOverlayVisibility();
    setNeedsDisplay();
    if (auto host = window())
        host->textInputDidBegin(std::static_pointer_cast<View>(shared_from_this()));
    sendActions(ControlEvents::editingDidBegin);
    return true;
}

bool TextField::resignFirstResponder() {
    if (!m_editing)
        return true;
    auto protector = shared_from_this();
    // Cleared before any callback, so a re-entrant resign returns early.
    m_editing = false;
    updateOverlayVisibility();
    setNeedsDisplay();
    if (auto host = window())
        host->textInputDidEnd(*this);
    sendActions(ControlEvents::editingDidEnd);
    return true;
}

std::pair<std::size_t, std::size_t> TextField::selectedRange() const {
    // Anchor and caret may be either way round; the pair is always in ascending order.
    return {std::min(m_selectionAnchor, m_selectionCaret), std::max(m_selectionAnchor, m_selectionCaret)};
}

void TextField::setSelectedRange(std::size_t start, std::size_t end) {
    // Going through edit() lets EditableText clamp the offsets and snap them to code point
    // boundaries.
    edit([&](EditableText& text) {
        text.select(start, end);
        return true;
    });
}

template <class Change> bool TextField::edit(Change&& change) {
    // A fresh EditableText is built for every edit; its constructor's caret at the end is replaced
    // at once by the stored selection.
    EditableText text(m_text.value_or(std::string{}));
    text.select(m_selectionAnchor, m_selectionCaret);
    const bool changed = change(text);
    // Compared as strings, so an edit that leaves a null text empty keeps it null.
    const bool textChanged = text.text() != m_text.value_or(std::string{});
    if (textChanged)
        m_text = text.text();
    // EditableText exposes only the caret, so the anchor is taken as whichever end the caret is
    // not at: with selection 2..5 and caret 2, the anchor becomes 5.
    m_selectionAnchor = text.caret() == text.selectionEnd() ? text.selectionStart() : text.selectionEnd();
    m_selectionCaret = text.caret();
    setNeedsDisplay();
    // editingChanged goes out only when the bytes differ, not for caret moves.
    if (textChanged) {
        invalidateIntrinsicContentSize();
        sendActions(ControlEvents::editingChanged);
    }
    return changed;
}

void TextField::insertText(const std::string& typed) {
    // Typing is ignored until the field is first responder.
    if (!m_editing)
        return;
    auto protector = shared_from_this();
    edit([&](EditableText& text) {
        text.insert(typed);
        return true;
    });
}

bool TextField::performKeyCommand(KeyCommand command) {
    if (!m_editing)
        return false;
    auto protector = shared_from_this();
    if (command == KeyCommand::insertNewline) {
        // A delegate that declines still consumes the key, but editing goes on.
        if (auto delegate = this->delegate(); delegate && delegate->textFieldShouldReturn(*this) == false)
            return true;
        // The actions go out before resigning, so targets see editingDidEndOnExit ahead of
        // editingDidEnd.
        sendActions(ControlEvents::editingDidEndOnExit | ControlEvents::primaryActionTriggered);
        resignFirstResponder();
        return true;
    }
    // A one-line field has no use for tabs: the window moves to the next field.
    if (command == KeyCommand::insertTab || command == KeyCommand::insertBacktab)
        return false;
    // The key is reported as handled even when perform() changed nothing, such as moveLeft at the
    // start.
    edit([&](EditableText& text) { return text.perform(command); });
    return true;
}

std::string TextField::selectedText() const {
    const auto [start, end] = selectedRange();
    // The range comes from stored offsets; a null text gives an empty string.
    return m_text ? m_text->substr(start, end - start) : std::string{};
}

void TextField::touchesEnded(const Touch& touch) {
    // Captured before Control::touchesEnded runs, so the check reflects whether this touch was
    // being tracked.
    const bool tracking = isTracking();
    Control::touchesEnded(touch);
    // Only a tracked touch that is lifted inside the field starts editing.
    if (tracking && isEnabled() && pointInside(touch.location(this)))
        becomeFirstResponder();
}

void TextField::layoutSubviews() {
    Control::layoutSubviews();
    const graphics::Rect area = bounds();
    // Overlay views keep their own size and sit at the ends, vertically centred.
    if (m_leftView) {
        const graphics::Size size = m_leftView->frame().size;
        // Centred vertically: bounds 30 high and a view 20 high give y = 5.
        m_leftView->setFrame({0, (area.size.height - size.height) / 2, size.width, size.height});
    }
    if (m_rightView) {
        const graphics::Size size = m_rightView->frame().size;
        // The right view is flush with the right edge, for example x = 100 − 24 = 76.
        m_rightView->setFrame(
            {area.size.width - size.width, (area.size.height - size.height) / 2, size.width, size.height});
    }
}

void TextField::setText(std::optional<std::string> text) {
    m_text = std::move(text);
    m_selectionAnchor = m_selectionCaret = m_text ? m_text->size() : 0;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void TextField::setPlaceholder(std::optional<std::string> placeholder) {
    m_placeholder = std::move(placeholder);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void TextField::setTextColor(std::optional<graphics::Color> color) {
    m_textColor = color;
    setNeedsDisplay();
}

void TextField::setTextAlignment(TextAlignment alignment) {
    m_textAlignment = alignment;
    setNeedsDisplay();
}

void TextField::setBorderStyle(TextBorderStyle style) {
    m_borderStyle = style;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

// With width 100, roundedRect (inset 7) and a visible left view ending at 20, left is max(7, 20) =
// 20, right is 93 and the width is 73.
graphics::Rect TextField::textRect() const {
    const graphics::Rect area = bounds();
    const double inset = textInset(m_borderStyle);
    double left = area.minX() + inset, right = area.maxX() - inset;
    if (m_leftView && !m_leftView->isHidden())
        left = std::max(left, m_leftView->frame().maxX());
    if (m_rightView && !m_rightView->isHidden())
        right = std::min(right, m_rightView->frame().minX());
    // A width that would go negative when the overlays overlap is held at 0.
    return {left, area.minY(), std::max(0.0, right - left), area.height()};
}

graphics::Size TextField::intrinsicContentSize() const {
    const bool hasText = m_text && !m_text->empty();
    // With no text the placeholder is measured instead, so the field is sized to its prompt.
    const std::string& shown = hasText ? *m_text : m_placeholder.value_or(std::string{});
    const double inset = textInset(m_borderStyle);
    double width = measureText(shown, m_font, 0, 1, LineBreakMode::byClipping).width + 2 * inset;
    // The line height is rounded up so the text is not clipped at a fractional edge.
    double height = std::ceil(m_font.lineHeight()) + 2 * inset;
    // Each visible overlay adds its width and can raise the height to its own.
    for (const auto* overlay : {&m_leftView, &m_rightView}) {
        if (*overlay && !(*overlay)->isHidden()) {
            width += (*overlay)->frame().width();
            height = std::max(height, (*overlay)->frame().height());
        }
    }
    return {width, height};
}

// The caret, or the selection's band, behind the text. The text is one
// line, so where an offset sits is the width of the text before it.
void TextField::drawSelection(graphics::GraphicsContext& context, const std::string& text) const {
    const graphics::Rect area = textRect();
    const graphics::Color tint = graphics::Color::systemBlue();
    // Offsets are on code point boundaries, so the prefix never ends mid-character.
    auto widthOf = [&](std::size_t bytes) {
        return graphics::AttributedString(text.substr(0, bytes), {.font = m_font}).size().width;
    };
    double start = area.minX();
    const double fullWidth = widthOf(text.size());
    // The same alignment offset as the drawn text, so the caret lines up with the glyphs.
    if (m_textAlignment == TextAlignment::center)
        start += std::max(0.0, (area.width() - fullWidth) / 2);
    else if (m_textAlignment == TextAlignment::right)
        start += std::max(0.0, area.width() - fullWidth);
    const double lineHeight = m_font.lineHeight();
    // Centred vertically in the text area.
    const double top = area.minY() + (area.height() - lineHeight) / 2;
    const auto [from, to] = selectedRange();
    // The saver undoes the clip when the function returns.
    graphics::GraphicsContext::StateSaver saved(context);
    context.clip(area);
    if (from == to) {
        // A caret is a 2-point bar centred on the offset.
        context.fill({start + widthOf(from) - 1, top, 2, lineHeight}, tint);
        return;
    }
    const double left = start + widthOf(from);
    // A selection is a band of the tint at 25% opacity, from its start offset to its end offset.
    context.fill({left, top, start + widthOf(to) - left, lineHeight}, tint.withAlphaComponent(0.25));
}

void TextField::draw(graphics::GraphicsContext& context, const graphics::Rect&) {
    drawBorder(context, bounds(), m_borderStyle);
    const bool hasText = m_text && !m_text->empty();
    const std::string& shown = hasText ? *m_text : m_placeholder.value_or(std::string{});
    // Drawn before the text, so the caret and band sit behind it; while the placeholder shows, the
    // empty string puts the caret at the text start.
    if (m_editing)
        drawSelection(context, hasText ? *m_text : std::string{});
    if (shown.empty())
        return;
    const graphics::Rect area = textRect();
    graphics::Font font = m_font;
    // Only real text shrinks, never the placeholder: a natural width of 150 in a 100-point area
    // turns 17 points into 17 × 100 / 150 ≈ 11.3, but no smaller than m_minimumFontSize.
    if (hasText && m_adjustsFontSizeToFitWidth && area.width() > 0) {
        const double natural = graphics::AttributedString(shown, {.font = font}).size().width;
        if (natural > area.width())
            font = font.withSize(std::max(m_minimumFontSize, font.pointSize() * area.width() / natural));
    }
    const graphics::AttributedString text(
        shown, {.font = font,
                .foregroundColor = hasText ? m_textColor.value_or(graphics::Color::label())
                                           : graphics::Color::placeholderText(),
                .paragraphStyle = graphics::ParagraphStyle{.alignment = m_textAlignment}});
    // A height of 0 leaves the layout unlimited vertically; one line with tail truncation keeps
    // overlong text on a single line.
    const graphics::TextLayout layout(text, {.size = {area.width(), 0},
                                             .maximumNumberOfLines = 1,
                                             .lineBreakMode = LineBreakMode::byTruncatingTail});
    const graphics::Rect used = layout.usedRect();
    graphics::GraphicsContext::StateSaver saved(context);
    context.clip(area);
    // Subtracting used.minY() puts the laid-out line's top at the offset, and the offset centres
    // it vertically in the area.
    layout.draw(context, {area.minX(), area.minY() + (area.height() - used.height()) / 2 - used.minY()});
}

} // namespace ui
