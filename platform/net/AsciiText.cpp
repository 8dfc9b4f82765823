/*
 * ASCII-only case folding and trimming for protocol text. Only the bytes A to Z are ever changed,
 * so UTF-8 sequences pass through untouched.
 */
#include "platform/net/AsciiText.h"

#include <algorithm>

namespace net {

namespace {

char lower(char c) {
    // Unlike std::tolower, this does not depend on the locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // The sizes are compared first, so std::equal never reads past the end of b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

std::string asciiLowercase(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

std::string_view trimmingWhitespace(std::string_view text) {
    constexpr std::string_view whitespace = " \t\r\n";
    auto first = text.find_first_not_of(whitespace);
    // Text that is empty or all whitespace gives an empty view.
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(whitespace);
    // The result is a view into the caller's text. Example: " a b\n" gives first 1 and last 3, so
    // the result is "a b".
    return text.substr(first, last - first + 1);
}

} // namespace net
