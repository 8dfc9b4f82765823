#pragma once

#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"
#include "zeluisetter/TextSetters.h"

namespace zelui {

namespace setter {

// What zelui::numberOfLines() makes.
struct ZELUI_API NumberOfLines {
    // As given to zelui::numberOfLines().
    int value;
    // Sets the value on `label`.
    void apply(ui::Label& label) const;
};
// What zelui::lineBreakMode() makes.
struct ZELUI_API LineBreakMode {
    // As given to zelui::lineBreakMode().
    ui::LineBreakMode value;
    // Sets the value on `label`.
    void apply(ui::Label& label) const;
};
// Turns shrinking to fit the width on, then sets the factor.
struct ZELUI_API MinimumScaleFactor {
    // As given to zelui::minimumScaleFactor().
    double value;
    // Sets the value on `label`.
    void apply(ui::Label& label) const;
};
// What zelui::baselineAdjustment() makes.
struct ZELUI_API BaselineAdjustment {
    // As given to zelui::baselineAdjustment().
    ui::BaselineAdjustment value;
    // Sets the value on `label`.
    void apply(ui::Label& label) const;
};

} // namespace setter

// The most lines the text wraps to; 0 for no limit.
inline setter::NumberOfLines numberOfLines(int lines) {
    return {lines};
}
// How a text too long for its lines is wrapped or truncated.
inline setter::LineBreakMode lineBreakMode(ui::LineBreakMode mode) {
    return {mode};
}
// How far the font may shrink (a fraction of its size) to fit the width.
inline setter::MinimumScaleFactor minimumScaleFactor(double factor) {
    return {factor};
}
// Where shrunk text sits relative to its original baseline.
inline setter::BaselineAdjustment baselineAdjustment(ui::BaselineAdjustment adjustment) {
    return {adjustment};
}

} // namespace zelui
