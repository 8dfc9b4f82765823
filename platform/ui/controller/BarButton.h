#pragma once

#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/view/View.h"

#include <memory>

namespace ui {

// The view a bar shows for `item`: its custom view, or a system button with
// its image or title (semibold for the done style) in its tint, enabled as
// the item is, whose tap sends the item's action. The button holds the item
// weakly; the bar's items keep it.
std::shared_ptr<View> makeBarButton(const std::shared_ptr<BarButtonItem>& item);

} // namespace ui
