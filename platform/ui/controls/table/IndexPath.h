#pragma once

#include <compare>

namespace ui {

// A position in a sectioned list: a row (tables) or item (collections) of a section.
struct IndexPath {
    // The section, from 0.
    int section = 0;
    // The row (or item) within the section, from 0.
    int row = 0;

    // The row under its collection-view name.
    int item() const { return row; }
    // The path of `item` in `section`, for collection views.
    static IndexPath forItem(int item, int section) { return {section, item}; }

    // Orders by section, then row.
    friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

} // namespace ui
