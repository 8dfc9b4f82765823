#include "zelutils/foundation/icu/Operations.h"
#include "zelutils/foundation/icu/SegmentedOperations.h"

#include <string_view>
#include <vector>

namespace zel {
namespace {

constexpr std::string_view lineBreak = "\\\\";
constexpr std::string_view spaceCommand = "\\text ";

// One piece as a list of characters, with the "&&" marker already inserted.
using Characters = std::vector<std::string_view>;

// Marks the last space of a full piece with "&&", then turns every "&& " of
// the piece into a line break, a marker written by the author included.
void breakAtLastSpace(Characters& piece) {
    for (std::size_t index = piece.size(); index-- > 0;) {
        if (piece[index] == " ") {
            piece.insert(piece.begin() + std::ptrdiff_t(index), {"&", "&"});
            break;
        }
    }
}

void appendReplacingSpaces(std::string& out, const Characters& piece, bool breaks) {
    for (std::size_t index = 0; index < piece.size(); ++index) {
        if (breaks && index + 2 < piece.size() && piece[index] == "&" && piece[index + 1] == "&" &&
            piece[index + 2] == " ") {
            out += lineBreak;
            index += 2;
        } else if (piece[index] == " ") {
            out += spaceCommand;
        } else {
            out += piece[index];
        }
    }
}

} // namespace

std::string detail::multiLinedLatexExplanation(const std::string& text, int charCount,
                                               Segmentation segmentation) {
    const CharacterRuns characters(text, segmentation);
    const std::size_t count = characters.characterCount();
    const std::size_t n = charCount > 0 ? std::size_t(charCount) : count + 1;
    const std::size_t pieces = count / n;
    std::string result;
    result.reserve(text.size() + text.size() / 4);
    Characters piece;
    for (std::size_t index = 0; index <= pieces; ++index) {
        const std::size_t first = index * n;
        const std::size_t last = index == pieces ? count : first + n;
        characters.charactersIn(first, last, piece);
        const bool full = index < pieces;
        if (full)
            breakAtLastSpace(piece);
        appendReplacingSpaces(result, piece, full && piece.size() > last - first);
    }
    return result;
}

namespace engine {

std::string multiLinedLatexExplanation(const std::string& text, int charCount) {
    return detail::multiLinedLatexExplanation(text, charCount, detail::Segmentation::asciiShortcut);
}

} // namespace engine

} // namespace zel
