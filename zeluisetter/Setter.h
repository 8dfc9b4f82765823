#pragma once

#include "zeluisetter/Roles.h"

namespace zelui::setter {

// Applies a setter to a view and gives back the same view, typed as the
// caller's own class, so setters chain left to right:
//
//     *label | zelui::cornerRadius(8) | zelui::text("Water today") | zelui::textColor(Color::label());
//
// A setter is a small value with one `apply` per class it serves; overload
// resolution picks the one of the nearest class, so a text view's own
// cornerRadius wins over the common one. A setter a class does not have does
// not compile.
template <class Receiver, class Setter>
requires BaseUISetterProtocol<Receiver> && requires(const Setter& setter, Receiver& receiver) {
    setter.apply(receiver);
}
Receiver& operator|(Receiver& receiver, const Setter& setter) {
    setter.apply(receiver);
    return receiver;
}

} // namespace zelui::setter
