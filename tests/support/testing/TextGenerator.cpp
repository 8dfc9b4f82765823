/*
 * Builds a text from a random number of pieces, all drawn from one Mersenne Twister, so a given
 * seed reproduces the same sequence of texts.
 */
#include "testing/TextGenerator.h"

#include <array>
#include <string_view>

namespace testing_support {

std::string TextGenerator::next(int pieces) {
    std::string text;
    // The count is drawn from 0 to `pieces`, so an empty text is possible.
    for (int count = pick(0, pieces); count > 0; --count)
        text += piece();
    return text;
}

std::string TextGenerator::piece() {
    using namespace std::string_view_literals;
    // The sv literals keep their exact length, so the "\0" fragment yields one NUL byte rather
    // than an empty string.
    static constexpr std::array fragments = {
        "a"sv,
        "aa"sv,
        " "sv,
        "&& "sv,
        "."sv,
        "1"sv,
        "10"sv,
        "\u00e9"sv,
        "e\u0301"sv,
        "\u0301"sv,
        "\r\n"sv,
        "\r"sv,
        "\n"sv,
        "\t"sv,
        "\U0001F1E9\U0001F1EA"sv,
        "\U0001F468\u200D\U0001F469"sv,
        "\u200D"sv,
        "\u0915\u094D\u0937"sv,
        "\u0903"sv,
        "\u0600"sv,
        "\u1100\u1161\u11A8"sv,
        "\uAC00"sv,
        "\uFFFD"sv,
        "\U0001F600"sv,
        "\U0001F3FB"sv,
        "["sv,
        "("sv,
        "\\"sv,
        "*"sv,
        "I"sv,
        "i"sv,
        "Tea"sv,
        "\xff"sv,
        "\xc3"sv,
        "\xe2\x82"sv,
        "\xed\xa0\x80"sv,
        "\xf4\x90\x80\x80"sv,
        "\xc0\xaf"sv,
        "\0"sv,
        "\u00df"sv,
        "\u0130"sv,
        "\u0131"sv,
        "\u2028"sv,
        "\u0345"sv,
        "\u1E9E"sv,
    };
    // A 1-in-6 draw gives one to four random bytes of any value.
    if (pick(0, 5) == 0) {
        std::string bytes;
        for (int count = pick(1, 4); count > 0; --count)
            bytes += char(pick(0, 255));
        return bytes;
    }
    // Otherwise a second 1-in-6 draw gives a single ASCII byte, control bytes included; the
    // remaining 25 in 36 pick a listed fragment, each equally likely.
    if (pick(0, 5) == 0)
        return std::string(1, char(pick(0, 127)));
    return std::string(fragments[std::size_t(pick(0, int(fragments.size()) - 1))]);
}

} // namespace testing_support
