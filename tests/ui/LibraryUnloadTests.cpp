/*
 * Checks that a library opened at run time takes back what it installed once it is closed. While
 * the module handle lives, the navigation controller's pop answers "module", and every view
 * responds to the added operation. The class registry also holds the library's class and builds it
 * for "Label". After the handle's scope ends and the file is unmapped, each of these is gone, and
 * the pop it covered runs again.
 */
#include "platform/foundation/modules/Module.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controls/nib/ClassRegistry.h"
#include "platform/ui/runtime/SelectorTable.h"
#include "testing/MappedFiles.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

bool moduleIsMapped() {
    return testing_support::isMapped("libui_test_module.so");
}

} // namespace

TEST(LibraryUnload, WhatALibraryInstalledGoesAwayWithItAndWhatItCoveredComesBack) {
    auto root = ViewController::create(), top = ViewController::create();
    auto navigation = NavigationController::create(root);
    navigation->pushViewController(top, false);
    {
        // An address inside platform_ui, whose folder also holds the module.
        auto module = foundation::Module::openBeside(reinterpret_cast<const void*>(&SelectorTable::shared),
                                                     "libui_test_module.so");
        ASSERT_TRUE(module.has_value()) << module.error().description();
        // The pop is routed by selector through perform, so the library's entry answers in place
        // of the controller's own pop and leaves top on the stack.
        auto replaced = navigation->perform("popViewControllerAnimated:", {false});
        ASSERT_TRUE(replaced.has_value());
        EXPECT_EQ(std::any_cast<std::string>(*replaced), "module");
        EXPECT_TRUE(View::create()->responds("moduleGreeting"));
        EXPECT_TRUE(ClassRegistry::shared().contains("ModuleBadge"));
        EXPECT_EQ(ClassRegistry::shared().make("Label")->className(), "ModuleBadge");
    }
    // The module handle left scope at the brace above; stopping here if the file is still mapped
    // keeps the remaining checks meaningful.
    ASSERT_FALSE(moduleIsMapped());

    EXPECT_FALSE(View::create()->responds("moduleGreeting"));
    EXPECT_FALSE(ClassRegistry::shared().contains("ModuleBadge"));
    EXPECT_EQ(ClassRegistry::shared().make("Label")->className(), "Label");
    auto popped = navigation->perform("popViewControllerAnimated:", {false});
    ASSERT_TRUE(popped.has_value());
    // The earlier call did not really pop, so top is still on the stack and the restored pop
    // returns it.
    EXPECT_EQ(std::any_cast<std::shared_ptr<ViewController>>(*popped), top);
}
