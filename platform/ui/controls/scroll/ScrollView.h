#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/ui/view/View.h"

#include <memory>

namespace ui {

// Which safe-area insets are added to the content inset.
enum class ContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };
// The scroll indicators' colours: dark on light content, or fixed.
enum class ScrollIndicatorStyle { defaultStyle, black, white };
// Whether scrolling dismisses the keyboard.
enum class KeyboardDismissMode { none, onDrag, interactive };

// A view whose bounds origin is the visible part (the content offset) of a
// larger content area. Table, collection and text views are scroll views.
class PLATFORM_API ScrollView : public View {
public:
    // An empty scroll view; content size and insets start at zero.
    static std::shared_ptr<ScrollView> create(const graphics::Rect& frame = {});

    // The bounds origin.
    graphics::Point contentOffset() const { return bounds().origin; }
    // Moves the visible part at once; nothing clamps it to the content.
    void setContentOffset(graphics::Point offset);
    // Animated moves end at the same offset; the change is shown over the default duration.
    void setContentOffset(graphics::Point offset, bool animated);
    // The size of the scrollable area, which the owner sets (zero: nothing to scroll).
    graphics::Size contentSize() const { return m_contentSize; }
    // Changing it keeps the content offset.
    void setContentSize(graphics::Size size) { m_contentSize = size; }
    // Extra room around the content, scrollable into view.
    const graphics::EdgeInsets& contentInset() const { return m_contentInset; }
    // Keeps the content offset.
    void setContentInset(const graphics::EdgeInsets& inset) { m_contentInset = inset; }
    // Safe-area insets are added as the behaviour says; automatic by default.
    ContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const { return m_insetAdjustment; }
    // Changes which safe-area insets are added to the content inset.
    void setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior behavior) {
        m_insetAdjustment = behavior;
    }

    // Dark or light indicators against the content.
    ScrollIndicatorStyle indicatorStyle() const { return m_indicatorStyle; }
    // Changes the indicators' colours.
    void setIndicatorStyle(ScrollIndicatorStyle style) { m_indicatorStyle = style; }
    // On by default.
    bool showsVerticalScrollIndicator() const { return m_showsVerticalIndicator; }
    // Hides or shows the vertical indicator.
    void setShowsVerticalScrollIndicator(bool shows) { m_showsVerticalIndicator = shows; }
    // On by default.
    bool showsHorizontalScrollIndicator() const { return m_showsHorizontalIndicator; }
    // Hides or shows the horizontal indicator.
    void setShowsHorizontalScrollIndicator(bool shows) { m_showsHorizontalIndicator = shows; }
    // None by default: scrolling leaves the keyboard up.
    KeyboardDismissMode keyboardDismissMode() const { return m_keyboardDismissMode; }
    // Changes whether scrolling dismisses the keyboard.
    void setKeyboardDismissMode(KeyboardDismissMode mode) { m_keyboardDismissMode = mode; }

    // Whether scrolling past the edges springs back; on by default.
    bool bounces() const { return m_bounces; }
    // Off stops scrolling hard at the content's edges.
    void setBounces(bool bounces) { m_bounces = bounces; }
    // Bounce vertically even when the content is not taller than the view.
    bool alwaysBounceVertical() const { return m_alwaysBounceVertical; }
    // Off by default.
    void setAlwaysBounceVertical(bool bounce) { m_alwaysBounceVertical = bounce; }
    // Bounce horizontally even when the content is not wider than the view.
    bool alwaysBounceHorizontal() const { return m_alwaysBounceHorizontal; }
    // Off by default.
    void setAlwaysBounceHorizontal(bool bounce) { m_alwaysBounceHorizontal = bounce; }
    // Whether scrolling stops on multiples of the bounds' size.
    bool isPagingEnabled() const { return m_pagingEnabled; }
    // Off by default.
    void setPagingEnabled(bool enabled) { m_pagingEnabled = enabled; }
    // On by default; off, the view does not scroll and may size itself to its content.
    bool isScrollEnabled() const { return m_scrollEnabled; }
    // A view that does not scroll may take its size from its content.
    void setScrollEnabled(bool enabled) {
        m_scrollEnabled = enabled;
        invalidateIntrinsicContentSize();
    }
    // Whether a drag is kept to the axis it started along.
    bool isDirectionalLockEnabled() const { return m_directionalLockEnabled; }
    // Off by default.
    void setDirectionalLockEnabled(bool enabled) { m_directionalLockEnabled = enabled; }

    // The scale applied to the content; 1 by default.
    double zoomScale() const { return m_zoomScale; }
    // Clamped to the minimum and maximum zoom scales.
    void setZoomScale(double scale);
    // The smallest zoomScale; 1 by default (no zooming out).
    double minimumZoomScale() const { return m_minimumZoomScale; }
    // Does not re-clamp the current scale.
    void setMinimumZoomScale(double scale) { m_minimumZoomScale = scale; }
    // The largest zoomScale; 1 by default (no zooming in).
    double maximumZoomScale() const { return m_maximumZoomScale; }
    // Does not re-clamp the current scale.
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
