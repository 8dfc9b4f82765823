/*
 * Keeps text as UTF-16 code units with an ordered list of runs, each giving attributes to a range
 * that starts where the previous one ends. Edits first call splitAt so that a run boundary falls
 * at each edge. They then change, move or erase whole runs, and coalesce merges equal neighbours
 * again. Measuring and drawing lay the string out with a TextLayout over a TextContainer.
 */
#include "platform/graphics/AttributedString.h"

#include "platform/foundation/text/Utf16.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/TextLayout.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace graphics {

namespace {

constexpr char16_t objectReplacementCharacter = 0xFFFC;

} // namespace

AttributedString::AttributedString(std::string_view utf8, const TextAttributes& attributes)
    : AttributedString(foundation::utf16FromUtf8(utf8), attributes) {}

AttributedString::AttributedString(std::u16string utf16, const TextAttributes& attributes)
    : m_text(std::move(utf16)) {
    // Empty text gets no run, so attributes() answers it with empty attributes.
    if (!m_text.empty())
        m_runs.push_back({{0, m_text.size()}, attributes});
}

AttributedString::AttributedString(const TextAttachment& attachment)
    : AttributedString(std::u16string(1, objectReplacementCharacter),
                       TextAttributes{.attachment = attachment}) {}

std::string AttributedString::string() const {
    return foundation::utf8FromUtf16(m_text);
}

TextRange AttributedString::clamp(TextRange range) const {
    // With 5 code units, {3, 10} becomes {3, 2} and {8, 1} becomes {5, 0}.
    std::size_t location = std::min(range.location, m_text.size());
    return {location, std::min(range.length, m_text.size() - location)};
}

std::size_t AttributedString::splitAt(std::size_t index) {
    // Returns the index of the run starting at `index`, first cutting the run that spans it. For
    // example, runs [0, 5) and [5, 9) split at 3 become [0, 3), [3, 5) and [5, 9), and 1 is
    // returned. When no run starts at or spans `index`, the result is the run count.
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        Run& run = m_runs[i];
        if (run.range.location == index)
            return i;
        if (run.range.contains(index)) {
            Run tail{{index, run.range.end() - index}, run.attributes};
            run.range.length = index - run.range.location;
            m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
            return i + 1;
        }
    }
    return m_runs.size();
}

void AttributedString::coalesce() {
    std::vector<Run> merged;
    for (Run& run : m_runs) {
        if (run.range.length == 0)
            continue;
        if (!merged.empty() && merged.back().attributes == run.attributes)
            merged.back().range.length += run.range.length;
        else
            merged.push_back(std::move(run));
    }
    m_runs = std::move(merged);
}

template <typename Change> void AttributedString::changeAttributes(TextRange range, Change change) {
    range = clamp(range);
    if (range.length == 0)
        return;
    // The start is cut first. If the end were cut first, the start's cut would later insert a run
    // before it and leave `last` one short.
    std::size_t first = splitAt(range.location);
    std::size_t last = splitAt(range.end());
    for (std::size_t i = first; i < last; ++i)
        change(m_runs[i].attributes);
    coalesce();
}

void AttributedString::setAttributes(const TextAttributes& attributes, TextRange range) {
    changeAttributes(range, [&](TextAttributes& current) { current = attributes; });
}

void AttributedString::addAttributes(const TextAttributes& attributes, TextRange range) {
    changeAttributes(range, [&](TextAttributes& current) { current.merge(attributes); });
}

void AttributedString::addAttributes(const TextAttributes& attributes, std::vector<TextRange> ranges) {
    for (TextRange& range : ranges)
        range = clamp(range);
    std::erase_if(ranges, [](const TextRange& range) { return range.length == 0; });
    if (ranges.empty())
        return;
    // Sorting by location lets one pass merge neighbours, touching ones included: {2, 3}, {4, 4}
    // and {10, 1} give the cover {2, 6} and {10, 1}.
    std::ranges::sort(ranges, {}, &TextRange::location);
    // Merging overlaps first lets the sweep below move through runs and ranges
    // together, each once: one range at a time would rebuild the runs k times.
    std::vector<TextRange> cover{ranges.front()};
    for (const TextRange& range : ranges) {
        TextRange& last = cover.back();
        if (range.location <= last.end())
            last.length = std::max(last.end(), range.end()) - last.location;
        else
            cover.push_back(range);
    }

    std::vector<Run> result;
    result.reserve(m_runs.size() + 2 * cover.size());
    // Extends the last piece when its attributes are equal, so no coalesce pass is needed
    // afterwards.
    auto push = [&](std::size_t start, std::size_t end, const TextAttributes& pieceAttributes) {
        if (!result.empty() && result.back().attributes == pieceAttributes)
            result.back().range.length += end - start;
        else
            result.push_back({{start, end - start}, pieceAttributes});
    };
    // `next` only moves forward because runs and cover are both in order; a cover range spanning
    // several runs stays current across them.
    std::size_t next = 0;
    for (const Run& run : m_runs) {
        std::size_t position = run.range.location;
        const std::size_t runEnd = run.range.end();
        std::optional<TextAttributes> merged;
        while (position < runEnd) {
            while (next < cover.size() && cover[next].end() <= position)
                ++next;
            if (next == cover.size() || cover[next].location >= runEnd) {
                push(position, runEnd, run.attributes);
                break;
            }
            if (cover[next].location > position) {
                push(position, cover[next].location, run.attributes);
                position = cover[next].location;
            }
            if (!merged) {
                merged = run.attributes;
                merged->merge(attributes);
            }
            // Each piece ends at the run's end or the cover range's end, whichever comes first.
            // Both lie past `position`, so no empty piece is pushed.
            const std::size_t stop = std::min(runEnd, cover[next].end());
            push(position, stop, *merged);
            position = stop;
        }
    }
    m_runs = std::move(result);
}

void AttributedString::removeAttribute(TextAttributeKey key, TextRange range) {
    changeAttributes(range, [&](TextAttributes& current) { current.remove(key); });
}

// A linear search. An index that no run holds gives empty attributes and a zero-length range at
// the index, cut to the text's end.
TextAttributes AttributedString::attributes(std::size_t index, TextRange* effectiveRange) const {
    for (const Run& run : m_runs) {
        if (run.range.contains(index)) {
            if (effectiveRange)
                *effectiveRange = run.range;
            return run.attributes;
        }
    }
    if (effectiveRange)
        *effectiveRange = {std::min(index, m_text.size()), 0};
    return {};
}

void AttributedString::append(const AttributedString& other) {
    insert(other, m_text.size());
}

void AttributedString::insert(const AttributedString& other, std::size_t index) {
    index = std::min(index, m_text.size());
    // The boundary is cut before the text moves, so the runs from `at` on are exactly those after
    // the insertion point and are shifted by the inserted length.
    std::size_t at = splitAt(index);
    m_text.insert(index, other.m_text);
    std::size_t shift = other.m_text.size();
    for (std::size_t i = at; i < m_runs.size(); ++i)
        m_runs[i].range.location += shift;
    std::vector<Run> inserted = other.m_runs;
    for (Run& run : inserted)
        run.range.location += index;
    m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
    // Merges the copied runs with equal neighbours at both seams.
    coalesce();
}

void AttributedString::deleteCharacters(TextRange range) {
    range = clamp(range);
    if (range.length == 0)
        return;
    // Both ends are cut so the runs from first to last lie wholly inside the range and can be
    // erased. Later runs then move back by the deleted length.
    std::size_t first = splitAt(range.location);
    std::size_t last = splitAt(range.end());
    m_runs.erase(m_runs.begin() + static_cast<std::ptrdiff_t>(first),
                 m_runs.begin() + static_cast<std::ptrdiff_t>(last));
    for (std::size_t i = first; i < m_runs.size(); ++i)
        m_runs[i].range.location -= range.length;
    m_text.erase(range.location, range.length);
    coalesce();
}

void AttributedString::replaceCharacters(TextRange range, std::string_view utf8) {
    range = clamp(range);
    // New text takes the attributes of the first replaced code unit, or, when nothing is replaced,
    // of the one before the insertion point. In "abc", {1, 2} copies those at 1 and {1, 0} those
    // at 0.
    std::size_t source = range.length > 0 ? range.location : range.location > 0 ? range.location - 1 : 0;
    replaceCharacters(range, AttributedString(utf8, attributes(source)));
}

void AttributedString::replaceCharacters(TextRange range, const AttributedString& replacement) {
    range = clamp(range);
    // Both steps use the clamped range, so the insertion lands where the deleted text began.
    deleteCharacters(range);
    insert(replacement, range.location);
}

AttributedString AttributedString::attributedSubstring(TextRange range) const {
    range = clamp(range);
    AttributedString result;
    result.m_text = m_text.substr(range.location, range.length);
    // Each run is cut to the range and rebased to zero; runs outside it give start >= end and are
    // skipped.
    for (const Run& run : m_runs) {
        std::size_t start = std::max(run.range.location, range.location);
        std::size_t end = std::min(run.range.end(), range.end());
        if (start < end)
            result.m_runs.push_back({{start - range.location, end - start}, run.attributes});
    }
    return result;
}

Rect AttributedString::boundingRect(Size maxSize, StringDrawingOptions options) const {
    // Only this exact option wraps within maxSize and measures from the top. Otherwise the text is
    // one unwrapped line, and y moves up by the first baseline so the origin sits on it.
    bool lineFragments = options == StringDrawingOptions::usesLineFragmentOrigin;
    TextContainer container;
    if (lineFragments)
        container.size = maxSize;
    else
        container.wrapsLines = false;
    TextLayout layout(*this, container);
    Rect used = layout.usedRect();
    if (lineFragments)
        return {0, 0, used.width(), used.height()};
    return {0, -layout.firstBaseline(), used.width(), used.height()};
}

Size AttributedString::size() const {
    // maxSize is not used without line fragments.
    return boundingRect({}, StringDrawingOptions::none).size;
}

void AttributedString::draw(GraphicsContext& context, const Rect& rect) const {
    TextLayout(*this, TextContainer{.size = rect.size}).draw(context, rect.origin);
}

void AttributedString::draw(GraphicsContext& context, Point point) const {
    TextLayout(*this, TextContainer{.wrapsLines = false}).draw(context, point);
}

} // namespace graphics
