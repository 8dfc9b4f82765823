#pragma once

#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"
#include "zeluisetter/ViewSetters.h"

namespace zelui {

namespace setter {

// What zelui::axis() makes.
struct ZELUI_API Axis {
    // As given to zelui::axis().
    ui::LayoutAxis value;
    // Sets the value on `stack`.
    void apply(ui::StackView& stack) const;
};
// What zelui::spacing() makes.
struct ZELUI_API Spacing {
    // As given to zelui::spacing().
    double value;
    // Sets the value on `stack`.
    void apply(ui::StackView& stack) const;
};
// What zelui::alignment() makes.
struct ZELUI_API Alignment {
    // As given to zelui::alignment().
    ui::StackAlignment value;
    // Sets the value on `stack`.
    void apply(ui::StackView& stack) const;
};
// What zelui::distribution() makes.
struct ZELUI_API Distribution {
    // As given to zelui::distribution().
    ui::StackDistribution value;
    // Sets the value on `stack`.
    void apply(ui::StackView& stack) const;
};

} // namespace setter

// Whether the stack lays its views out in a row or a column.
inline setter::Axis axis(ui::LayoutAxis axis) {
    return {axis};
}
// The space between the stack's views.
inline setter::Spacing spacing(double spacing) {
    return {spacing};
}
// How the stack places its views across its axis.
inline setter::Alignment alignment(ui::StackAlignment alignment) {
    return {alignment};
}
// How the stack shares its length among its views.
inline setter::Distribution distribution(ui::StackDistribution distribution) {
    return {distribution};
}

} // namespace zelui
