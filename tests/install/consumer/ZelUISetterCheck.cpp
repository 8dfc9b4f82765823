// Documented results of a few ZelUISetter chains, seen from an outside program.

#include "Check.h"
#include "platform/ui/controls/button/Button.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/controls/stack/StackView.h"
#include "zeluisetter/ZelUISetter.h"

// Each zelui modifier applied with | sets one property and gives back the same object, so a chain
// ends on the object it started with.
int main() {
    auto label = ui::Label::create();
    ui::Label& chained =
        *label | zelui::cornerRadius(8) | zelui::text("Water today") | zelui::numberOfLines(2);
    // Comparing addresses shows the chain returns the label itself and not a copy.
    check(&chained == label.get(), "a chain gives back the label itself");
    check(label->text() == "Water today", "label text");
    check(label->numberOfLines() == 2, "label lines");
    check(label->layer()->cornerRadius() == 8, "corner radius of the label's layer");

    auto button = ui::Button::create();
    *button | zelui::title("Water", ui::ControlState::normal) |
        zelui::title("Watered", ui::ControlState::selected);
    check(button->currentTitle() == "Water", "normal title");
    // Once selected, the button shows its selected title.
    button->setSelected(true);
    check(button->currentTitle() == "Watered", "selected title");
    // Highlighted has no title of its own, so it falls back to the normal one.
    check(button->title(ui::ControlState::highlighted) == "Water",
          "a state without a title shows the normal one");

    auto stack = ui::StackView::create({label, button});
    *stack | zelui::axis(ui::LayoutAxis::vertical) | zelui::spacing(12) | zelui::alpha(0.5);
    check(stack->axis() == ui::LayoutAxis::vertical && stack->spacing() == 12, "stack axis and spacing");
    check(stack->alpha() == 0.5, "stack alpha");

    std::printf("ZelUISetter: %d failure(s)\n", failures);
    // The exit status is the failure count, zero when every check passed.
    return failures;
}
