#pragma once

#include "platform/graphics/EdgeInsets.h"
#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"
#include "zeluisetter/TextSetters.h"
#include "zeluisetter/ViewSetters.h"

namespace zelui {

namespace setter {

// What zelui::isEditable() makes.
struct ZELUI_API IsEditable {
    // As given to zelui::isEditable().
    bool value;
    // Sets the value on `view`.
    void apply(ui::TextView& view) const;
};
// What zelui::isSelectable() makes.
struct ZELUI_API IsSelectable {
    // As given to zelui::isSelectable().
    bool value;
    // Sets the value on `view`.
    void apply(ui::TextView& view) const;
};
// What zelui::textContainerInset() makes.
struct ZELUI_API TextContainerInset {
    // As given to zelui::textContainerInset().
    graphics::EdgeInsets value;
    // Sets the value on `view`.
    void apply(ui::TextView& view) const;
};

} // namespace setter

// Whether the user can change the text.
inline setter::IsEditable isEditable(bool editable) {
    return {editable};
}
// Whether the user can select the text (and follow links) when it is not editable.
inline setter::IsSelectable isSelectable(bool selectable) {
    return {selectable};
}
// Space between the view's edges and its text.
inline setter::TextContainerInset textContainerInset(graphics::EdgeInsets inset) {
    return {inset};
}

} // namespace zelui
