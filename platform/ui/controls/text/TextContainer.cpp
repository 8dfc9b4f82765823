/*
 * Makes a shared container through the protected constructor, which std::make_shared could not
 * call.
 */
#include "platform/ui/controls/text/TextContainer.h"

namespace ui {

std::shared_ptr<TextContainer> TextContainer::create(graphics::Size size) {
    return std::shared_ptr<TextContainer>(new TextContainer(size));
}

} // namespace ui
