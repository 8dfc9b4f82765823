/*
 * Character-class tests on UTF-8 text. The Unicode forms convert once to UTF-16 and check each
 * code point's ICU properties. The ASCII forms test raw bytes, so any byte of a multibyte
 * character fails them.
 */
#include "zelutils/foundation/icu/Operations.h"
#include "zelutils/foundation/icu/UnicodeText.h"

#include <algorithm>
#include <unicode/regex.h>
#include <unicode/uchar.h>

namespace zel::engine {
namespace {

// True for empty text, since no code point fails; callers that need text check emptiness
// themselves.
template <typename Predicate> bool everyCodePoint(const std::string& text, Predicate predicate) {
    const detail::UnicodeText unicode(text);
    const icu::UnicodeString& utf16 = unicode.utf16();
    for (std::int32_t index = 0; index < utf16.length(); index = utf16.moveIndex32(index, 1))
        if (!predicate(utf16.char32At(index)))
            return false;
    return true;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool containsWhiteSpace(const std::string& text) {
    // Uses the White_Space property, so a no-break space counts as well as a plain space.
    return !everyCodePoint(text, [](UChar32 c) { return !u_hasBinaryProperty(c, UCHAR_WHITE_SPACE); });
}

bool isAlphanumeric(const std::string& text) {
    constexpr std::uint32_t alphanumeric = U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK;
    return !text.empty() &&
           everyCodePoint(text, [](UChar32 c) { return (U_GET_GC_MASK(c) & alphanumeric) != 0; });
}

// With ignoreDiacritics set, only ASCII letters and digits pass, so "é" fails; without it,
// letters, marks and numbers of any script pass.
bool isAlphanumeric(const std::string& text, bool ignoreDiacritics) {
    if (!ignoreDiacritics)
        return isAlphanumeric(text);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return isAsciiLetter(c) || isAsciiDigit(c); });
}

bool hasOnlyAlphabetic(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isAsciiLetter);
}

bool containsSpecialCharacter(const std::string& text) {
    const detail::UnicodeText unicode(text);
    UErrorCode status = U_ZERO_ERROR;
    // Empty text cannot match, and a pattern or match failure reads as false.
    icu::RegexMatcher matcher(icu::UnicodeString(u".*[^A-Za-z0-9].*"), unicode.utf16(), 0, status);
    if (U_FAILURE(status))
        return false;
    const bool matches = matcher.matches(status);
    return U_SUCCESS(status) && matches;
}

} // namespace zel::engine
