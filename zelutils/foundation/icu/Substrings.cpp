#include "zelutils/foundation/text/Substrings.h"

#include "zelutils/foundation/icu/UnicodeText.h"

#include <algorithm>
#include <unicode/locid.h>

namespace zel {

std::size_t characterCount(const std::string& text) {
    return detail::UnicodeText(text).characterBoundariesUtf16().size() - 1;
}

std::string subString(const std::string& text, std::ptrdiff_t from, std::ptrdiff_t to) {
    const auto boundaries = detail::UnicodeText(text).characterBoundaries();
    const auto count = std::ptrdiff_t(boundaries.size()) - 1;
    from = std::clamp<std::ptrdiff_t>(from, 0, count);
    to = std::clamp<std::ptrdiff_t>(to, from, count);
    const Position start = boundaries[std::size_t(from)];
    return text.substr(start, boundaries[std::size_t(to)] - start);
}

std::string capitalizingFirstLetter(const std::string& text) {
    const detail::UnicodeText unicode(text);
    const auto boundaries = unicode.characterBoundariesUtf16();
    if (boundaries.size() < 2)
        return text;
    icu::UnicodeString first(unicode.utf16(), 0, boundaries[1]);
    first.toTitle(nullptr, icu::Locale::getRoot());
    std::string result;
    first.toUTF8String(result);
    return result + text.substr(unicode.byteOffset(boundaries[1]));
}

} // namespace zel
