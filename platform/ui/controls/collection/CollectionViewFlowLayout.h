#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/graphics/Size.h"
#include "platform/ui/controls/collection/CollectionViewLayout.h"

#include <memory>

namespace ui {

// The axis a flow layout scrolls along; lines fill the other one.
enum class ScrollDirection { vertical, horizontal };

// Lines of items, filled along the cross axis and scrolled along
// `scrollDirection`. Changing a setting invalidates the layout.
class PLATFORM_API CollectionViewFlowLayout : public CollectionViewLayout {
public:
    // An estimated item size of this value asks cells to size themselves.
    static constexpr graphics::Size automaticSize{-1, -1};

    // A vertical flow layout with 10-point spacing.
    static std::shared_ptr<CollectionViewFlowLayout> create();

    // Vertical by default.
    ScrollDirection scrollDirection() const { return m_scrollDirection; }
    // Invalidates the layout.
    void setScrollDirection(ScrollDirection direction);
    // The size of every item unless an estimate asks cells to size themselves.
    graphics::Size itemSize() const { return m_itemSize; }
    // Invalidates the layout.
    void setItemSize(graphics::Size size);
    // Zero means "no estimate": every item has itemSize.
    graphics::Size estimatedItemSize() const { return m_estimatedItemSize; }
    // automaticSize asks each cell for its fitting size; invalidates the layout.
    void setEstimatedItemSize(graphics::Size size);
    // The least gap between lines; 10 by default.
    double minimumLineSpacing() const { return m_minimumLineSpacing; }
    // Invalidates the layout.
    void setMinimumLineSpacing(double spacing);
    // The least gap between items in a line; 10 by default.
    double minimumInteritemSpacing() const { return m_minimumInteritemSpacing; }
    // Invalidates the layout.
    void setMinimumInteritemSpacing(double spacing);
    // Room around each section's items; none by default.
    const graphics::EdgeInsets& sectionInset() const { return m_sectionInset; }
    // Invalidates the layout.
    void setSectionInset(const graphics::EdgeInsets& inset);

protected:
    CollectionViewFlowLayout() = default;

private:
    ScrollDirection m_scrollDirection = ScrollDirection::vertical;
    graphics::Size m_itemSize{50, 50};
    graphics::Size m_estimatedItemSize{0, 0};
    double m_minimumLineSpacing = 10;
    double m_minimumInteritemSpacing = 10;
    graphics::EdgeInsets m_sectionInset;
};

} // namespace ui
