/*
 * Gives every navigation controller a replacement view-did-load and a replacement answer to
 * "gestureRecognizerShouldBegin:", both registered in the shared selector table by namespace-scope
 * constants, and offers helpers that read the controller's stack. After its view loads, a
 * controller becomes the delegate of its own interactive pop gesture. From then on, the
 * replacement answer decides whether that swipe may begin, which depends only on how many screens
 * are stacked. popToViewController and previousViewController only read viewControllers, apart
 * from the single pop.
 */
#include "zelutils/uikit/NavigationControllerNavigation.h"

#include "platform/ui/runtime/SelectorTable.h"

namespace zel {

namespace {

// The navigation controller's view-did-load step, replaced for every
// navigation controller of the process: the view controller's own step, then
// the controller becomes its interactive pop gesture's delegate.
std::any navigationViewDidLoad(ui::NavigationController& navigation, const ui::Arguments&) {
    // The qualified call runs the view controller's own step directly instead of going through
    // virtual dispatch.
    navigation.ViewController::viewDidLoad();
    if (const auto& gesture = navigation.interactivePopGestureRecognizer()) {
        // The delegate setter takes a shared pointer, so one for this controller is obtained from
        // shared_from_this.
        auto self = std::dynamic_pointer_cast<ui::NavigationController>(navigation.shared_from_this());
        gesture->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(self));
    }
    return {};
}

// The first argument is expected to be the gesture. When it is missing or is not a gesture
// recognizer, the answer is still the stack-depth rule, so with one screen the swipe is refused.
std::any navigationShouldBegin(ui::NavigationController& navigation, const ui::Arguments& arguments) {
    auto gesture = std::dynamic_pointer_cast<ui::GestureRecognizer>(
        ui::argument<std::shared_ptr<ui::Object>>(arguments, 0).value_or(nullptr));
    if (!gesture)
        return navigation.viewControllers().size() > 1;
    return gestureRecognizerShouldBegin(navigation, *gesture);
}

// Installed when the library is loaded, removed when it is unloaded.
const ui::Installation viewDidLoadReplacement =
    ui::SelectorTable::shared().install<ui::NavigationController>("viewDidLoad", navigationViewDidLoad);
const ui::Installation shouldBeginReplacement = ui::SelectorTable::shared().install<ui::NavigationController>(
    "gestureRecognizerShouldBegin:", navigationShouldBegin);

} // namespace

void popToViewController(ui::NavigationController& navigation,
                         const std::function<bool(const ui::ViewController&)>& isOfClass, bool animated) {
    // The stack is copied by value, so the pop inside the loop cannot invalidate the iterators
    // being walked.
    const auto stack = navigation.viewControllers();
    // The walk goes from the top down and stops at the first match. With [Root, List, Detail] and
    // a test that accepts List, only Detail is popped; a matching screen lower down is ignored.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (isOfClass(**it)) {
            navigation.popToViewController(*it, animated);
            return;
        }
    }
}

std::shared_ptr<ui::ViewController> previousViewController(const ui::NavigationController& navigation) {
    const auto& stack = navigation.viewControllers();
    if (stack.size() < 2)
        return nullptr;
    // The entry below the top, for example B in [A, B, C].
    return stack[stack.size() - 2];
}

bool gestureRecognizerShouldBegin(const ui::NavigationController& navigation, const ui::GestureRecognizer&) {
    // The gesture itself plays no part.
    return navigation.viewControllers().size() > 1;
}

} // namespace zel
