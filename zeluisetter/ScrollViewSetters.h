#pragma once

#include "platform/graphics/EdgeInsets.h"
#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"

namespace zelui {

namespace setter {

// Scroll view setters; table, collection and text views take them too.
struct ZELUI_API ContentInset {
    // As given to zelui::contentInset().
    graphics::EdgeInsets value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};
// What zelui::contentInsetAdjustmentBehavior() makes.
struct ZELUI_API ContentInsetAdjustmentBehavior {
    // As given to zelui::contentInsetAdjustmentBehavior().
    ui::ContentInsetAdjustmentBehavior value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};
// What zelui::indicatorStyle() makes.
struct ZELUI_API IndicatorStyle {
    // As given to zelui::indicatorStyle().
    ui::ScrollIndicatorStyle value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};
// What zelui::showsVerticalScrollIndicator() makes.
struct ZELUI_API ShowsVerticalScrollIndicator {
    // As given to zelui::showsVerticalScrollIndicator().
    bool value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};
// What zelui::showsHorizontalScrollIndicator() makes.
struct ZELUI_API ShowsHorizontalScrollIndicator {
    // As given to zelui::showsHorizontalScrollIndicator().
    bool value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};
// What zelui::keyboardDismissMode() makes.
struct ZELUI_API KeyboardDismissMode {
    // As given to zelui::keyboardDismissMode().
    ui::KeyboardDismissMode value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};
// What zelui::bounces() makes.
struct ZELUI_API Bounces {
    // As given to zelui::bounces().
    bool value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};
// What zelui::alwaysBounceVertical() makes.
struct ZELUI_API AlwaysBounceVertical {
    // As given to zelui::alwaysBounceVertical().
    bool value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};
// What zelui::alwaysBounceHorizontal() makes.
struct ZELUI_API AlwaysBounceHorizontal {
    // As given to zelui::alwaysBounceHorizontal().
    bool value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};
// What zelui::isPagingEnabled() makes.
struct ZELUI_API IsPagingEnabled {
    // As given to zelui::isPagingEnabled().
    bool value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};
// Also answers the selector "isScrollEnabled:" on every scroll view.
struct ZELUI_API IsScrollEnabled {
    // As given to zelui::isScrollEnabled().
    bool value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};
// Also answers the selector "isDirectionalLockEnabled:" on every scroll view.
struct ZELUI_API IsDirectionalLockEnabled {
    // As given to zelui::isDirectionalLockEnabled().
    bool value;
    // Sets the value on `view`.
    void apply(ui::ScrollView& view) const;
};

} // namespace setter

// Extra scrollable space around the content.
inline setter::ContentInset contentInset(graphics::EdgeInsets inset) {
    return {inset};
}
// Whether the safe area adds to the content inset.
inline setter::ContentInsetAdjustmentBehavior
contentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior behavior) {
    return {behavior};
}
// The scroll indicators' colour scheme.
inline setter::IndicatorStyle indicatorStyle(ui::ScrollIndicatorStyle style) {
    return {style};
}
// Whether the vertical scroll indicator shows.
inline setter::ShowsVerticalScrollIndicator showsVerticalScrollIndicator(bool shows) {
    return {shows};
}
// Whether the horizontal scroll indicator shows.
inline setter::ShowsHorizontalScrollIndicator showsHorizontalScrollIndicator(bool shows) {
    return {shows};
}
// Whether dragging the content dismisses the keyboard.
inline setter::KeyboardDismissMode keyboardDismissMode(ui::KeyboardDismissMode mode) {
    return {mode};
}
// Whether scrolling past the edges bounces back.
inline setter::Bounces bounces(bool bounces) {
    return {bounces};
}
// Bounces vertically even when the content fits.
inline setter::AlwaysBounceVertical alwaysBounceVertical(bool bounce) {
    return {bounce};
}
// Bounces horizontally even when the content fits.
inline setter::AlwaysBounceHorizontal alwaysBounceHorizontal(bool bounce) {
    return {bounce};
}
// Whether scrolling stops at multiples of the view's size.
inline setter::IsPagingEnabled isPagingEnabled(bool enabled) {
    return {enabled};
}
// Whether the user can scroll at all.
inline setter::IsScrollEnabled isScrollEnabled(bool enabled) {
    return {enabled};
}
// Whether a drag scrolls along one axis only.
inline setter::IsDirectionalLockEnabled isDirectionalLockEnabled(bool enabled) {
    return {enabled};
}

} // namespace zelui
