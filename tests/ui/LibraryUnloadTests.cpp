#include "platform/foundation/Module.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controls/nib/ClassRegistry.h"
#include "platform/ui/runtime/SelectorTable.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace ui;

namespace {

bool moduleIsMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libui_test_module.so") != std::string::npos)
            return true;
    return false;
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
        auto replaced = navigation->perform("popViewControllerAnimated:", {false});
        ASSERT_TRUE(replaced.has_value());
        EXPECT_EQ(std::any_cast<std::string>(*replaced), "module");
        EXPECT_TRUE(View::create()->responds("moduleGreeting"));
        EXPECT_TRUE(ClassRegistry::shared().contains("ModuleBadge"));
        EXPECT_EQ(ClassRegistry::shared().make("Label")->className(), "ModuleBadge");
    }
    ASSERT_FALSE(moduleIsMapped());

    EXPECT_FALSE(View::create()->responds("moduleGreeting"));
    EXPECT_FALSE(ClassRegistry::shared().contains("ModuleBadge"));
    EXPECT_EQ(ClassRegistry::shared().make("Label")->className(), "Label");
    auto popped = navigation->perform("popViewControllerAnimated:", {false});
    ASSERT_TRUE(popped.has_value());
    EXPECT_EQ(std::any_cast<std::shared_ptr<ViewController>>(*popped), top);
}
