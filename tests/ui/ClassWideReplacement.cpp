#include "platform/ui/controller/NavigationController.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace ui;

namespace {

bool controllerIsItsPopGesturesDelegate(const std::shared_ptr<NavigationController>& navigation) {
    navigation->loadViewIfNeeded();
    return navigation->interactivePopGestureRecognizer()->delegate() ==
           std::static_pointer_cast<GestureRecognizerDelegate>(navigation);
}

} // namespace

TEST(ClassWideReplacement, ActiveOnlyOnceZelUtilsIsLoaded) {
    ASSERT_EQ(dlopen(ZELUTILS_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr)
        << "this program must not link ZelUtils";

    auto before = NavigationController::create(ViewController::create());
    EXPECT_FALSE(controllerIsItsPopGesturesDelegate(before));
    EXPECT_TRUE(before->gestureRecognizerShouldBegin(*before->interactivePopGestureRecognizer()));

    void* library = dlopen(ZELUTILS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();

    // Every navigation controller whose view loads from now on, of any subclass.
    auto after = NavigationController::create(ViewController::create());
    EXPECT_TRUE(controllerIsItsPopGesturesDelegate(after));
    EXPECT_FALSE(after->gestureRecognizerShouldBegin(*after->interactivePopGestureRecognizer()));
    after->pushViewController(ViewController::create(), false);
    EXPECT_TRUE(after->gestureRecognizerShouldBegin(*after->interactivePopGestureRecognizer()));
    // One whose view loaded before keeps what it set up then.
    EXPECT_FALSE(controllerIsItsPopGesturesDelegate(before));
    // The library stays loaded: its registrations live in the platform's table.
}
