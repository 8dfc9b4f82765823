/*
 * Runs ICU regular expressions over UTF-8 text. Each entry point converts the text to UTF-16 once,
 * compiles the pattern against it and walks the matches with find. ICU reports UTF-16 indexes, and
 * slice maps each one back to a byte offset, so every result is a substring of the caller's own
 * bytes. A pattern ICU rejects yields no matches, or the text unchanged.
 */
#include "zelutils/foundation/icu/Operations.h"
#include "zelutils/foundation/icu/UnicodeText.h"

#include <memory>
#include <unicode/regex.h>

namespace zel::engine {
namespace {

// Returns null when ICU reports a failure compiling the pattern, so callers only need to test the
// pointer.
std::unique_ptr<icu::RegexMatcher> compile(const std::string& pattern, const detail::UnicodeText& text) {
    UErrorCode status = U_ZERO_ERROR;
    auto matcher =
        std::make_unique<icu::RegexMatcher>(detail::UnicodeText(pattern).utf16(), text.utf16(), 0, status);
    return U_FAILURE(status) ? nullptr : std::move(matcher);
}

// The caller's own bytes between two UTF-16 indexes, so ill-formed input
// comes back as it went in.
std::string slice(const detail::UnicodeText& text, std::int32_t start, std::int32_t end) {
    // A group that took no part in the match reports -1 from ICU's start and end, so it comes back
    // as an empty string.
    if (start < 0 || end < start)
        return {};
    const Position from = text.byteOffset(start);
    return std::string(text.bytes().substr(from, text.byteOffset(end) - from));
}

} // namespace

std::vector<std::vector<std::string>> match(const std::string& text, const std::string& pattern) {
    std::vector<std::vector<std::string>> matches;
    const detail::UnicodeText unicode(text);
    const auto matcher = compile(pattern, unicode);
    if (!matcher)
        return matches;
    UErrorCode status = U_ZERO_ERROR;
    while (matcher->find(status) && U_SUCCESS(status)) {
        std::vector<std::string> groups;
        // Group 0 is the whole match, so each inner vector holds groupCount() + 1 strings, in
        // group order.
        for (std::int32_t group = 0; group <= matcher->groupCount(); ++group)
            groups.push_back(slice(unicode, matcher->start(group, status), matcher->end(group, status)));
        matches.push_back(std::move(groups));
    }
    return matches;
}

std::string removeNonAlphanumericCharacters(const std::string& text) {
    const detail::UnicodeText unicode(text);
    const auto matcher = compile("[^A-Za-z0-9]+ ", unicode);
    if (!matcher)
        return text;
    std::string result;
    std::int32_t kept = 0;
    UErrorCode status = U_ZERO_ERROR;
    while (matcher->find(status) && U_SUCCESS(status)) {
        // Keeps the text between the previous match's end and this match's start, so each match
        // itself is dropped.
        result += slice(unicode, kept, matcher->start(status));
        kept = matcher->end(status);
    }
    // Appends the tail after the last match; with no matches at all, this is the whole text.
    return result + slice(unicode, kept, unicode.utf16Length());
}

} // namespace zel::engine
