#include "zelutils/foundation/text/StringCompare.h"

#include "zelutils/foundation/icu/TextKey.h"
#include "zelutils/foundation/icu/UnicodeText.h"

#include <algorithm>
#include <string_view>
#include <unicode/uchar.h>

namespace zel {
namespace {

ComparisonResult orderOf(int difference) {
    if (difference < 0)
        return ComparisonResult::ascending;
    return difference > 0 ? ComparisonResult::descending : ComparisonResult::same;
}

// Code points of a text by index: ICU text, or ASCII bytes, which need
// neither conversion nor normalisation.
struct IcuCodePoints {
    const icu::UnicodeString& text;
    std::int32_t length() const { return text.length(); }
    UChar32 at(std::int32_t index) const { return text.char32At(index); }
    std::int32_t after(std::int32_t index) const { return text.moveIndex32(index, 1); }
};

struct AsciiCodePoints {
    std::string_view text;
    std::int32_t length() const { return std::int32_t(text.size()); }
    UChar32 at(std::int32_t index) const { return UChar32(text[std::size_t(index)]); }
    std::int32_t after(std::int32_t index) const { return index + 1; }
};

// The end of the run of decimal digits that starts at `index`.
template <typename Text> std::int32_t digitRunEnd(const Text& text, std::int32_t index) {
    while (index < text.length() && u_isdigit(text.at(index)))
        index = text.after(index);
    return index;
}

// Compares the digit runs [aStart, aEnd) and [bStart, bEnd) by value: leading
// zeros skipped, then the longer run is larger, then digit by digit.
template <typename Text>
int compareNumbers(const Text& a, std::int32_t aStart, std::int32_t aEnd, const Text& b, std::int32_t bStart,
                   std::int32_t bEnd) {
    auto skipZeros = [](const Text& text, std::int32_t index, std::int32_t end) {
        while (index < end && u_charDigitValue(text.at(index)) == 0)
            index = text.after(index);
        return index;
    };
    auto digits = [](const Text& text, std::int32_t index, std::int32_t end) {
        std::int32_t count = 0;
        for (; index < end; index = text.after(index))
            ++count;
        return count;
    };
    aStart = skipZeros(a, aStart, aEnd);
    bStart = skipZeros(b, bStart, bEnd);
    const std::int32_t aDigits = digits(a, aStart, aEnd);
    const std::int32_t bDigits = digits(b, bStart, bEnd);
    if (aDigits != bDigits)
        return aDigits < bDigits ? -1 : 1;
    while (aStart < aEnd) {
        const int difference = u_charDigitValue(a.at(aStart)) - u_charDigitValue(b.at(bStart));
        if (difference != 0)
            return difference;
        aStart = a.after(aStart);
        bStart = b.after(bStart);
    }
    return 0;
}

template <typename Text> int compareNumerically(const Text& a, const Text& b) {
    std::int32_t i = 0;
    std::int32_t j = 0;
    while (i < a.length() && j < b.length()) {
        const UChar32 x = a.at(i);
        const UChar32 y = b.at(j);
        if (u_isdigit(x) && u_isdigit(y)) {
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
    return (i < a.length()) - (j < b.length());
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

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
    const auto textComponents = std::count(text.begin(), text.end(), '.');
    const auto otherComponents = std::count(other.begin(), other.end(), '.');
    if (textComponents == otherComponents)
        return compare(text, other, CompareOptions::numeric);
    auto padded = [](std::string version, std::ptrdiff_t missing) {
        for (; missing > 0; --missing)
            version += ".0";
        return version;
    };
    return compare(padded(text, otherComponents - textComponents),
                   padded(other, textComponents - otherComponents), CompareOptions::numeric);
}

} // namespace zel
