#include "zeluisetter/LabelSetters.h"

namespace zelui::setter {

void NumberOfLines::apply(ui::Label& label) const {
    label.setNumberOfLines(value);
}

void LineBreakMode::apply(ui::Label& label) const {
    label.setLineBreakMode(value);
}

void MinimumScaleFactor::apply(ui::Label& label) const {
    // A minimum scale means nothing while shrinking is off, so setting one turns it on.
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(value);
}

void BaselineAdjustment::apply(ui::Label& label) const {
    label.setBaselineAdjustment(value);
}

} // namespace zelui::setter
