#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/TextRange.h"
#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/stack/StackView.h"
#include "platform/ui/event/TapGestureRecognizer.h"
#include "zelutils/Export.h"

namespace zel {

// Replaces the label's attributed text with its plain text (empty without
// one) in a paragraph style of the line height multiple; attributes it
// carried before are dropped, and the label's own font and colour (also
// those set afterwards) apply.
ZEL_API void setLineHeight(ui::Label& label, double lineHeightMultiple);

// Whether the tap fell on a character of the UTF-16 range of the label's
// text, laid out in the label's bounds with its line break mode and number
// of lines, centred as the label shows it. False for a tap outside the text,
// for an empty range and for a label without text.
ZEL_API bool didTapAttributedTextInLabel(const ui::GestureRecognizer& gesture, const ui::Label& label,
                                         graphics::TextRange inRange);

// A 1 × 1 image of the colour as the button's background for the state, so
// the button shows that colour over its whole area in that state.
ZEL_API void setBackgroundColor(ui::Button& button, const graphics::Color& color, ui::ControlState forState);

// Takes every arranged subview out of the stack and out of the view tree, in order.
ZEL_API void removeAllArrangedSubviews(ui::StackView& stack);

// The number rounded to `decimalPoint` decimals, halves away from zero; a
// negative count rounds to tens, hundreds and so on. Where the factor 10^n
// cannot be represented the result stays defined: a count so large that no
// digit is left to round gives the number unchanged (also when the scaled
// number would overflow), and one so negative that 10^n is 0 gives 0 instead
// of dividing by it.
ZEL_API double rounded(double value, int decimalPoint);

} // namespace zel
