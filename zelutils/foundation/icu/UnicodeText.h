#pragma once

#include "platform/foundation/text/Utf8.h"
#include "zelutils/foundation/text/TextRange.h"

#include <optional>
#include <string_view>
#include <unicode/unistr.h>
#include <vector>

namespace zel::detail {

// Calls `visit(byteOffset, codePoint)` for each code point of `utf8`, in
// order, as the foundation decodes UTF-8 (foundation::decodeUtf8): ill-formed
// UTF-8 gives one U+FFFD per maximal ill-formed subsequence, so that every
// code point still begins at a byte of the original. Every reading of UTF-8
// in the module goes through here: a stretch that begins at a code point of
// the whole text decodes as it does there.
template <typename Visit> void forEachCodePoint(std::string_view utf8, Visit&& visit) {
    for (std::size_t offset = 0; offset < utf8.size();) {
        const std::size_t start = offset;
        visit(Position(start), UChar32(foundation::decodeUtf8(utf8, offset)));
    }
}

// `utf8` as the UTF-16 text that ICU works on.
icu::UnicodeString utf16Of(std::string_view utf8);

// A UTF-8 text seen as the UTF-16 text that ICU works on, with the map between
// the two, so that results can be cut from the caller's own bytes.
class UnicodeText {
public:
    explicit UnicodeText(std::string_view utf8);

    std::string_view bytes() const { return m_bytes; }
    const icu::UnicodeString& utf16() const { return m_utf16; }
    std::int32_t utf16Length() const { return m_utf16.length(); }

    // The byte offset where the code point holding `index` begins; the
    // text's length for `index` == utf16Length().
    Position byteOffset(std::int32_t index) const { return m_byteOffsets[std::size_t(index)]; }
    // The UTF-16 index that starts exactly at `offset`, or none when the
    // offset falls inside a code point or past the end.
    std::optional<std::int32_t> utf16Index(Position offset) const;

private:
    std::string_view m_bytes;
    icu::UnicodeString m_utf16;
    std::vector<Position> m_byteOffsets;
};

} // namespace zel::detail
