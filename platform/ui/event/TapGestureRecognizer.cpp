#include "platform/ui/event/TapGestureRecognizer.h"

namespace ui {

std::shared_ptr<TapGestureRecognizer> TapGestureRecognizer::create() {
    return std::shared_ptr<TapGestureRecognizer>(new TapGestureRecognizer);
}

} // namespace ui
