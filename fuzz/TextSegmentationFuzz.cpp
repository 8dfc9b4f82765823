// The ASCII shortcut of the text operations against ICU's rules over the
// whole text: characters, substrings, the LaTeX breaker and searches under
// several options must give the same answers both ways. A difference aborts.
#include "FuzzInput.h"
#include "zelutils/foundation/icu/CharacterRuns.h"
#include "zelutils/foundation/icu/SegmentedOperations.h"

#include <cstdio>
#include <cstdlib>

namespace {

using zel::CompareOptions;
using zel::detail::Segmentation;

// Aborts on the first mismatch and prints `what`, so a crash names the comparison that differed;
// Value needs only operator==.
template <typename Value> void expectSame(const Value& shortcut, const Value& throughout, const char* what) {
    if (!(shortcut == throughout)) {
        std::fprintf(stderr, "The ASCII shortcut differs from ICU throughout: %s\n", what);
        std::abort();
    }
}

// Collects the byte offset of every character boundary, including the one after the last
// character: a text of 4 characters gives 5 offsets, and an empty text gives one.
std::vector<zel::Position> boundaries(const std::string& text, Segmentation segmentation) {
    const zel::detail::CharacterRuns characters(text, segmentation);
    std::vector<zel::Position> found;
    for (std::size_t character = 0; character <= characters.characterCount(); ++character)
        found.push_back(characters.byteOffset(character));
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input becomes the text and the search text.
    const auto parts = fuzzing::splitInput(data, size, 2);
    const std::string& text = parts[0];
    const std::string& search = parts[1];
    constexpr auto shortcut = Segmentation::asciiShortcut;
    constexpr auto throughout = Segmentation::icuThroughout;

    expectSame(boundaries(text, shortcut), boundaries(text, throughout), "character boundaries");
    // The count comes from ICU alone and is given to both calls, so the two sides get identical
    // arguments; for 7 characters both take from 2 to 6.
    const auto count = std::ptrdiff_t(zel::detail::characterCount(text, throughout));
    expectSame(zel::detail::subString(text, count / 3, count - 1, shortcut),
               zel::detail::subString(text, count / 3, count - 1, throughout), "subString");
    expectSame(zel::detail::multiLinedLatexExplanation(text, 5, shortcut),
               zel::detail::multiLinedLatexExplanation(text, 5, throughout), "multiLinedLatexExplanation");
    // Four option sets; the last combines backwards and diacritic-insensitive search.
    for (const auto options : {CompareOptions::none, CompareOptions::caseInsensitive, CompareOptions::literal,
                               CompareOptions::backwards | CompareOptions::diacriticInsensitive}) {
        expectSame(zel::detail::ranges(text, search, options, std::nullopt, shortcut),
                   zel::detail::ranges(text, search, options, std::nullopt, throughout), "ranges");
        // Both sides get the same locale string, so only the segmentation can make them differ.
        expectSame(zel::detail::utf16Ranges(text, search, options, "tr", shortcut),
                   zel::detail::utf16Ranges(text, search, options, "tr", throughout), "utf16Ranges");
        // The window is in bytes and may split a multi-byte character: a 20-byte text gives 5 to
        // 16, and an empty text gives 0 to 0.
        const zel::PositionRange within{text.size() / 4, text.size() - text.size() / 5};
        expectSame(zel::detail::range(text, search, options, within, std::nullopt, shortcut),
                   zel::detail::range(text, search, options, within, std::nullopt, throughout), "range");
    }
    return 0;
}
