/*
 * Applies the stack view setters, each passing its stored value unchanged to the matching
 * StackView setter, with no checks of its own.
 */
#include "zeluisetter/StackViewSetters.h"

namespace zelui::setter {

void Axis::apply(ui::StackView& stack) const {
    stack.setAxis(value);
}

void Spacing::apply(ui::StackView& stack) const {
    stack.setSpacing(value);
}

void Alignment::apply(ui::StackView& stack) const {
    stack.setAlignment(value);
}

void Distribution::apply(ui::StackView& stack) const {
    stack.setDistribution(value);
}

} // namespace zelui::setter
