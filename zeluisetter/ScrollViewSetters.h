#pragma once

#include "platform/graphics/EdgeInsets.h"
#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"

namespace zelui {

namespace setter {

// Scroll view setters; table, collection and text views take them too.
struct ZELUI_API ContentInset {
    graphics::EdgeInsets value;
    void apply(ui::ScrollView& view) const;
};
struct ZELUI_API ContentInsetAdjustmentBehavior {
    ui::ContentInsetAdjustmentBehavior value;
    void apply(ui::ScrollView& view) const;
};
struct ZELUI_API IndicatorStyle {
    ui::ScrollIndicatorStyle value;
    void apply(ui::ScrollView& view) const;
};
struct ZELUI_API ShowsVerticalScrollIndicator {
    bool value;
    void apply(ui::ScrollView& view) const;
};
struct ZELUI_API ShowsHorizontalScrollIndicator {
    bool value;
    void apply(ui::ScrollView& view) const;
};
struct ZELUI_API KeyboardDismissMode {
    ui::KeyboardDismissMode value;
    void apply(ui::ScrollView& view) const;
};
struct ZELUI_API Bounces {
    bool value;
    void apply(ui::ScrollView& view) const;
};
struct ZELUI_API AlwaysBounceVertical {
    bool value;
    void apply(ui::ScrollView& view) const;
};
struct ZELUI_API AlwaysBounceHorizontal {
    bool value;
    void apply(ui::ScrollView& view) const;
};
struct ZELUI_API IsPagingEnabled {
    bool value;
    void apply(ui::ScrollView& view) const;
};
// Also answers the selector "isScrollEnabled:" on every scroll view.
struct ZELUI_API IsScrollEnabled {
    bool value;
    void apply(ui::ScrollView& view) const;
};
// Also answers the selector "isDirectionalLockEnabled:" on every scroll view.
struct ZELUI_API IsDirectionalLockEnabled {
    bool value;
    void apply(ui::ScrollView& view) const;
};

} // namespace setter

inline setter::ContentInset contentInset(graphics::EdgeInsets inset) {
    return {inset};
}
inline setter::ContentInsetAdjustmentBehavior
contentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior behavior) {
    return {behavior};
}
inline setter::IndicatorStyle indicatorStyle(ui::ScrollIndicatorStyle style) {
    return {style};
}
inline setter::ShowsVerticalScrollIndicator showsVerticalScrollIndicator(bool shows) {
    return {shows};
}
inline setter::ShowsHorizontalScrollIndicator showsHorizontalScrollIndicator(bool shows) {
    return {shows};
}
inline setter::KeyboardDismissMode keyboardDismissMode(ui::KeyboardDismissMode mode) {
    return {mode};
}
inline setter::Bounces bounces(bool bounces) {
    return {bounces};
}
inline setter::AlwaysBounceVertical alwaysBounceVertical(bool bounce) {
    return {bounce};
}
inline setter::AlwaysBounceHorizontal alwaysBounceHorizontal(bool bounce) {
    return {bounce};
}
inline setter::IsPagingEnabled isPagingEnabled(bool enabled) {
    return {enabled};
}
inline setter::IsScrollEnabled isScrollEnabled(bool enabled) {
    return {enabled};
}
inline setter::IsDirectionalLockEnabled isDirectionalLockEnabled(bool enabled) {
    return {enabled};
}

} // namespace zelui
