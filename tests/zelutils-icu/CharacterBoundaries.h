#pragma once

#include "zelutils/foundation/icu/CharacterRuns.h"

#include <string_view>
#include <vector>

// Where each character of `text` begins, then its end, as `segmentation` finds them.
inline std::vector<zel::Position> characterBoundaries(std::string_view text,
                                                      zel::detail::Segmentation segmentation) {
    const zel::detail::CharacterRuns characters(text, segmentation);
    std::vector<zel::Position> boundaries;
    for (std::size_t character = 0; character <= characters.characterCount(); ++character)
        boundaries.push_back(characters.byteOffset(character));
    return boundaries;
}
