#pragma once

#include "zelutils/foundation/text/TextRange.h"

#include <optional>
#include <string_view>
#include <unicode/unistr.h>
#include <vector>

namespace zel::detail {

// A UTF-8 text seen as the UTF-16 text that ICU works on, with the map between
// the two. Ill-formed UTF-8 becomes one U+FFFD per maximal ill-formed
// subsequence, so every UTF-16 index still maps back to a byte of the original
// and results can be cut from the caller's own bytes.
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

    // Byte offsets of the user-perceived character boundaries, from 0 to the
    // text's length inclusive.
    std::vector<Position> characterBoundaries() const;
    // The same as UTF-16 indexes.
    std::vector<std::int32_t> characterBoundariesUtf16() const;

private:
    std::string_view m_bytes;
    icu::UnicodeString m_utf16;
    std::vector<Position> m_byteOffsets;
};

} // namespace zel::detail
