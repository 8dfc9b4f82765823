#include "zelutils/foundation/icu/AsciiVersionOrder.h"
#include "zelutils/foundation/icu/Operations.h"
#include "zelutils/foundation/icu/TextKey.h"
#include "zelutils/foundation/icu/UnicodeText.h"
#include "zelutils/foundation/icu/VersionOrder.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unicode/uchar.h>
#include <utility>

namespace zel {
namespace {

ComparisonResult orderOf(int difference) {
    if (difference < 0)
        return ComparisonResult::ascending;
    return difference > 0 ? ComparisonResult::descending : ComparisonResult::same;
}

// Code points of a text by index: ICU text, or ASCII bytes, which need
// neither conversion nor normalisation. ICU text may be followed by `padding`
// components ".0" that are read, never appended.
struct IcuCodePoints {
    const icu::UnicodeString& text;
    std::int32_t padding = 0;
    std::int32_t length() const { return text.length() + 2 * padding; }
    UChar32 at(std::int32_t index) const {
        return index < text.length() ? text.char32At(index) : paddingAt(index - text.length());
    }
    std::int32_t after(std::int32_t index) const {
        return index < text.length() ? text.moveIndex32(index, 1) : index + 1;
    }
    std::int32_t codePointsBetween(std::int32_t from, std::int32_t to) const {
        std::int32_t count = 0;
        for (; from < to; from = after(from))
            ++count;
        return count;
    }
    static bool isDigit(UChar32 codePoint) { return u_isdigit(codePoint); }
    static int digitValue(UChar32 codePoint) { return u_charDigitValue(codePoint); }
    static UChar32 paddingAt(std::int32_t index) { return index % 2 == 0 ? u'.' : u'0'; }
};

struct AsciiCodePoints {
    std::string_view text;
    std::int32_t length() const { return std::int32_t(text.size()); }
    UChar32 at(std::int32_t index) const { return static_cast<unsigned char>(text[std::size_t(index)]); }
    std::int32_t after(std::int32_t index) const { return index + 1; }
    std::int32_t codePointsBetween(std::int32_t from, std::int32_t to) const { return to - from; }
    // ASCII's only decimal digits are 0-9: no property lookup needed.
    static bool isDigit(UChar32 codePoint) { return codePoint >= '0' && codePoint <= '9'; }
    static int digitValue(UChar32 codePoint) { return codePoint - '0'; }
};

// The end of the run of decimal digits that starts at `index`.
template <typename Text> std::int32_t digitRunEnd(const Text& text, std::int32_t index) {
    while (index < text.length() && Text::isDigit(text.at(index)))
        index = text.after(index);
    return index;
}

// Compares the digit runs [aStart, aEnd) and [bStart, bEnd) by value: leading
// zeros skipped, then the longer run is larger, then digit by digit.
template <typename Text>
int compareNumbers(const Text& a, std::int32_t aStart, std::int32_t aEnd, const Text& b, std::int32_t bStart,
                   std::int32_t bEnd) {
    auto skipZeros = [](const Text& text, std::int32_t index, std::int32_t end) {
        while (index < end && Text::digitValue(text.at(index)) == 0)
            index = text.after(index);
        return index;
    };
    aStart = skipZeros(a, aStart, aEnd);
    bStart = skipZeros(b, bStart, bEnd);
    const std::int32_t aDigits = a.codePointsBetween(aStart, aEnd);
    const std::int32_t bDigits = b.codePointsBetween(bStart, bEnd);
    if (aDigits != bDigits)
        return aDigits < bDigits ? -1 : 1;
    while (aStart < aEnd) {
        const int difference = Text::digitValue(a.at(aStart)) - Text::digitValue(b.at(bStart));
        if (difference != 0)
            return difference;
        aStart = a.after(aStart);
        bStart = b.after(bStart);
    }
    return 0;
}

// Walks both texts from (i, j) while neither has run out: digit runs compare
// by value, other code points one by one. The first difference; or 0, with
// i and j where the walk stopped.
template <typename Text>
int compareWhileBothLast(const Text& a, const Text& b, std::int32_t& i, std::int32_t& j) {
    while (i < a.length() && j < b.length()) {
        const UChar32 x = a.at(i);
        const UChar32 y = b.at(j);
        if (Text::isDigit(x) && Text::isDigit(y)) {
            const std::int32_t iEnd = digitRunEnd(a, i);
            const std::int32_t jEnd = digitRunEnd(b, j);
            if (const int difference = compareNumbers(a, i, iEnd, b, j, jEnd))
                return difference;
            i = iEnd;
            j = jEnd;
            continue;
        }
        if (x != y)
            return x < y ? -1 : 1;
        i = a.after(i);
        j = b.after(j);
    }
    return 0;
}

template <typename Text> int compareNumerically(const Text& a, const Text& b) {
    std::int32_t i = 0;
    std::int32_t j = 0;
    if (const int difference = compareWhileBothLast(a, b, i, j))
        return difference;
    return (i < a.length()) - (j < b.length());
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The version with fewer components is read as if ".0" were appended until
// both have as many: "1.2" against "1.2.0" is "1.2.0" against itself. The
// number of ".0" each version gets.
std::pair<std::int32_t, std::int32_t> versionPaddings(const std::string& text, const std::string& other) {
    const auto textComponents = std::int32_t(std::count(text.begin(), text.end(), '.'));
    const auto otherComponents = std::int32_t(std::count(other.begin(), other.end(), '.'));
    return {std::max(otherComponents - textComponents, 0), std::max(textComponents - otherComponents, 0)};
}

} // namespace

ComparisonResult detail::versionOrderOfKeys(const std::string& text, const std::string& other) {
    const auto [textPadding, otherPadding] = versionPaddings(text, other);
    const auto a = comparisonKey(UnicodeText(text).utf16(), CompareOptions::numeric);
    const auto b = comparisonKey(UnicodeText(other).utf16(), CompareOptions::numeric);
    return orderOf(compareNumerically(IcuCodePoints{a, textPadding}, IcuCodePoints{b, otherPadding}));
}

namespace engine {

ComparisonResult compare(const std::string& text, const std::string& other, CompareOptions options) {
    // ASCII is its own decomposition: case and diacritic folding aside, it
    // compares as it stands.
    if (!contains(options, CompareOptions::caseInsensitive) &&
        !contains(options, CompareOptions::diacriticInsensitive) && isAscii(text) && isAscii(other)) {
        if (contains(options, CompareOptions::numeric))
            return orderOf(compareNumerically(AsciiCodePoints{text}, AsciiCodePoints{other}));
        return orderOf(text.compare(other));
    }
    const auto a = detail::comparisonKey(detail::UnicodeText(text).utf16(), options);
    const auto b = detail::comparisonKey(detail::UnicodeText(other).utf16(), options);
    if (contains(options, CompareOptions::numeric))
        return orderOf(compareNumerically(IcuCodePoints{a}, IcuCodePoints{b}));
    return orderOf(a.compareCodePointOrder(b));
}

ComparisonResult versionCompare(const std::string& text, const std::string& other) {
    if (const auto order = detail::asciiVersionOrder(text, other))
        return *order;
    return detail::versionOrderOfKeys(text, other);
}

} // namespace engine

} // namespace zel
