#pragma once

#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"
#include "zeluisetter/ViewSetters.h"

namespace zelui {

namespace setter {

struct ZELUI_API Axis {
    ui::LayoutAxis value;
    void apply(ui::StackView& stack) const;
};
struct ZELUI_API Spacing {
    double value;
    void apply(ui::StackView& stack) const;
};
struct ZELUI_API Alignment {
    ui::StackAlignment value;
    void apply(ui::StackView& stack) const;
};
struct ZELUI_API Distribution {
    ui::StackDistribution value;
    void apply(ui::StackView& stack) const;
};

} // namespace setter

inline setter::Axis axis(ui::LayoutAxis axis) {
    return {axis};
}
inline setter::Spacing spacing(double spacing) {
    return {spacing};
}
inline setter::Alignment alignment(ui::StackAlignment alignment) {
    return {alignment};
}
inline setter::Distribution distribution(ui::StackDistribution distribution) {
    return {distribution};
}

} // namespace zelui
