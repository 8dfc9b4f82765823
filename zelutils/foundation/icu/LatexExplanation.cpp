#include "zelutils/foundation/icu/Operations.h"
#include "zelutils/foundation/icu/SegmentedOperations.h"

#include <algorithm>
#include <limits>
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
    // Pieces of n characters are full and break at their last space; the
    // rest, shorter, is the last piece. Without a width there is one piece.
    const std::size_t n = charCount > 0 ? std::size_t(charCount) : std::numeric_limits<std::size_t>::max();
    std::string result;
    result.reserve(text.size() + text.size() / 4);
    Characters piece;
    forEachPiece(text, segmentation, [&](const CharacterRuns& characters, Position) {
        const std::size_t count = characters.characterCount();
        for (std::size_t first = 0; first < count;) {
            const std::size_t last = first + std::min(n - piece.size(), count - first);
            characters.appendCharacters(first, last, piece);
            first = last;
            if (piece.size() < n)
                continue;
            breakAtLastSpace(piece);
            appendReplacingSpaces(result, piece, piece.size() > n);
            piece.clear();
        }
    });
    appendReplacingSpaces(result, piece, false);
    return result;
}

namespace engine {

std::string multiLinedLatexExplanation(const std::string& text, int charCount) {
    return detail::multiLinedLatexExplanation(text, charCount, detail::Segmentation::asciiShortcut);
}

} // namespace engine

} // namespace zel
