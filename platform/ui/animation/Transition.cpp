/*
 * Creates transitions and copies them through the defaulted copy constructor, so a clone keeps
 * type, subtype and progress range.
 */
#include "platform/ui/animation/Transition.h"

namespace ui {

std::shared_ptr<Transition> Transition::create() {
    return std::shared_ptr<Transition>(new Transition);
}

std::shared_ptr<Animation> Transition::clone() const {
    return std::shared_ptr<Transition>(new Transition(*this));
}

} // namespace ui
