#pragma once

#include <compare>

namespace ui {

// A position in a sectioned list: a row (tables) or item (collections) of a section.
struct IndexPath {
    int section = 0;
    int row = 0;

    int item() const { return row; }
    static IndexPath forItem(int item, int section) { return {section, item}; }

    friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

} // namespace ui
