/*
 * Lays out an attributed string with Pango for a text container and answers measuring,
 * hit-testing, caret and drawing queries from that one layout. The constructor converts the UTF-16
 * text to UTF-8, maps each run's attributes to Pango attributes over the matching byte ranges, and
 * applies the first character's paragraph style and the container's width, wrapping and
 * truncation. When only the first lines of a long text can show, under some settings just a prefix
 * of it is laid out. The number of shown lines is then fixed in m_visibleLines, which the queries
 * and draw use to ignore any lines beyond it.
 */
#include "platform/graphics/cairo/PangoLaidOutText.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/cairo/CairoCanvas.h"
#include "platform/graphics/cairo/FontDescriptions.h"
#include "platform/graphics/cairo/TextSettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace graphics::cairo {

namespace {

// Size of the system font that characters outside any font run use.
constexpr double defaultFontSize = 12;

// Pango counts 1/1024 points in an int: about two million points either way.
constexpr double largestPoints = 2e6;

int toPango(double points) {
    if (!std::isfinite(points))
        return 0;
    return static_cast<int>(std::lround(std::clamp(points, -largestPoints, largestPoints) * PANGO_SCALE));
}

double fromPango(int units) {
    return static_cast<double>(units) / PANGO_SCALE;
}

// The first prefix of a long text that is laid out alone; it grows fourfold
// while it does not reach past the shown lines.
constexpr std::size_t firstPrefixBytes = 1024;

// Sizes beyond Pango's range (the largest finite double included) mean no limit.
bool isLimit(double value) {
    // Zero, negative and huge values all count as no limit: 0 gives false, 300 true, 2e6 false.
    return value > 0 && value < largestPoints;
}

guint16 channel(double component) {
    // Maps 0..1 to Pango's 16-bit channels, clamping values outside that range: 0.5 gives 32768.
    return static_cast<guint16>(std::lround(std::clamp(component, 0.0, 1.0) * 65535));
}

void insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end) {
    // The indices are byte offsets into the UTF-8 text; the list takes ownership of the attribute.
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

void insertColor(PangoAttrList* list, const Color& color, bool background, std::size_t start,
                 std::size_t end) {
    auto c = color.components();
    // Pango keeps colour and alpha in separate attributes, so each colour inserts two over the
    // same range.
    insert(list,
           background ? pango_attr_background_new(channel(c.red), channel(c.green), channel(c.blue))
                      : pango_attr_foreground_new(channel(c.red), channel(c.green), channel(c.blue)),
           start, end);
    insert(list,
           background ? pango_attr_background_alpha_new(channel(c.alpha))
                      : pango_attr_foreground_alpha_new(channel(c.alpha)),
           start, end);
}

PangoUnderline toPango(UnderlineStyle style) {
    switch (style) {
    case UnderlineStyle::none:
        return PANGO_UNDERLINE_NONE;
    case UnderlineStyle::single:
    // Thick underlines are drawn as single ones.
    case UnderlineStyle::thick:
        return PANGO_UNDERLINE_SINGLE;
    case UnderlineStyle::doubleLine:
        return PANGO_UNDERLINE_DOUBLE;
    }
    return PANGO_UNDERLINE_NONE;
}

Rect attachmentBounds(const TextAttachment& attachment) {
    // Explicit bounds win; a zero-size attachment with an image takes the image's size, placed at
    // the origin.
    if (attachment.bounds.size.width != 0 || attachment.bounds.size.height != 0 || !attachment.image)
        return attachment.bounds;
    return {{0, 0}, attachment.image->size()};
}

// Pango calls this when it duplicates the attribute, so every copy owns its own Image, which
// destroyImage frees.
gpointer copyImage(gconstpointer image) {
    return new Image(*static_cast<const Image*>(image));
}

void destroyImage(gpointer image) {
    delete static_cast<Image*>(image);
}

void insertAttachment(PangoAttrList* list, const TextAttachment& attachment, std::size_t start,
                      std::size_t end) {
    // Bounds at x 0, y 0 with width 10 and height 12 become a rectangle starting 12 points above
    // the baseline, y = -12 × 1024.
    Rect bounds = attachmentBounds(attachment);
    // Pango's rectangle is relative to the baseline with y growing downwards.
    PangoRectangle rect{toPango(bounds.minX()), toPango(-bounds.maxY()), toPango(bounds.width()),
                        toPango(bounds.height())};
    // With an image, a heap copy travels as the shape's data for drawAttachment; without one, the
    // shape only reserves space.
    PangoAttribute* shape = attachment.image
                                ? pango_attr_shape_new_with_data(&rect, &rect, new Image(*attachment.image),
                                                                 copyImage, destroyImage)
                                : pango_attr_shape_new(&rect, &rect);
    insert(list, shape, start, end);
}

// Draws an attachment's image; the current point is the shape's baseline origin.
void drawAttachment(cairo_t* cr, PangoAttrShape* shape, gboolean pathOnly, gpointer) {
    // Nothing is drawn when Pango only wants a path, or when the shape carries no image.
    if (pathOnly || !shape->data)
        return;
    double x, y;
    cairo_get_current_point(cr, &x, &y);
    const PangoRectangle& r = shape->logical_rect;
    // The image draws through a GraphicsContext on a canvas over the same Cairo context.
    GraphicsContext context(std::make_shared<CairoCanvas>(cr));
    static_cast<const Image*>(shape->data)
        ->draw(context,
               Rect{x + fromPango(r.x), y + fromPango(r.y), fromPango(r.width), fromPango(r.height)});
}

// Natural, justified and any other alignment start from the left; configure adds justification and
// automatic direction for those.
PangoAlignment toPango(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::center:
        return PANGO_ALIGN_CENTER;
    case TextAlignment::right:
        return PANGO_ALIGN_RIGHT;
    default:
        return PANGO_ALIGN_LEFT;
    }
}

} // namespace

// The shape renderer is set on the context so that attachments carrying images are painted when
// the layout is shown.
PangoLaidOutText::PangoLaidOutText(const AttributedString& text, const TextContainer& container)
    : m_context(TextSettings::makeMeasuringContext())
    , m_layout(pango_layout_new(m_context.get())) {
    pango_cairo_context_set_shape_renderer(m_context.get(), drawAttachment, nullptr, nullptr);
    configure(text, container);
}

void PangoLaidOutText::configure(const AttributedString& text, const TextContainer& container) {
    PangoLayout* layout = m_layout.get();
    // byteOffsets maps each UTF-16 index to its UTF-8 byte offset; the run ranges below and
    // caretRect both go through it.
    m_utf8 = foundation::mappedUtf8FromUtf16(text.utf16());
    pango_layout_set_text(layout, m_utf8.bytes.data(), static_cast<int>(m_utf8.bytes.size()));
    PangoFontDescriptionHandle defaultFont = describe(Font::systemFont(defaultFontSize));
    pango_layout_set_font_description(layout, defaultFont.get());

    PangoAttrListHandle list{pango_attr_list_new()};
    for (const AttributedString::Run& run : text.runs()) {
        std::size_t start = m_utf8.byteOffsets[run.range.location];
        std::size_t end = m_utf8.byteOffsets[run.range.end()];
        const TextAttributes& a = run.attributes;
        if (start == end)
            continue;
        if (a.font) {
            PangoFontDescriptionHandle description = describe(*a.font);
            insert(list.get(), pango_attr_font_desc_new(description.get()), start, end);
        }
        if (a.foregroundColor)
            insertColor(list.get(), *a.foregroundColor, false, start, end);
        if (a.backgroundColor)
            insertColor(list.get(), *a.backgroundColor, true, start, end);
        if (a.underlineStyle)
            insert(list.get(), pango_attr_underline_new(toPango(*a.underlineStyle)), start, end);
        if (a.baselineOffset)
            insert(list.get(), pango_attr_rise_new(toPango(*a.baselineOffset)), start, end);
        if (a.attachment)
            insertAttachment(list.get(), *a.attachment, start, end);
    }

    // Only the first character's paragraph style is read, and it applies to the whole text; an
    // empty text uses the default style.
    ParagraphStyle style =
        text.length() > 0 ? text.attributes(0).paragraphStyle.value_or(ParagraphStyle{}) : ParagraphStyle{};
    std::size_t all = m_utf8.bytes.size();
    // A multiple scales each line's height; an absolute line height is set only when the minimum
    // and maximum agree.
    if (style.lineHeightMultiple > 0)
        insert(list.get(), pango_attr_line_height_new(style.lineHeightMultiple), 0, all);
    if (style.minimumLineHeight > 0 && style.minimumLineHeight == style.maximumLineHeight)
        insert(list.get(), pango_attr_line_height_new_absolute(toPango(style.minimumLineHeight)), 0, all);
    pango_layout_set_attributes(layout, list.get());
    pango_layout_set_spacing(layout, toPango(style.lineSpacing));
    pango_layout_set_alignment(layout, toPango(style.alignment));
    pango_layout_set_justify(layout, style.alignment == TextAlignment::justified);
    pango_layout_set_auto_dir(layout, style.alignment == TextAlignment::natural);

    // Padding is kept on both sides: a 100-point container with 5 points of padding lays out in 90
    // points, that is 92160 units.
    m_padding = std::max(0.0, container.lineFragmentPadding);
    double width = std::max(container.size.width - 2 * m_padding, 0.0);
    // The width is set only when lines wrap and the container's width is a real limit; otherwise
    // Pango lays lines out unbounded.
    bool limitedWidth = container.wrapsLines && isLimit(container.size.width);
    // The container's line-break mode, when it has one, overrides the paragraph style's.
    LineBreakMode mode = container.lineBreakMode.value_or(style.lineBreakMode);
    if (limitedWidth)
        pango_layout_set_width(layout, toPango(width));
    pango_layout_set_wrap(layout,
                          mode == LineBreakMode::byCharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    PangoEllipsizeMode ellipsis = mode == LineBreakMode::byTruncatingHead     ? PANGO_ELLIPSIZE_START
                                  : mode == LineBreakMode::byTruncatingMiddle ? PANGO_ELLIPSIZE_MIDDLE
                                  : mode == LineBreakMode::byTruncatingTail   ? PANGO_ELLIPSIZE_END
                                                                              : PANGO_ELLIPSIZE_NONE;
    // Clipping and truncating keep each paragraph on one line unless a number of
    // lines is given; then the text wraps and the last allowed line is truncated
    // (or simply not drawn past).
    bool linePerParagraph = (mode == LineBreakMode::byClipping || ellipsis != PANGO_ELLIPSIZE_NONE) &&
                            container.maximumNumberOfLines == 0;
    // Pango truncates only with a width: a height of -1 keeps one line per paragraph, and -N keeps
    // N lines in all, the last of them truncated.
    if (ellipsis != PANGO_ELLIPSIZE_NONE && limitedWidth) {
        pango_layout_set_ellipsize(layout, ellipsis);
        pango_layout_set_height(layout, linePerParagraph ? -1 : -container.maximumNumberOfLines);
    } else if (linePerParagraph) {
        // Clipping, or truncation without a width, turns wrapping off so each paragraph stays on
        // one line.
        pango_layout_set_width(layout, -1);
    }

    // Wrapped lines under a limit depend only on the text up to them, and a
    // line truncated at its end only on its start; head and middle
    // truncation and a line per paragraph need the whole text.
    const bool limitedLines = container.maximumNumberOfLines > 0 || isLimit(container.size.height);
    // Only on this path can the text held by the layout end up shorter than m_utf8.
    if (limitedWidth && limitedLines && !linePerParagraph &&
        (ellipsis == PANGO_ELLIPSIZE_NONE || ellipsis == PANGO_ELLIPSIZE_END))
        layOutShownPrefix(container, ellipsis);
    // At least one line always counts as shown, even for an empty text or a container too short
    // for any.
    m_visibleLines = std::max(shownLines(container), 1);
}

void PangoLaidOutText::layOutShownPrefix(const TextContainer& container, PangoEllipsizeMode ellipsis) {
    // Probed without the ellipsis, the prefix is long enough once it wraps
    // into two lines more than are shown: the shown lines end where they
    // end in the whole text, and the last one, when truncated, still runs
    // past the width.
    PangoLayout* layout = m_layout.get();
    const std::string& bytes = m_utf8.bytes;
    std::size_t length = bytes.size();
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
    // Prefixes of 1024, 4096, 16384 bytes and so on are tried until one wraps into more than
    // shownLines + 2 lines, or until the prefix reaches the text's length.
    for (std::size_t prefix = firstPrefixBytes; prefix < bytes.size(); prefix *= 4) {
        // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut falls at the start of a
        // character.
        std::size_t cut = prefix;
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut; // not inside a character
        pango_layout_set_text(layout, bytes.data(), static_cast<int>(cut));
        if (pango_layout_get_line_count(layout) > shownLines(container) + 2) {
            length = cut;
            break;
        }
    }
    // If no prefix was long enough, the last probe left a shorter text in the layout, so the whole
    // text is set again.
    if (length == bytes.size())
        pango_layout_set_text(layout, bytes.data(), static_cast<int>(length));
    // The ellipsis is restored only after probing, so the probes measure untruncated lines.
    pango_layout_set_ellipsize(layout, ellipsis);
}

int PangoLaidOutText::shownLines(const TextContainer& container) const {
    PangoLayout* layout = m_layout.get();
    int lines = pango_layout_get_line_count(layout);
    // The count is capped first by the line limit, then by how many lines fit the height.
    if (container.maximumNumberOfLines > 0)
        lines = std::min(lines, container.maximumNumberOfLines);
    if (isLimit(container.size.height)) {
        // Lines that do not fit in the height are not laid out (the first always is).
        PangoLayoutIterHandle iter{pango_layout_get_iter(layout)};
        int fitting = 0;
        do {
            int top, bottom;
            pango_layout_iter_get_line_yrange(iter.get(), &top, &bottom);
            // Lines ending at 14, 28 and 42 points in a 30-point container give 2 lines; the 1e-6
            // absorbs rounding.
            if (fitting > 0 && fromPango(bottom) > container.size.height + 1e-6)
                break;
            ++fitting;
        } while (pango_layout_iter_next_line(iter.get()));
        lines = std::min(lines, fitting);
    }
    return lines;
}

int PangoLaidOutText::lineCount() const {
    // An empty text has no lines, even though m_visibleLines is at least 1.
    return m_utf8.bytes.empty() ? 0 : std::min(m_visibleLines, pango_layout_get_line_count(m_layout.get()));
}

Rect PangoLaidOutText::usedRect() const {
    // An empty text gives a zero-size rectangle at the padding.
    if (m_utf8.bytes.empty())
        return {m_padding, 0, 0, 0};
    PangoLayoutIterHandle iter{pango_layout_get_iter(m_layout.get())};
    // Left and right start at the int extremes so the first line sets them; the result spans the
    // widest shown line and runs from the first line's top to the last shown line's bottom.
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min(), top = 0, bottom = 0;
    for (int line = 0; line < m_visibleLines; ++line) {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
        int lineTop, lineBottom;
        pango_layout_iter_get_line_yrange(iter.get(), &lineTop, &lineBottom);
        left = std::min(left, logical.x);
        right = std::max(right, logical.x + logical.width);
        if (line == 0)
            top = lineTop;
        bottom = lineBottom;
        if (!pango_layout_iter_next_line(iter.get()))
            break;
    }
    // Horizontal values move right by the padding, matching where draw places the layout.
    return {m_padding + fromPango(left), fromPango(top), fromPango(right - left), fromPango(bottom - top)};
}

double PangoLaidOutText::firstBaseline() const {
    return fromPango(pango_layout_get_baseline(m_layout.get()));
}

CharacterHit PangoLaidOutText::characterIndex(Point point) const {
    if (m_utf8.bytes.empty())
        return {};
    // Points below the last laid-out line hit that line.
    PangoLayoutIterHandle iter{pango_layout_get_iter(m_layout.get())};
    int lastBottom = 0;
    for (int line = 0; line < m_visibleLines; ++line) {
        int top;
        pango_layout_iter_get_line_yrange(iter.get(), &top, &lastBottom);
        if (!pango_layout_iter_next_line(iter.get()))
            break;
    }
    // Held 1/1024 point above that bottom so Pango maps the point inside the line.
    double y = std::min(point.y, fromPango(lastBottom) - 1.0 / PANGO_SCALE);

    int byteIndex = 0, trailing = 0;
    // A hit counts as inside only when Pango finds the point over the text and y was not moved.
    bool inside = pango_layout_xy_to_index(m_layout.get(), toPango(point.x - m_padding), toPango(y),
                                           &byteIndex, &trailing) &&
                  y == point.y;
    // Converted back to a UTF-16 index through the mapping built in configure.
    std::size_t utf16 = m_utf8.utf16Index(static_cast<std::size_t>(byteIndex));

    // Count user-perceived characters: cursor positions after the first, up to the hit.
    int attributeCount = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(m_layout.get(), &attributeCount);
    long characters = g_utf8_pointer_to_offset(m_utf8.bytes.data(), m_utf8.bytes.data() + byteIndex);
    std::size_t graphemes = 0;
    // Log attribute i is the position before character i: for "ab" hit at byte 2, characters is 2
    // and attributes 1 and 2 are cursor positions, so 2 graphemes.
    for (long i = 1; i <= characters && i < attributeCount; ++i)
        if (attributes[i].is_cursor_position)
            ++graphemes;
    return {utf16, graphemes, inside};
}

Rect PangoLaidOutText::caretRect(std::size_t utf16Index) const {
    std::size_t byte = 0;
    // Indices past the end are clamped to the last mapped offset.
    if (!m_utf8.byteOffsets.empty())
        byte = m_utf8.byteOffsets[std::min(utf16Index, m_utf8.byteOffsets.size() - 1)];
    // A long text may be laid out only as far as its shown lines.
    byte = std::min(byte, std::strlen(pango_layout_get_text(m_layout.get())));
    PangoRectangle strong;
    // Only the strong cursor is used; the caret is zero-width with the cursor's height.
    pango_layout_get_cursor_pos(m_layout.get(), static_cast<int>(byte), &strong, nullptr);
    return {m_padding + fromPango(strong.x), fromPango(strong.y), 0, fromPango(strong.height)};
}

void PangoLaidOutText::draw(backend::Canvas& canvas, Point origin) const {
    // The canvas must be a CairoCanvas; save and restore keep the clip and source changes inside
    // this call.
    cairo_t* cr = static_cast<CairoCanvas&>(canvas).context();
    cairo_save(cr);
    // Follow the target's transform; with hinting and rounding off, the layout keeps its measures.
    pango_cairo_update_context(cr, m_context.get());
    // TextSettings is applied after the update, and the layout is told its context changed so it
    // measures again under both.
    TextSettings::apply(m_context.get());
    pango_layout_context_changed(m_layout.get());
    // When lines beyond the shown ones exist, a band 20000 points wide around the origin and as
    // tall as the shown lines clips them away.
    if (m_visibleLines < pango_layout_get_line_count(m_layout.get())) {
        Rect used = usedRect();
        canvas.clip(Path::rect(Rect{origin.x - 1e4, origin.y + used.minY(), 2e4, used.height()}),
                    FillRule::nonZero);
    }
    // Black is the colour of text without a foreground attribute.
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The layout's top-left goes to the origin, moved right by the padding.
    cairo_move_to(cr, origin.x + m_padding, origin.y);
    pango_cairo_show_layout(cr, m_layout.get());
    cairo_restore(cr);
}

} // namespace graphics::cairo
