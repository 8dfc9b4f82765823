#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/ui/view/View.h"

#include <memory>

namespace ui {

enum class ContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };
enum class ScrollIndicatorStyle { defaultStyle, black, white };
enum class KeyboardDismissMode { none, onDrag, interactive };

// A view whose bounds origin is the visible part (the content offset) of a
// larger content area. Table, collection and text views are scroll views.
class PLATFORM_API ScrollView : public View {
public:
    static std::shared_ptr<ScrollView> create(const graphics::Rect& frame = {});

    // The bounds origin.
    graphics::Point contentOffset() const { return bounds().origin; }
    void setContentOffset(graphics::Point offset);
    // Animated moves end at the same offset; the change is shown over the default duration.
    void setContentOffset(graphics::Point offset, bool animated);
    graphics::Size contentSize() const { return m_contentSize; }
    void setContentSize(graphics::Size size) { m_contentSize = size; }
    const graphics::EdgeInsets& contentInset() const { return m_contentInset; }
    void setContentInset(const graphics::EdgeInsets& inset) { m_contentInset = inset; }
    ContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const { return m_insetAdjustment; }
    void setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior behavior) {
        m_insetAdjustment = behavior;
    }

    ScrollIndicatorStyle indicatorStyle() const { return m_indicatorStyle; }
    void setIndicatorStyle(ScrollIndicatorStyle style) { m_indicatorStyle = style; }
    bool showsVerticalScrollIndicator() const { return m_showsVerticalIndicator; }
    void setShowsVerticalScrollIndicator(bool shows) { m_showsVerticalIndicator = shows; }
    bool showsHorizontalScrollIndicator() const { return m_showsHorizontalIndicator; }
    void setShowsHorizontalScrollIndicator(bool shows) { m_showsHorizontalIndicator = shows; }
    KeyboardDismissMode keyboardDismissMode() const { return m_keyboardDismissMode; }
    void setKeyboardDismissMode(KeyboardDismissMode mode) { m_keyboardDismissMode = mode; }

    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool alwaysBounceVertical() const { return m_alwaysBounceVertical; }
    void setAlwaysBounceVertical(bool bounce) { m_alwaysBounceVertical = bounce; }
    bool alwaysBounceHorizontal() const { return m_alwaysBounceHorizontal; }
    void setAlwaysBounceHorizontal(bool bounce) { m_alwaysBounceHorizontal = bounce; }
    bool isPagingEnabled() const { return m_pagingEnabled; }
    void setPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    // A view that does not scroll may take its size from its content.
    void setScrollEnabled(bool enabled) {
        m_scrollEnabled = enabled;
        invalidateIntrinsicContentSize();
    }
    bool isDirectionalLockEnabled() const { return m_directionalLockEnabled; }
    void setDirectionalLockEnabled(bool enabled) { m_directionalLockEnabled = enabled; }

    double zoomScale() const { return m_zoomScale; }
    // Clamped to the minimum and maximum zoom scales.
    void setZoomScale(double scale);
    double minimumZoomScale() const { return m_minimumZoomScale; }
    void setMinimumZoomScale(double scale) { m_minimumZoomScale = scale; }
    double maximumZoomScale() const { return m_maximumZoomScale; }
    void setMaximumZoomScale(double scale) { m_maximumZoomScale = scale; }

protected:
    ScrollView() = default;

private:
    graphics::Size m_contentSize;
    graphics::EdgeInsets m_contentInset;
    ContentInsetAdjustmentBehavior m_insetAdjustment = ContentInsetAdjustmentBehavior::automatic;
    ScrollIndicatorStyle m_indicatorStyle = ScrollIndicatorStyle::defaultStyle;
    bool m_showsVerticalIndicator = true;
    bool m_showsHorizontalIndicator = true;
    KeyboardDismissMode m_keyboardDismissMode = KeyboardDismissMode::none;
    bool m_bounces = true;
    bool m_alwaysBounceVertical = false;
    bool m_alwaysBounceHorizontal = false;
    bool m_pagingEnabled = false;
    bool m_scrollEnabled = true;
    bool m_directionalLockEnabled = false;
    double m_zoomScale = 1;
    double m_minimumZoomScale = 1;
    double m_maximumZoomScale = 1;
};

} // namespace ui
