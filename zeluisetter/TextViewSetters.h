#pragma once

#include "platform/graphics/EdgeInsets.h"
#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"
#include "zeluisetter/TextSetters.h"
#include "zeluisetter/ViewSetters.h"

namespace zelui {

namespace setter {

struct ZELUI_API IsEditable {
    bool value;
    void apply(ui::TextView& view) const;
};
struct ZELUI_API IsSelectable {
    bool value;
    void apply(ui::TextView& view) const;
};
struct ZELUI_API TextContainerInset {
    graphics::EdgeInsets value;
    void apply(ui::TextView& view) const;
};

} // namespace setter

inline setter::IsEditable isEditable(bool editable) {
    return {editable};
}
inline setter::IsSelectable isSelectable(bool selectable) {
    return {selectable};
}
inline setter::TextContainerInset textContainerInset(graphics::EdgeInsets inset) {
    return {inset};
}

} // namespace zelui
