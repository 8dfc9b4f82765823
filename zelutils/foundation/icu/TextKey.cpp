/*
 * Builds the key two texts are compared by. It decomposes to NFD unless literal, case-folds
 * (lowering first under a given locale) and drops non-spacing marks. When normalisation fails, the
 * text goes on undecomposed.
 */
#include "zelutils/foundation/icu/TextKey.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

namespace zel::detail {
namespace {

icu::UnicodeString decomposed(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    // If the normaliser cannot be had, the text is used as it stands.
    if (U_FAILURE(status))
        return text;
    // Most text is already decomposed (ASCII always is): skip the copy then.
    if (nfd->isNormalized(text, status) && U_SUCCESS(status))
        return text;
    // ICU calls do nothing when given a failed status, so an error left by isNormalized must be
    // cleared before normalize runs.
    status = U_ZERO_ERROR;
    icu::UnicodeString result = nfd->normalize(text, status);
    return U_FAILURE(status) ? text : result;
}

icu::UnicodeString withoutMarks(const icu::UnicodeString& text) {
    icu::UnicodeString result;
    for (std::int32_t index = 0; index < text.length(); index = text.moveIndex32(index, 1)) {
        const UChar32 codePoint = text.char32At(index);
        // Only non-spacing marks are dropped; spacing and enclosing marks stay.
        if (u_charType(codePoint) != U_NON_SPACING_MARK)
            result.append(codePoint);
    }
    return result;
}

} // namespace

icu::UnicodeString comparisonKey(const icu::UnicodeString& text, CompareOptions options,
                                 const std::optional<std::string>& locale) {
    // Literal with no folding: the text is its own key, so it is returned at once.
    if (contains(options, CompareOptions::literal) && !contains(options, CompareOptions::caseInsensitive) &&
        !contains(options, CompareOptions::diacriticInsensitive))
        return text;
    icu::UnicodeString key = contains(options, CompareOptions::literal) ? text : decomposed(text);
    if (contains(options, CompareOptions::caseInsensitive)) {
        if (locale)
            key.toLower(icu::Locale(locale->c_str()));
        key.foldCase();
        // Folding can leave composed forms, so a non-literal key is decomposed again and stays in
        // NFD.
        if (!contains(options, CompareOptions::literal))
            key = decomposed(key);
    }
    if (contains(options, CompareOptions::diacriticInsensitive))
        key = withoutMarks(contains(options, CompareOptions::literal) ? decomposed(key) : key);
    return key;
}

} // namespace zel::detail
