#pragma once

#include "zeluisetter/Export.h"
#include "zeluisetter/Setter.h"
#include "zeluisetter/TextSetters.h"

namespace zelui {

namespace setter {

struct ZELUI_API NumberOfLines {
    int value;
    void apply(ui::Label& label) const;
};
struct ZELUI_API LineBreakMode {
    ui::LineBreakMode value;
    void apply(ui::Label& label) const;
};
// Turns shrinking to fit the width on, then sets the factor.
struct ZELUI_API MinimumScaleFactor {
    double value;
    void apply(ui::Label& label) const;
};
struct ZELUI_API BaselineAdjustment {
    ui::BaselineAdjustment value;
    void apply(ui::Label& label) const;
};

} // namespace setter

inline setter::NumberOfLines numberOfLines(int lines) {
    return {lines};
}
inline setter::LineBreakMode lineBreakMode(ui::LineBreakMode mode) {
    return {mode};
}
inline setter::MinimumScaleFactor minimumScaleFactor(double factor) {
    return {factor};
}
inline setter::BaselineAdjustment baselineAdjustment(ui::BaselineAdjustment adjustment) {
    return {adjustment};
}

} // namespace zelui
