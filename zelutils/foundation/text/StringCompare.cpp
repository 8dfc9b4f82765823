/*
 * Orders two texts by first turning each into a comparison key under the given options. The keys
 * are then compared code point by code point or, with the numeric option, with their digit runs
 * compared by value. versionCompare pads the text with fewer dots with ".0" parts before it
 * compares numerically.
 */
#include "zelutils/foundation/text/StringCompare.h"

#include "zelutils/foundation/text/TextKey.h"
#include "zelutils/foundation/text/UnicodeText.h"

#include <algorithm>
#include <unicode/uchar.h>

namespace zel {
namespace {

ComparisonResult orderOf(int difference) {
    if (difference < 0)
        return ComparisonResult::ascending;
    return difference > 0 ? ComparisonResult::descending : ComparisonResult::same;
}

// The end of the run of decimal digits that starts at `index`.
std::int32_t digitRunEnd(const icu::UnicodeString& text, std::int32_t index) {
    while (index < text.length() && u_isdigit(text.char32At(index)))
        index = text.moveIndex32(index, 1);
    return index;
}

// Compares the digit runs [aStart, aEnd) and [bStart, bEnd) by value: leading
// zeros skipped, then the longer run is larger, then digit by digit.
int compareNumbers(const icu::UnicodeString& a, std::int32_t aStart, std::int32_t aEnd,
                   const icu::UnicodeString& b, std::int32_t bStart, std::int32_t bEnd) {
    // Leading zeros are skipped, so "007" and "7" both count one digit.
    auto skipZeros = [](const icu::UnicodeString& text, std::int32_t index, std::int32_t end) {
        while (index < end && u_charDigitValue(text.char32At(index)) == 0)
            index = text.moveIndex32(index, 1);
        return index;
    };
    aStart = skipZeros(a, aStart, aEnd);
    bStart = skipZeros(b, bStart, bEnd);
    // This counts code points, not UTF-16 units, so a digit outside the BMP counts once.
    const std::int32_t aDigits = a.countChar32(aStart, aEnd - aStart);
    const std::int32_t bDigits = b.countChar32(bStart, bEnd - bStart);
    if (aDigits != bDigits)
        return aDigits < bDigits ? -1 : 1;
    // Both runs now hold the same number of digits, so walking `a` alone also bounds `b`.
    while (aStart < aEnd) {
        const int difference = u_charDigitValue(a.char32At(aStart)) - u_charDigitValue(b.char32At(bStart));
        if (difference != 0)
            return difference;
        aStart = a.moveIndex32(aStart, 1);
        bStart = b.moveIndex32(bStart, 1);
    }
    return 0;
}

int compareNumerically(const icu::UnicodeString& a, const icu::UnicodeString& b) {
    std::int32_t i = 0;
    std::int32_t j = 0;
    while (i < a.length() && j < b.length()) {
        const UChar32 x = a.char32At(i);
        const UChar32 y = b.char32At(j);
        if (u_isdigit(x) && u_isdigit(y)) {
            const std::int32_t iEnd = digitRunEnd(a, i);
            const std::int32_t jEnd = digitRunEnd(b, j);
            // Equal runs such as "01" and "1" compare as 0, and the scan continues after both
            // runs.
            if (const int difference = compareNumbers(a, i, iEnd, b, j, jEnd))
                return difference;
            i = iEnd;
            j = jEnd;
            continue;
        }
        // Outside digit runs, characters compare by their code point.
        if (x != y)
            return x < y ? -1 : 1;
        i = a.moveIndex32(i, 1);
        j = b.moveIndex32(j, 1);
    }
    // When one key is a prefix of the other, the longer one is larger: if `a` still has
    // characters, 1 - 0 gives 1.
    return (i < a.length()) - (j < b.length());
}

} // namespace

ComparisonResult compare(const std::string& text, const std::string& other, CompareOptions options) {
    const auto a = detail::comparisonKey(detail::UnicodeText(text).utf16(), options);
    const auto b = detail::comparisonKey(detail::UnicodeText(other).utf16(), options);
    if (contains(options, CompareOptions::numeric))
        return orderOf(compareNumerically(a, b));
    return orderOf(a.compareCodePointOrder(b));
}

ComparisonResult versionCompare(const std::string& text, const std::string& other) {
    // The dot count stands in for the number of components, so "1.2" has one and "1.2.0" has two.
    const auto textComponents = std::count(text.begin(), text.end(), '.');
    const auto otherComponents = std::count(other.begin(), other.end(), '.');
    if (textComponents == otherComponents)
        return compare(text, other, CompareOptions::numeric);
    auto padded = [](std::string version, std::ptrdiff_t missing) {
        for (; missing > 0; --missing)
            version += ".0";
        return version;
    };
    // Only the shorter side is padded: for "1.2" against "1.2.0" the first becomes "1.2.0", and
    // the second gets a negative count, which adds nothing.
    return compare(padded(text, otherComponents - textComponents),
                   padded(other, textComponents - otherComponents), CompareOptions::numeric);
}

} // namespace zel
