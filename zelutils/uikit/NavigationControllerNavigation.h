#pragma once

#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/event/GestureRecognizer.h"
#include "zelutils/Export.h"

#include <functional>
#include <memory>

namespace zel {

// Pops to the nearest screen, from the top down, that `isOfClass` accepts;
// nothing happens when none does.
ZEL_API void popToViewController(ui::NavigationController& navigation,
                                 const std::function<bool(const ui::ViewController&)>& isOfClass,
                                 bool animated);

// Pops to the nearest screen, from the top down, that is a T (or a subclass of T).
template <class T> void popToViewController(ui::NavigationController& navigation, bool animated) {
    popToViewController(
        navigation,
        [](const ui::ViewController& controller) { return dynamic_cast<const T*>(&controller) != nullptr; },
        animated);
}

// The screen below the top one; none with fewer than two screens.
ZEL_API std::shared_ptr<ui::ViewController>
previousViewController(const ui::NavigationController& navigation);

// Whether the swipe back may begin: exactly when more than one screen is on
// the stack, whatever the gesture. Once ZelUtils is loaded every navigation
// controller answers its gesture recognizers' delegate question with this,
// and makes itself the delegate of its interactive pop gesture when its view
// loads, so the swipe keeps working under a custom back button.
ZEL_API bool gestureRecognizerShouldBegin(const ui::NavigationController& navigation,
                                          const ui::GestureRecognizer& gesture);

} // namespace zel
