#pragma once

#include "platform/ui/controls/nib/Nib.h"
#include "platform/ui/view/View.h"
#include "zelutils/Export.h"

#include <expected>
#include <memory>

namespace zel {

// Lets auto layout find the view's size from its own content constraints,
// with its height held at `maxHeight`, then places it at (x, y) with that
// size and gives it back to frame-based layout.
ZEL_API void autoSizeWidth(ui::View& view, double x, double y, double maxHeight);

// Pins top, leading, trailing and bottom to the superview's, activating each
// constraint as it is made. Nothing happens without a superview.
ZEL_API void edgesToSuperview(ui::View& view);

// Pins top, bottom, leading and trailing to the superview's, activating the
// four together. Nothing happens without a superview.
ZEL_API void pinToSuperView(ui::View& view);

// The first top-level object of the interface file named after the view's
// class (its simple name), from the bundle that holds the class, instantiated
// with the view as owner. A missing or bad file, a file without objects, or a
// first object that is not a view gives the error instead.
ZEL_API std::expected<std::shared_ptr<ui::View>, ui::NibError> loadNib(ui::View& view);

} // namespace zel
