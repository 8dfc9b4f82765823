#pragma once

#include "platform/widgethost/view/View.h"

namespace dewdrop {

// The invitation to add plants, shown when there is nothing to remind of.
struct AddPlantView {
    widgethost::View body() const;
};

} // namespace dewdrop
