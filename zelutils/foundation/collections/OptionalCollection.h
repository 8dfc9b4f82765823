#pragma once

#include <optional>

namespace zel {

// True for an absent collection and for an empty one (for a text: no characters).
template <typename Collection> bool isEmptyOrNil(const std::optional<Collection>& collection) {
    return !collection || collection->empty();
}

} // namespace zel
