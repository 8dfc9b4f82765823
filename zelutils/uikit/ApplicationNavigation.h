#pragma once

#include "platform/ui/controller/ViewController.h"
#include "zelutils/Export.h"

#include <memory>

namespace zel::Application {

// The screen on top of the key window: the first window of the application's
// list that is key, followed from its root through presentations, navigation
// stacks and selected tabs. None without a key window or root.
ZEL_API std::shared_ptr<ui::ViewController> topMostViewController();

// The end of the key window's root's presentation chain (whatever its kind:
// no navigation or tab-bar controller is looked into). None without a key
// window or root.
ZEL_API std::shared_ptr<ui::ViewController> topMostNavigationController();

} // namespace zel::Application
