#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/graphics/Size.h"
#include "platform/ui/controls/collection/CollectionViewLayout.h"

#include <memory>

namespace ui {

enum class ScrollDirection { vertical, horizontal };

// Lines of items, filled along the cross axis and scrolled along
// `scrollDirection`. Changing a setting invalidates the layout.
class PLATFORM_API CollectionViewFlowLayout : public CollectionViewLayout {
public:
    // An estimated item size of this value asks cells to size themselves.
    static constexpr graphics::Size automaticSize{-1, -1};

    static std::shared_ptr<CollectionViewFlowLayout> create();

    ScrollDirection scrollDirection() const { return m_scrollDirection; }
    void setScrollDirection(ScrollDirection direction);
    graphics::Size itemSize() const { return m_itemSize; }
    void setItemSize(graphics::Size size);
    // Zero means "no estimate": every item has itemSize.
    graphics::Size estimatedItemSize() const { return m_estimatedItemSize; }
    void setEstimatedItemSize(graphics::Size size);
    double minimumLineSpacing() const { return m_minimumLineSpacing; }
    void setMinimumLineSpacing(double spacing);
    double minimumInteritemSpacing() const { return m_minimumInteritemSpacing; }
    void setMinimumInteritemSpacing(double spacing);
    const graphics::EdgeInsets& sectionInset() const { return m_sectionInset; }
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
